#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The program's message catalogs share one gettext domain, for the window and
// the command-line program alike.
inline constexpr std::string_view kCatalogDomain = "password-generator";

// The bytes of the program's catalog for `name` ("de", "pt_BR"), from where
// the program keeps them: on Linux the locale folder that belongs to the
// program's own prefix (/usr/bin/.. gives /usr/share/locale; a build tree
// keeps its own in <build>/share/locale); on Windows the executable's own
// resources. Nothing when there is none, the name is not a plain language
// name, or the file is larger than any catalog of ours.
std::optional<std::vector<uint8_t>> ReadCatalog(std::string_view name);

// Whether `name` can name a catalog: letters, digits, "_", "@" and "-" only,
// so that a name from the environment never reaches outside the locale
// folder.
bool IsCatalogName(std::string_view name);

// Linux only: the file for `name` under the program's prefix `prefix`:
// prefix/share/locale/<name>/LC_MESSAGES/password-generator.mo.
std::string CatalogPath(std::string_view prefix, std::string_view name);

// Linux only: reads a catalog file; nothing when it is missing, unreadable or too large.
std::optional<std::vector<uint8_t>> ReadCatalogFile(const std::string& path);

}  // namespace platform
