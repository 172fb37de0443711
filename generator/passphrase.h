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

// `count` words of `choice`, joined by `separator`, into `passphrase`, whose
// earlier content it wipes. Each word is drawn after a fresh stir, every one
// as likely as any other; with `capitalize` a first letter a-z becomes its
// capital. Throws when no fresh randomness can be had, wiping what it made.
void GeneratePassphrase(std::string& passphrase, const WordChoice& choice, int32_t count,
                        std::string_view separator, bool capitalize);
