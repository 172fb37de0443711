#pragma once

#include <cstdint>
#include <span>

#include "generator/options.h"

// The Shannon entropy in bits of one password drawn under `options`, taking
// the length as uniform over MinLen..MaxLen and, within a length, every
// password the generator can give as equally likely. With Unique the first
// characters are distinct, as many as the pool holds; any beyond repeat
// freely. 0 when the options give no password.
double PasswordEntropyBits(const TDadIzi& options);

// The same for a pool of `poolSize` characters and lengths minLen..maxLen
// (1 <= minLen <= maxLen), where of the passwords of length L only the
// fraction kept[L - minLen] are drawn, each as likely as any other; all of
// them when `kept` is empty.
double PoolEntropyBits(int64_t poolSize, int32_t minLen, int32_t maxLen, bool unique,
                       std::span<const double> kept = {});

// log2 of a positive normal number, as std::log2 to within a few units in
// the last place. Written out because std::log2 alone would load the maths
// library, and loading it costs a program that prints one password more
// than all its own work.
double Log2(double x);
