/*
 * Holds the name check and the path building, neither of which touches the file system.
 */
#include "platform/catalog_store.h"

namespace platform {

bool IsCatalogName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    // Neither a dot nor a slash passes, so "../de" is refused while "pt_BR" and "sr@latin" are
    // accepted.
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '@' || c == '-';
    if (!plain) return false;
  }
  return true;
}

std::string CatalogPath(std::string_view prefix, std::string_view name) {
  std::string path(prefix);
  path += "/share/locale/";
  path += name;
  path += "/LC_MESSAGES/";
  path += kCatalogDomain;
  path += ".mo";
  return path;
}

}  // namespace platform
