#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/passphrase.h"

// The most bytes a word list file may hold: a list of tens of millions of
// words would give no better passphrases, only a long wait.
inline constexpr size_t kMaxWordListBytes = 16 * 1024 * 1024;
// The longest word, in bytes, which with kMaxWords and the longest separator
// bounds a passphrase.
inline constexpr size_t kMaxWordBytes = 256;

// The words passphrases are drawn from: the built-in list, the EFF's large
// list of 7776, or one read from a file.
class WordList {
 public:
  // The built-in list.
  WordList();

  // Reads the list from the file at `path`; one line that says what is wrong
  // with it, naming the line, or nothing when it is good.
  std::optional<std::string> Load(std::string_view path);

  // Takes `text` as the list: UTF-8, one word a line, the last line break
  // and a byte order mark at the start optional, CR LF as good as LF. Empty
  // lines, repeated words and lines with a space or a character that
  // --chars refuses, and words above kMaxWordBytes, are refused. On a refusal the list is left as
  // it was.
  std::optional<std::string> Parse(std::string text);

  // Whether every passphrase of `words` words, joined by `separator`, with
  // `capitalize` as GeneratePassphrase takes it, reads back into its words
  // alone, so that each is as likely as any other and N * log2(W) bits is
  // its entropy: one line that names the lines in the way, or nothing. A
  // list of one word gives no choice and is refused as well.
  std::optional<std::string> CheckReadBack(int32_t words, std::string_view separator,
                                           bool capitalize) const;

  WordChoice Choice() const { return {words_, longest_}; }
  size_t size() const { return words_.size(); }

 private:
  std::string text_;
  std::vector<std::string_view> words_;  // into text_
  size_t longest_ = 0;
};
