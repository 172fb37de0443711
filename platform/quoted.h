#pragma once

#include <cstddef>
#include <limits>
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

namespace platform {

// How much of a name that came from outside (a form description's, a
// binding's) a one-line message shows: enough to find it, never a page.
inline constexpr std::size_t kNameShown = 40;

// `text` fit to show in a one-line message: control characters, line and
// paragraph separators, the marks that reorder text on screen, the other
// characters that are not seen (IsRefusedCharacter's, all of them) and bytes
// that are not UTF-8 appear as escapes (\n, \x1b, \u2028, \xff; on Windows a
// lone surrogate of an argument as \ud800), and a backslash as \\, so that a terminal or a message
// box shows the text rather than obeying it. At most `maxBytes` of `text` are shown, cut before a
// character that would not fit whole, and "..." marks the cut.
std::string Escaped(std::string_view text,
                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The same in single quotes.
std::string Quoted(std::string_view text,
                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace platform
