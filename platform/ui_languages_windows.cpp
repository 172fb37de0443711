/*
 * Asks Windows for the user's preferred UI languages, splits the returned list and passes the
 * names on to LanguagesFromWindowsNames. A failed query gives an empty list.
 */
#include <windows.h>

#include "platform/ui_languages.h"
#include "platform/utf8.h"

namespace platform {

std::vector<std::string> UserUiLanguages() {
  ULONG count = 0;
  ULONG length = 0;
  // With no buffer this call only measures the list, in characters including the NULs.
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0)
    return {};
  std::wstring buffer(length, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &length)) return {};
  // A list of NUL-terminated names ending in an empty one.
  std::vector<std::string> names;
  for (size_t at = 0; at < buffer.size() && buffer[at] != L'\0';) {
    const size_t end = buffer.find(L'\0', at);
    const std::wstring_view name(buffer.data() + at, end - at);
    names.push_back(Utf16ToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(name.data()), name.size())));
    // Steps over the NUL, to the next name or the empty one that ends the list.
    at = end + 1;
  }
  return LanguagesFromWindowsNames(names);
}

}  // namespace platform
