#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A compiled GNU message catalog (a .mo file): the translation of each
// English text. Only UTF-8 catalogs are read; a text with a context is looked
// up as "context\x04text", a plural's first form stands for the entry.
class MessageCatalog {
 public:
  // Nothing when `bytes` is not a well-formed catalog: a wrong magic number
  // or revision, a table or text outside the file, texts that share or
  // overlap bytes, a text without its terminating NUL, a declared character
  // set other than UTF-8, a translation that is not valid UTF-8, or two
  // translations of one text. A translation unfit to show is left out, so
  // that its text stays in English: one that holds a refused character
  // (platform/refused_characters.h) other than a line feed or a blank, that
  // uses a placeholder %1 to %9 more often than its English does, or that is
  // longer than four times its English and 1 KiB.
  static std::optional<MessageCatalog> Parse(std::span<const uint8_t> bytes);

  // The translation of `source`, or nothing when the catalog has none (or
  // an empty one, which gettext treats as untranslated).
  std::optional<std::string_view> Find(std::string_view source) const;

  size_t size() const { return entries_.size(); }

 private:
  MessageCatalog() = default;

  // Holds the file; the entries point into it (a vector keeps its buffer
  // when moved).
  std::vector<char> bytes_;
  std::vector<std::pair<std::string_view, std::string_view>> entries_;
};

}  // namespace platform
