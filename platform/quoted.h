#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

// `text` fit to show in a one-line message: control characters, line and
// paragraph separators, the marks that reorder text on screen and bytes that
// are not UTF-8 appear as escapes (\n, \x1b, \u2028, \xff), and a backslash
// as \\, so that a terminal or a message box shows the text rather than
// obeying it. At most `maxBytes` of `text` are shown, cut before a character
// that would not fit whole, and "..." marks the cut.
std::string Escaped(std::string_view text,
                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The same in single quotes.
std::string Quoted(std::string_view text,
                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace platform
