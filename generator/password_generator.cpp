#include "generator/password_generator.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "generator/character_sets.h"
#include "generator/random_source.h"
#include "platform/refused_characters.h"
#include "platform/utf8.h"
#include "platform/wipe.h"

namespace {

// True when the sets hold ASCII only, and no character twice, within a set
// or across them.
constexpr bool DisjointAscii(std::initializer_list<std::string_view> sets) {
  bool seen[128] = {};
  for (const std::string_view set : sets)
    for (const char c : set) {
      const auto code = static_cast<unsigned char>(c);
      if (code >= 128 || seen[code]) return false;
      seen[code] = true;
    }
  return true;
}

}  // namespace

std::u32string BuildPool(const TDadIzi& options) {
  // The pool is built once per password. The sets need no check for repeats,
  // so only the user's characters are looked up.
  static_assert(DisjointAscii({LowerSet, UpperSet, DigitSet, SpecialSet}));
  std::u32string pool;
  pool.reserve(LowerSet.size() + UpperSet.size() + DigitSet.size() + SpecialSet.size() +
               options.CustomChars.size());
  const auto addSet = [&pool](std::string_view set) {
    const size_t at = pool.size();
    pool.resize(at + set.size());
    std::copy(set.begin(), set.end(), pool.begin() + static_cast<ptrdiff_t>(at));
  };
  if (options.UseLower) addSet(LowerSet);
  if (options.UseUpper) addSet(UpperSet);
  if (options.UseDigits) addSet(DigitSet);
  if (options.UseSpecial) addSet(SpecialSet);
  if (!options.CustomChars.empty()) {
    // A bitmap for ASCII, where the sets' characters are.
    std::bitset<128> seenAscii;
    for (const char32_t c : pool) seenAscii.set(c);
    std::unordered_set<char32_t> seenOther;
    for (const char32_t c : platform::DecodeUtf8(options.CustomChars)) {
      if (IsRefusedCharacter(c)) continue;
      const bool fresh = c < 128 ? !seenAscii.test(c) : seenOther.insert(c).second;
      if (c < 128) seenAscii.set(c);
      if (fresh) pool.push_back(c);
    }
  }
  return pool;
}

bool CanGeneratePassword(const TDadIzi& options) {
  if (options.MinLen < 1) return false;
  if (options.UseLower || options.UseUpper || options.UseDigits || options.UseSpecial) return true;
  const std::u32string custom = platform::DecodeUtf8(options.CustomChars);
  return std::any_of(custom.begin(), custom.end(),
                     [](char32_t c) { return !IsRefusedCharacter(c); });
}

std::string GeneratePassword(TDadIzi& options) {
  if (options.MinLen < 0) options.MinLen = 0;
  if (options.MaxLen < options.MinLen) options.MaxLen = options.MinLen;
  if (!CanGeneratePassword(options)) return {};
  return GeneratePasswordFromPool(BuildPool(options), options);
}

std::string GeneratePasswordFromPool(std::u32string pool, const TDadIzi& options) {
  // Every way out returns this one string, which lets the compiler make it
  // in the caller's place: a short password moved out of a local would stay
  // whole in the local's inline buffer.
  std::string password;
  GeneratePasswordInto(password, std::move(pool), options);
  return password;
}

void GeneratePasswordInto(std::string& password, std::u32string pool, const TDadIzi& options) {
  platform::Wipe(password.data(), password.size());
  password.clear();
  if (pool.empty() || options.MinLen < 1 || options.MaxLen < options.MinLen) return;
  // At most the number of Unicode scalar values, so it fits.
  const auto poolSize = static_cast<int32_t>(pool.size());

  // The shuffle's stream and the shortest password's characters are certain.
  AnnounceStirs(int64_t{options.MinLen} + 1);
  StirSeedWithGuid();
  // The partner is drawn from the whole pool, not from 1..i as Fisher-Yates
  // would: keeping this order keeps the sequences of earlier versions.
  // The partners come a batch at a time, from one stream.
  int32_t partners[128];
  for (int32_t i = poolSize; i >= 2;) {
    const auto batch = std::span(partners).first(std::min<size_t>(std::size(partners), i - 1));
    RandomBelowEach(poolSize, batch);
    for (const int32_t j : batch) std::swap(pool[--i], pool[j]);
  }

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
  // Room for the whole password at once: growing would leave copies of its
  // start in freed memory.
  std::string widest;
  platform::AppendUtf8(widest, *std::max_element(pool.begin(), pool.end()));
  password.reserve(static_cast<size_t>(length) * widest.size());
  try {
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
      platform::AppendUtf8(password, pool[at]);
    }
  } catch (...) {
    platform::Wipe(password.data(), password.size());
    throw;
  }
}
