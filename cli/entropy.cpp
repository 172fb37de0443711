#include "cli/entropy.h"

#include <cmath>

#include "generator/password_generator.h"

double PasswordEntropyBits(const TDadIzi& options) {
  const auto pool = static_cast<double>(BuildPool(options).size());
  if (pool == 0 || options.MinLen < 1 || options.MaxLen < options.MinLen) return 0;
  // Bits of the passwords of one length, grown a character at a time: with
  // Unique the next character is one of those not yet used, while any are
  // left.
  double bits = 0;
  double sum = 0;
  for (int32_t length = 1; length <= options.MaxLen; ++length) {
    const double left = options.Unique && length <= pool ? pool - (length - 1) : pool;
    bits += std::log2(left);
    if (length >= options.MinLen) sum += bits;
  }
  const double lengths = double{1} + options.MaxLen - options.MinLen;
  return std::log2(lengths) + sum / lengths;
}
