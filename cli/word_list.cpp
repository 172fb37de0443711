#include "cli/word_list.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "cli/arguments.h"
#include "cli/default_word_list.h"
#include "platform/error_text.h"
#include "platform/quoted.h"
#include "platform/read_file.h"
#include "platform/translation.h"
#include "platform/utf8.h"

namespace {

using platform::Format;
using platform::Translate;

// Unicode's space separators: a word with one would read as two.
bool IsSpace(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

std::string LineName(size_t line) {
  return Format(Translate("--wordlist: line %1"), {std::to_string(line)});
}

}  // namespace

WordList::WordList() {
  // The built-in list passes the same checks; a test holds it to them.
  Parse(std::string(kDefaultWordListText));
}

std::optional<std::string> WordList::Load(std::string_view path) {
  std::string text;
  if (const int error = platform::ReadFileText(path, kMaxWordListBytes, text))
    return Format(Translate("--wordlist: cannot read %1: %2"),
                  {platform::Quoted(path), platform::ErrorText(error)});
  if (text.size() > kMaxWordListBytes)
    return Format(Translate("--wordlist: the file is larger than %1 MiB"),
                  {std::to_string(kMaxWordListBytes / (1024 * 1024))});
  return Parse(std::move(text));
}

std::optional<std::string> WordList::Parse(std::string text) {
  std::string_view rest = text;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
  if (rest.empty()) return Translate("--wordlist: the list holds no words");
  // Offsets, not views: a short text's characters move with it.
  std::vector<std::pair<size_t, size_t>> words;
  // Where each word first stood, to name both lines of a repeat.
  std::unordered_map<std::string_view, size_t> lineOf;
  size_t longest = 0;
  for (size_t line = 1;; ++line) {
    const size_t end = rest.find('\n');
    std::string_view word = rest.substr(0, end);
    if (word.ends_with('\r')) word.remove_suffix(1);
    // TRANSLATORS: here and in the next messages %1 is a line of the word
    // list, as "--wordlist: line %1" names it.
    if (word.empty()) return Format(Translate("%1 is empty"), {LineName(line)});
    if (word.size() > kMaxWordBytes)
      return Format(Translate("%1 is longer than %2 bytes"),
                    {LineName(line), std::to_string(kMaxWordBytes)});
    // Spaces first: a blank other than the space is refused as a word's
    // space, which is what it passes for.
    for (const char32_t c : platform::DecodeUtf8(word))
      if (IsSpace(c))
        return Format(Translate("%1 holds a space; a word has none"), {LineName(line)});
    if (auto refused = CheckJoiningText(LineName(line), word, TextSource::kFile)) return refused;
    if (const auto [at, fresh] = lineOf.emplace(word, line); !fresh)
      return Format(Translate("%1 repeats the word of line %2"),
                    {LineName(line), std::to_string(at->second)});
    words.emplace_back(static_cast<size_t>(word.data() - text.data()), word.size());
    longest = std::max(longest, word.size());
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  text_ = std::move(text);
  words_.clear();
  for (const auto& [at, size] : words) words_.push_back(std::string_view(text_).substr(at, size));
  longest_ = longest;
  return std::nullopt;
}
