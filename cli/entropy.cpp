#include "cli/entropy.h"

#include <bit>
#include <cstdint>
#include <numbers>

#include "generator/password_generator.h"

double Log2(double x) {
  // x = m * 2^exponent, read from its bits, with m in [sqrt(1/2), sqrt(2)).
  const auto bits = std::bit_cast<uint64_t>(x);
  constexpr uint64_t kMantissa = (uint64_t{1} << 52) - 1;
  constexpr uint64_t kBias = 1023;
  int exponent = static_cast<int>(bits >> 52) - static_cast<int>(kBias);
  double m = std::bit_cast<double>((bits & kMantissa) | kBias << 52);
  if (m >= std::numbers::sqrt2) {
    m /= 2;
    ++exponent;
  }
  // ln m = 2 atanh z with z = (m - 1) / (m + 1), |z| < 0.172: the series
  // z + z^3/3 + z^5/5 ... is below a double's precision after 12 terms.
  const double z = (m - 1) / (m + 1);
  const double z2 = z * z;
  double term = z;
  double sum = 0;
  for (int k = 1; k <= 29; k += 2) {
    sum += term / k;
    term *= z2;
  }
  return exponent + 2 * sum / std::numbers::ln2;
}

double PasswordEntropyBits(const TDadIzi& options) {
  if (!CanGeneratePassword(options) || options.MaxLen < options.MinLen) return 0;
  return PoolEntropyBits(static_cast<int64_t>(BuildPool(options).size()), options.MinLen,
                         options.MaxLen, options.Unique);
}

double PoolEntropyBits(int64_t poolSize, int32_t minLen, int32_t maxLen, bool unique,
                       std::span<const double> kept) {
  if (poolSize < 1 || minLen < 1 || maxLen < minLen) return 0;
  const auto pool = static_cast<double>(poolSize);
  // Bits of the passwords of one length, grown a character at a time: with
  // unique characters the next character is one of those not yet used, while
  // any are left.
  double bits = 0;
  double sum = 0;
  for (int32_t length = 1; length <= maxLen; ++length) {
    const double left = unique && length <= pool ? pool - (length - 1) : pool;
    bits += Log2(left);
    if (length < minLen) continue;
    sum += bits;
    if (!kept.empty()) sum += Log2(kept[static_cast<size_t>(length - minLen)]);
  }
  const double lengths = double{1} + maxLen - minLen;
  return Log2(lengths) + sum / lengths;
}
