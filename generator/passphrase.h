#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The words a passphrase is drawn from, and the longest one's bytes, which
// bounds what a passphrase needs.
struct WordChoice {
  std::span<const std::string_view> words;
  size_t longest = 0;
};

// What `marks` adds to a passphrase: a digit and a symbol of these.
inline constexpr std::string_view kMarkDigits = "0123456789";
inline constexpr std::string_view kMarkSymbols = "!#$%&+=@";

// `count` words of `choice`, joined by `separator`, into `passphrase`, whose
// earlier content it wipes. Each word is drawn after a fresh stir, every one
// as likely as any other; with `capitalize` a first letter a-z becomes its
// capital. With `marks`, after the words, a capital, a digit and a symbol,
// each after a fresh stir: one word drawn from all (none with `capitalize`)
// begins with its capital, a digit drawn from kMarkDigits follows a word
// drawn from all, and a symbol of kMarkSymbols one drawn again from all,
// after the digit where both follow the same word. Throws when no fresh
// randomness can be had, wiping what it made.
void GeneratePassphrase(std::string& passphrase, const WordChoice& choice, int32_t count,
                        std::string_view separator, bool capitalize, bool marks = false);
