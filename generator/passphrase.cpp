#include "generator/passphrase.h"

#include "generator/random_source.h"
#include "platform/wipe.h"

void GeneratePassphrase(std::string& passphrase, const WordChoice& choice, int32_t count,
                        std::string_view separator, bool capitalize) {
  platform::Wipe(passphrase.data(), passphrase.size());
  passphrase.clear();
  if (choice.words.empty() || count < 1) return;
  // Room for the longest at once: growing would leave copies of its start in
  // freed memory.
  passphrase.reserve(static_cast<size_t>(count) * (choice.longest + separator.size()));
  const auto size = static_cast<int32_t>(choice.words.size());
  AnnounceStirs(count);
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
    }
  } catch (...) {
    platform::Wipe(passphrase.data(), passphrase.size());
    passphrase.clear();
    throw;
  }
}
