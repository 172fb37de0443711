#pragma once

#include <string>

#include "options.h"

// Whether `options` give a password: a minimum length of at least 1 and at
// least one character to draw from. A maximum below the minimum is no
// obstacle; GeneratePassword raises it.
bool CanGeneratePassword(const TDadIzi& options);

// Turns the options into a password (UTF-8, one pool character per code
// point). Writes the normalised lengths back into `options`. Returns an
// empty string when CanGeneratePassword says no; throws when no fresh
// randomness can be had.
std::string GeneratePassword(TDadIzi& options);

// GeneratePassword's draw from a pool given whole: each code point once, in
// the order BuildPool gives, perhaps with some taken out. Lengths as
// normalised; the other fields but Unique are not read. Empty for an empty
// pool or no length to draw.
std::string GeneratePasswordFromPool(std::u32string pool, const TDadIzi& options);
// The same into `password`, whose earlier content it wipes: a caller that
// draws again and again keeps one buffer, where assigning each new password
// would leave a short one whole in the temporary it came in.
void GeneratePasswordInto(std::string& password, std::u32string pool, const TDadIzi& options);

// The pool before it is shuffled: the chosen sets in a fixed order, then the
// user's characters, each code point once in order of first occurrence and
// none that IsRefusedCharacter refuses.
std::u32string BuildPool(const TDadIzi& options);
