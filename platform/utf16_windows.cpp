/*
 * Converts in two passes each way: the first call measures the result and, with its strict flag,
 * fails on ill-formed input; the second fills a string of that size.
 */
#include "platform/utf16_windows.h"

#include <windows.h>

namespace platform {

std::optional<std::wstring> Utf8ToUtf16(std::string_view text) {
  // The Windows call fails on a length of zero, which would make empty text look invalid.
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int units =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (units <= 0) return std::nullopt;
  // The length is passed explicitly, so the count covers no terminating NUL.
  std::wstring out(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, out.data(), units);
  return out;
}

std::optional<std::string> Utf16ToUtf8(std::wstring_view text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, nullptr,
                                        0, nullptr, nullptr);
  if (bytes <= 0) return std::nullopt;
  std::string out(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, out.data(), bytes, nullptr,
                      nullptr);
  return out;
}

}  // namespace platform
