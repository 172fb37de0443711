#pragma once

// The random source and the generator as they read without any shortcut: a
// full MT19937 seeding from the standard library at every change of the
// seed word, the stir, the shuffle with partners from the whole pool, the
// inclusive length and the redraws. The tests hold the real ones against it.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "fed_guids.h"
#include "generator/options.h"
#include "generator/password_generator.h"

class ReferenceSource {
 public:
  ReferenceSource(uint32_t seed, std::function<Guid(uint64_t)> guidAt)
      : seed(seed), guidAt_(std::move(guidAt)) {}

  // The first GUID field, the second and the second byte of the fourth.
  static uint32_t GuidBits(const Guid& g) {
    return (g[0] | g[1] << 8 | g[2] << 16 | static_cast<uint32_t>(g[3]) << 24) ^
           (g[4] | g[5] << 8) ^ g[9];
  }

  void Stir() { seed ^= GuidBits(guidAt_(taken_++)); }

  uint32_t Next() {
    if (!twister_ || seed != seen) {
      twister_.emplace(seed);
      seen = seed = ~seed;
    }
    return (*twister_)();
  }

  int32_t Below(int32_t n) { return static_cast<int32_t>((uint64_t(n) * Next()) >> 32); }

  uint32_t seed, seen = 0;

 private:
  std::optional<std::mt19937> twister_;
  std::function<Guid(uint64_t)> guidAt_;
  uint64_t taken_ = 0;
};

// The password GeneratePassword should give for `options` (lengths already
// normal, a pool that is not empty), drawn from `source`.
inline std::u32string ReferencePassword(ReferenceSource& source, const TDadIzi& options) {
  std::u32string pool = BuildPool(options);
  const auto size = static_cast<int32_t>(pool.size());
  source.Stir();
  for (int32_t i = size; i >= 2; --i) std::swap(pool[i - 1], pool[source.Below(size)]);
  const int32_t length = options.MinLen == options.MaxLen
                             ? options.MinLen
                             : options.MinLen + source.Below(options.MaxLen - options.MinLen + 1);
  std::u32string out;
  for (int32_t n = 0; n < length; ++n) {
    source.Stir();
    const auto used = [&out](char32_t c) { return out.find(c) != std::u32string::npos; };
    char32_t c = pool[source.Below(size)];
    while (options.Unique && used(c) && !std::all_of(pool.begin(), pool.end(), used))
      c = pool[source.Below(size)];
    out.push_back(c);
  }
  return out;
}
