#pragma once

#include <string>
#include <string_view>

// Windows hands a program its arguments as UTF-16, which main_windows.cpp
// turns into UTF-8 keeping lone surrogates (platform/utf8.h); elsewhere
// they are the bytes given. It also decides what habits the command line
// follows ("/?").
#ifdef _WIN32
inline constexpr bool kWindowsCommandLine = true;
#else
inline constexpr bool kWindowsCommandLine = false;
#endif

// `argument` in single quotes, fit to show in a one-line message: control
// characters, line and paragraph separators, the marks that reorder text on
// screen, the characters that are not seen (IsRefusedCharacter's, all of
// them) and bytes that are not UTF-8 appear as escapes (\n, \x1b, \u2028,
// \xff; on Windows a lone surrogate as \ud800), and a backslash as \\, so
// that the terminal shows the argument rather than obeying it.
std::string Quoted(std::string_view argument);
