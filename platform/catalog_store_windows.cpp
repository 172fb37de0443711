#include <windows.h>

#include "platform/catalog_store.h"

namespace platform {

// The build puts each catalog in the executable as raw data named
// CATALOG_<NAME>, upper case ("CATALOG_PT_BR"), so the portable program needs
// no files beside it.
std::optional<std::vector<uint8_t>> ReadCatalog(std::string_view name) {
  if (!IsCatalogName(name)) return std::nullopt;
  std::wstring resource = L"CATALOG_";
  for (const char c : name) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    resource += upper == '-' ? L'_' : static_cast<wchar_t>(upper);
  }
  HRSRC found = FindResourceW(nullptr, resource.c_str(), RT_RCDATA);
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(nullptr, found);
  const DWORD size = SizeofResource(nullptr, found);
  const void* data = loaded == nullptr ? nullptr : LockResource(loaded);
  if (data == nullptr) return std::nullopt;
  const auto* begin = static_cast<const uint8_t*>(data);
  return std::vector<uint8_t>(begin, begin + size);
}

}  // namespace platform
