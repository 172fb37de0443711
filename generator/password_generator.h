#pragma once

#include <string>

#include "options.h"

// Turns the options into a password (UTF-8, one pool character per code
// point). Writes the normalised lengths back into `options`. Returns an
// empty string when the options leave nothing to generate; throws when no
// fresh randomness can be had.
std::string GeneratePassword(TDadIzi& options);

// The pool before it is shuffled: the chosen sets in a fixed order, then the
// user's characters, each code point once in order of first occurrence.
std::u32string BuildPool(const TDadIzi& options);
