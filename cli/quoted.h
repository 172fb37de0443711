#pragma once

#include <string>
#include <string_view>

// `argument` in single quotes, fit to show in a one-line message: control
// characters, line and paragraph separators, the marks that reorder text on
// screen, the characters that are not seen (IsRefusedCharacter's, all of
// them) and bytes that are not UTF-8 appear as escapes (\n, \x1b, \u2028,
// \xff), and a backslash as \\, so that the terminal shows the argument
// rather than obeying it.
std::string Quoted(std::string_view argument);
