#include "cli/word_list.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>

#include "cli/arguments.h"
#include "cli/composed_form.h"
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

std::string CodePoint(char32_t c) {
  std::string code;
  platform::AppendCodePoint(code, c);
  return code;
}

// Marks FirstAmbiguity's answer when the work it may do ran out.
constexpr size_t kTooLarge = SIZE_MAX;
// Steps of FirstAmbiguity's search, each a few comparisons: far more than the
// EFF's list needs with any separator; a second or so, and as many bytes of
// leftovers at most.
constexpr size_t kMostSteps = 50'000'000;

// Whether the first `separator` in `word` followed by it is the one after the
// word. When it is for every word, a passphrase splits at its separators, in
// one way only. Made of the pieces rather than their join, which would hold
// where words meet in a passphrase.
bool SeparatorComesFirstAfter(std::string_view word, std::string_view separator) {
  if (separator.empty() || word.find(separator) != std::string_view::npos) return false;
  // One that begins in the word's last `inWord` bytes and runs into the
  // separator after it.
  for (size_t inWord = 1; inWord < separator.size() && inWord <= word.size(); ++inWord)
    if (word.ends_with(separator.substr(0, inWord)) &&
        separator.substr(inWord) == separator.substr(0, separator.size() - inWord))
      return false;
  return true;
}

// Whether words joined by `separator` can be read back in one way only, as a
// code of the words each followed by the separator: a passphrase followed by
// the separator is a sequence of those, and a code in which every sequence
// reads one way gives every passphrase of any number of words once. Without
// an answer when it can; else the indexes of the first words of two runs
// that read the same (kTooLarge for both when the search ran out of steps).
// The Sardinas-Patterson test, which may refuse a list whose passphrases of
// the number asked happen to read one way only.
std::optional<std::pair<size_t, size_t>> FirstAmbiguity(std::span<const std::string_view> words,
                                                        std::string_view separator) {
  if (std::all_of(words.begin(), words.end(),
                  [&](std::string_view word) { return SeparatorComesFirstAfter(word, separator); }))
    return std::nullopt;
  std::vector<std::string> codes;
  codes.reserve(words.size());
  for (const std::string_view word : words)
    codes.push_back(std::string(word) + std::string(separator));
  std::vector<size_t> order(codes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return codes[a] < codes[b]; });
  std::unordered_map<std::string_view, size_t> indexOf;
  for (size_t i = 0; i < codes.size(); ++i) indexOf.emplace(codes[i], i);
  // A dangling suffix: what is left of one reading where the other stops,
  // with the first words of the two readings it came from.
  struct Dangling {
    std::string rest;
    size_t first, second;
  };
  std::vector<Dangling> pending;
  std::unordered_map<std::string, bool> seen;
  size_t steps = 0;
  auto add = [&](std::string_view rest, size_t first, size_t second) {
    steps += rest.size();
    if (seen.emplace(std::string(rest), true).second)
      pending.push_back({std::string(rest), first, second});
  };
  // Codes that begin with a shorter code.
  for (size_t i = 0; i < codes.size() && steps < kMostSteps; ++i) {
    const std::string_view code = codes[i];
    for (size_t length = 1; length < code.size(); ++length) {
      steps += length;
      if (const auto at = indexOf.find(code.substr(0, length)); at != indexOf.end())
        add(code.substr(length), at->second, i);
    }
  }
  while (!pending.empty() && steps < kMostSteps) {
    const Dangling d = std::move(pending.back());
    pending.pop_back();
    const std::string_view rest = d.rest;
    steps += rest.size();
    if (indexOf.contains(rest)) return std::pair{d.first, d.second};
    // A code that begins the rest, and a code that the rest begins.
    for (size_t length = 1; length < rest.size(); ++length) {
      steps += length;
      if (indexOf.contains(rest.substr(0, length))) add(rest.substr(length), d.first, d.second);
    }
    auto at = std::lower_bound(order.begin(), order.end(), rest,
                               [&](size_t i, std::string_view r) { return codes[i] < r; });
    for (; at != order.end() && codes[*at].starts_with(rest); ++at) {
      ++steps;
      if (codes[*at].size() > rest.size())
        add(std::string_view(codes[*at]).substr(rest.size()), d.first, d.second);
    }
  }
  if (steps >= kMostSteps) return std::pair{kTooLarge, kTooLarge};
  return std::nullopt;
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
    if (const char32_t c = FirstUnsureOfComposedForm(word))
      return Format(Translate("%1 holds %2, which may change when Unicode text is normalized "
                              "(NFC): write the word in composed form"),
                    {LineName(line), CodePoint(c)});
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

std::optional<std::string> WordList::CheckReadBack(int32_t words, std::string_view separator,
                                                   bool capitalize) const {
  if (words_.size() < 2)
    return Translate("--wordlist: the list holds one word, so every passphrase is the same");
  // The words as a passphrase shows them. Parse has refused repeats and text
  // that normalization could make equal; only --capitalize can add more.
  std::vector<std::string_view> shown = words_;
  std::vector<std::string> capitalized;
  if (capitalize) {
    capitalized.assign(words_.begin(), words_.end());
    std::unordered_map<std::string_view, size_t> lineOf;
    for (size_t i = 0; i < shown.size(); ++i) {
      std::string& word = capitalized[i];
      if (word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
      shown[i] = word;
      if (const auto [at, fresh] = lineOf.emplace(word, i + 1); !fresh)
        return Format(Translate("%1 shows as the word of line %2 with --capitalize"),
                      {LineName(i + 1), std::to_string(at->second)});
    }
  }
  if (words < 2) return std::nullopt;
  const std::optional<std::pair<size_t, size_t>> ambiguous = FirstAmbiguity(shown, separator);
  if (!ambiguous) return std::nullopt;
  if (ambiguous->first == kTooLarge)
    return Format(Translate("--wordlist: the list is too large to check that its passphrases "
                            "read back into their words with the separator %1; give a "
                            "separator that no word holds"),
                  {platform::Quoted(separator)});
  return Format(Translate("%1 and line %2 begin two different runs of words that read the same "
                          "when joined by the separator %3"),
                {LineName(std::min(ambiguous->first, ambiguous->second) + 1),
                 std::to_string(std::max(ambiguous->first, ambiguous->second) + 1),
                 platform::Quoted(separator)});
}
