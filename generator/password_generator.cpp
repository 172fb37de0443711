#include "generator/password_generator.h"

#include <bitset>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "generator/character_sets.h"
#include "generator/random_source.h"
#include "generator/utf8.h"

std::u32string BuildPool(const TDadIzi& options) {
  std::u32string chosen;
  chosen.reserve(LowerSet.size() + UpperSet.size() + DigitSet.size() + SpecialSet.size() +
                 options.CustomChars.size());
  const auto addSet = [&chosen](std::string_view set) { chosen.append(set.begin(), set.end()); };
  if (options.UseLower) addSet(LowerSet);
  if (options.UseUpper) addSet(UpperSet);
  if (options.UseDigits) addSet(DigitSet);
  if (options.UseSpecial) addSet(SpecialSet);
  if (!options.CustomChars.empty()) chosen += DecodeUtf8(options.CustomChars);

  // The pool is built once per password; a bitmap keeps the usual ASCII
  // pool cheap next to the per-character seeding.
  std::bitset<128> seenAscii;
  std::unordered_set<char32_t> seenOther;
  std::u32string pool;
  pool.reserve(chosen.size());
  for (const char32_t c : chosen) {
    const bool fresh = c < 128 ? !seenAscii.test(c) : seenOther.insert(c).second;
    if (c < 128) seenAscii.set(c);
    if (fresh) pool.push_back(c);
  }
  return pool;
}

std::string GeneratePassword(TDadIzi& options) {
  if (options.MinLen < 0) options.MinLen = 0;
  if (options.MaxLen < options.MinLen) options.MaxLen = options.MinLen;
  if (options.MinLen < 1) return {};

  std::u32string pool = BuildPool(options);
  if (pool.empty()) return {};
  // At most the number of Unicode scalar values, so it fits.
  const auto poolSize = static_cast<int32_t>(pool.size());

  // The shuffle's stream and the shortest password's characters are certain.
  AnnounceStirs(int64_t{options.MinLen} + 1);
  StirSeedWithGuid();
  // The partner is drawn from the whole pool, not from 1..i as Fisher-Yates
  // would: keeping this order keeps the sequences of earlier versions.
  for (int32_t i = poolSize; i >= 2; --i) std::swap(pool[i - 1], pool[RandomBelow(poolSize)]);

  int32_t length = options.MinLen;
  if (options.MinLen != options.MaxLen) {
    // MinLen is at least 1 here, so even with MaxLen at its largest the span
    // of lengths, both bounds included, fits in 32 bits.
    const int64_t span = int64_t{options.MaxLen} - options.MinLen + 1;
    length += RandomBelow(static_cast<int32_t>(span));
  }
  AnnounceStirs(length);

  // Pool positions already in the password; the pool holds each code point
  // once, so a position stands for its character.
  std::vector<bool> used(pool.size());
  int32_t usedCount = 0;
  std::string password;
  for (int32_t n = 0; n < length; ++n) {
    StirSeedWithGuid();
    int32_t at = RandomBelow(poolSize);
    // Redraw from the same stream for as long as a fresh character exists;
    // once every one is used a repeat cannot be avoided.
    if (options.Unique)
      while (used[at] && usedCount < poolSize) at = RandomBelow(poolSize);
    if (!used[at]) {
      used[at] = true;
      ++usedCount;
    }
    AppendUtf8(password, pool[at]);
  }
  return password;
}
