#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A passphrase with --each holds a capital, a digit and a symbol that
// GeneratePassphrase adds. They stand out, and every passphrase with them is
// told apart from every other, where no word and no separator holds a
// capital A-Z, a digit or one of the symbols, and every word begins with a
// letter a-z, which a capital can be made of.

// Refuses a separator that would hide the marks: one line, or nothing.
std::optional<std::string> CheckSeparatorForMarks(std::string_view separator);

// Refuses a list with a word that would: one line that names the word's
// line (the words' first line is 1), or nothing.
std::optional<std::string> CheckWordsForMarks(std::span<const std::string_view> words);

// What the marks add to the entropy of a passphrase of `count` words: the
// word with the capital (none with `capitalize`), the digit and its word,
// the symbol and its word.
double MarksEntropyBits(int32_t count, bool capitalize);
