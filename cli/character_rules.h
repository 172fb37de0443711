#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/options.h"

// Characters easily taken for one another in common fonts, which
// --no-look-alikes leaves out.
inline constexpr std::string_view kLookAlikes = "0Oo1lI|5S2Z8B";

// The most whole passwords --each draws for one that holds every class. The
// rule is refused where fewer than one in kEachRarest qualifies, so the bound
// is reached less often than once in e^50 passwords.
inline constexpr int kEachDraws = 5000;
inline constexpr int kEachRarest = 100;

// What the command line asks of the characters beyond the window's options.
struct CharacterRules {
  std::string exclude;  // UTF-8, never drawn
  bool noLookAlikes = false;
  bool each = false;  // every class that is on at least once

  bool Any() const { return !exclude.empty() || noLookAlikes || each; }
};

// The pool under the rules and the classes --each asks for, worked out once
// for all passwords of a run. The options' lengths are normalised.
class CharacterPlan {
 public:
  CharacterPlan(const TDadIzi& options, const CharacterRules& rules);

  // Why no password can be drawn: one line, or nothing when one can.
  const std::optional<std::string>& Refusal() const { return refusal_; }

  // A password under the options and the rules. Without any rule it is
  // exactly GeneratePassword's. Throws as GeneratePassword does, and when
  // kEachDraws passwords in a row lack a class.
  void Draw(std::string& password) const;

  // The Shannon entropy in bits of one password, counting under --each the
  // passwords of each length that hold every class (inclusion and
  // exclusion); 0 when refused.
  double EntropyBits() const;

 private:
  bool HoldsEveryClass(const std::string& password) const;

  TDadIzi options_;
  CharacterRules rules_;
  std::u32string pool_;
  // Under --each: per pool character, the classes it belongs to as bits,
  // and for each length from MinLen on the fraction of passwords that hold
  // every class.
  std::vector<uint8_t> classesOf_;
  std::vector<std::pair<char32_t, uint8_t>> classesByCharacter_;
  uint8_t asciiClasses_[128] = {};  // sorted, to look a character up
  uint8_t allClasses_ = 0;
  std::vector<double> kept_;
  std::optional<std::string> refusal_;
};
