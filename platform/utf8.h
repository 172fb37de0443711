#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether `text` is well-formed UTF-8 throughout: no overlong forms,
// surrogates, values above U+10FFFF, cut-off sequences or stray
// continuation bytes.
bool IsValidUtf8(std::string_view text);

// The code points of `text`. Bytes that do not form a well-formed UTF-8
// sequence are skipped, one maximal ill-formed part at a time, so they never
// turn into characters.
std::u32string DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of `codePoint`, a Unicode scalar value.
void AppendUtf8(std::string& text, char32_t codePoint);

// Appends how messages and the spelling name `codePoint`: "U+" and at least
// four hex digits. Written without a formatting call, as a spelling holds a
// password: through snprintf a piece of one stayed in the sanitizers' printf.
void AppendCodePoint(std::string& text, char32_t codePoint);

// UTF-16 to UTF-8 and back. A lone surrogate becomes U+FFFD; text that is
// not valid UTF-8 loses its ill-formed parts as in DecodeUtf8.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

// UTF-16 to UTF-8, but a lone surrogate keeps its value, in three bytes
// that no UTF-8 reader takes for a character (ED A0..BF 80..BF). A reader
// that checks its text then refuses it where it reads it, as it would bytes
// that are not text; U+FFFD would pass for what was given.
std::string Utf16ToUtf8KeepingLoneSurrogates(std::u16string_view text);

// Whether `text` is well-formed UTF-16: every surrogate in a high-low pair.
bool IsValidUtf16(std::u16string_view text);

}  // namespace platform
