#pragma once

#include "generator/options.h"

// The Shannon entropy in bits of one password drawn under `options`, taking
// the length as uniform over MinLen..MaxLen and, within a length, every
// password the generator can give as equally likely. With Unique the first
// characters are distinct, as many as the pool holds; any beyond repeat
// freely. 0 when the options give no password.
double PasswordEntropyBits(const TDadIzi& options);
