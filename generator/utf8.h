#pragma once

#include <string>
#include <string_view>

// The code points of `text`. Bytes that do not form a well-formed UTF-8
// sequence (overlong forms, surrogates, values above U+10FFFF, cut-off
// sequences, stray continuation bytes) are skipped, one maximal ill-formed
// part at a time, so they never turn into characters.
std::u32string DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of `codePoint`, a Unicode scalar value.
void AppendUtf8(std::string& text, char32_t codePoint);
