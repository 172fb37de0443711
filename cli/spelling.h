#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Spells a password for reading aloud or over the phone: every letter a-z
// and A-Z by the word of the international (ICAO) spelling alphabet, with
// its case; every other character of ASCII by its name, in the user's
// language where the catalog has it; any other by its code point (U+00E9),
// as naming it would need Unicode's tables of names. The names are joined
// by ", ", which no name holds.
class Speller {
 public:
  // Looks up the names in the catalog, once.
  Speller();

  // Replaces `spelling` with the spelling of UTF-8 `password`; needs no more
  // than Longest(password's bytes) of `spelling`'s capacity, so that a
  // string reserved for it never moves and leaves no copy behind.
  void Spell(std::string_view password, std::string& spelling) const;

  // The most bytes the spelling of a text of `bytes` bytes may take.
  size_t Longest(size_t bytes) const { return bytes * (longestName_ + kJoiner.size()); }

 private:
  static constexpr std::string_view kJoiner = ", ";
  std::array<std::string, 128> names_;  // by ASCII code, empty for controls
  size_t longestName_ = 0;
};
