/*
 * Checks that the separator and the words cannot be confused with the marks of --each, and counts
 * the bits those marks add. Both checks rest on HidesMarks and stop at the first offender,
 * returning a message for the user.
 */
#include "cli/passphrase_marks.h"

#include "cli/entropy.h"
#include "generator/passphrase.h"
#include "platform/translation.h"

namespace {

using platform::Format;
using platform::Translate;

bool HidesMarks(char c) {
  return (c >= 'A' && c <= 'Z') || kMarkDigits.find(c) != std::string_view::npos ||
         kMarkSymbols.find(c) != std::string_view::npos;
}

}  // namespace

// An empty separator passes.
std::optional<std::string> CheckSeparatorForMarks(std::string_view separator) {
  for (const char c : separator)
    if (HidesMarks(c))
      return Format(Translate("--separator: with --each it may hold no A-Z, 0-9 or any of %1"),
                    {std::string(kMarkSymbols)});
  return std::nullopt;
}

std::optional<std::string> CheckWordsForMarks(std::span<const std::string_view> words) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // Emptiness is tested before word[0] is read, so an empty word is refused like any other
    // misfit.
    bool fits = !word.empty() && word[0] >= 'a' && word[0] <= 'z';
    for (const char c : word) fits = fits && !HidesMarks(c);
    if (!fits)
      // TRANSLATORS: %1 is a line of the word list, as "--wordlist: line %1"
      // names it; %2 the symbols --each may add.
      return Format(Translate("%1: with --each every word begins with a-z and holds no A-Z, 0-9 "
                              "or any of %2"),
                    {Format(Translate("--wordlist: line %1"), {std::to_string(i + 1)}),
                     std::string(kMarkSymbols)});
  }
  return std::nullopt;
}

// The choices are independent, so their bits add up. With 4 words, the three positions give 2 bits
// each, or 4 in all under `capitalize`, besides the choice of digit and symbol. `count` must be at
// least 1, as Log2 takes only positive numbers.
double MarksEntropyBits(int32_t count, bool capitalize) {
  const double words = count;
  return (capitalize ? 0 : Log2(words)) + Log2(static_cast<double>(kMarkDigits.size()) * words) +
         Log2(static_cast<double>(kMarkSymbols.size()) * words);
}
