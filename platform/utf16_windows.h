#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 as Windows' UTF-16 and back. Nothing when the text is not valid in
// its encoding (a lone surrogate, a broken byte sequence).
std::optional<std::wstring> Utf8ToUtf16(std::string_view text);
std::optional<std::string> Utf16ToUtf8(std::wstring_view text);

}  // namespace platform
