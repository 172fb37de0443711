#include "generator/passphrase.h"

#include <vector>

#include "generator/random_source.h"
#include "platform/wipe.h"

void GeneratePassphrase(std::string& passphrase, const WordChoice& choice, int32_t count,
                        std::string_view separator, bool capitalize, bool marks) {
  platform::Wipe(passphrase.data(), passphrase.size());
  passphrase.clear();
  if (choice.words.empty() || count < 1) return;
  // Room for the longest at once: growing would leave copies of its start in
  // freed memory.
  passphrase.reserve(static_cast<size_t>(count) * (choice.longest + separator.size()) +
                     (marks ? 2 : 0));
  const auto size = static_cast<int32_t>(choice.words.size());
  AnnounceStirs(int64_t{count} + (marks ? 3 : 0));
  // Where each word ends, for the marks.
  std::vector<size_t> ends;
  if (marks) ends.reserve(static_cast<size_t>(count));
  try {
    for (int32_t n = 0; n < count; ++n) {
      StirSeedWithGuid();
      // Not RandomBelow's scaling: with 7776 words it would favour some by
      // one word in 2^32 / 7776.
      const std::string_view word = choice.words[static_cast<size_t>(UnbiasedRandomBelow(size))];
      if (n > 0) passphrase += separator;
      const size_t start = passphrase.size();
      passphrase += word;
      if (capitalize && !word.empty() && word[0] >= 'a' && word[0] <= 'z')
        passphrase[start] = static_cast<char>(word[0] - 'a' + 'A');
      if (marks) ends.push_back(passphrase.size());
    }
    if (marks) {
      if (!capitalize) {
        StirSeedWithGuid();
        const auto at = static_cast<size_t>(UnbiasedRandomBelow(count));
        const size_t start = at == 0 ? 0 : ends[at - 1] + separator.size();
        char& first = passphrase[start];
        if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
      }
      // The word and the character in one draw each: 10 * count and 8 *
      // count stay far below 2^31.
      const auto digitCount = static_cast<int32_t>(kMarkDigits.size());
      const auto symbolCount = static_cast<int32_t>(kMarkSymbols.size());
      StirSeedWithGuid();
      const int32_t digit = UnbiasedRandomBelow(digitCount * count);
      StirSeedWithGuid();
      const int32_t symbol = UnbiasedRandomBelow(symbolCount * count);
      const size_t digitAt = ends[static_cast<size_t>(digit / digitCount)];
      const size_t symbolAt = ends[static_cast<size_t>(symbol / symbolCount)];
      const char digitMark = kMarkDigits[static_cast<size_t>(digit % digitCount)];
      const char symbolMark = kMarkSymbols[static_cast<size_t>(symbol % symbolCount)];
      // The later place first, so that the earlier stays where it was; the
      // reserved room takes both without moving the text.
      if (digitAt > symbolAt) {
        passphrase.insert(digitAt, 1, digitMark);
        passphrase.insert(symbolAt, 1, symbolMark);
      } else {
        passphrase.insert(symbolAt, 1, symbolMark);
        passphrase.insert(digitAt, 1, digitMark);
      }
    }
  } catch (...) {
    platform::Wipe(passphrase.data(), passphrase.size());
    passphrase.clear();
    throw;
  }
}
