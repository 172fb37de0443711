/*
 * The starting options draw 15 to 20 characters from 62.
 */
#include "generator/options.h"

TDadIzi GenOptions = {
    .MinLen = 15,
    .MaxLen = 20,
    .UseLower = true,
    .UseUpper = true,
    .UseDigits = true,
    .UseSpecial = false,
    .Unique = true,
    .CustomChars = {},
};
