#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/message_catalog.h"

namespace platform {

// The program's texts in the user's language. The catalog is chosen at the
// first call from the user's languages (UserUiLanguages), the first one that
// has a readable catalog, trying each of its CatalogNamesFor; English, the
// texts' own language, stops the search. Without one every text stays as
// written, silently.
std::string Translate(std::string_view english);

// Marks a text that is translated where it is shown, not where it is written
// (a constant): the translators' template finds it by this name.
constexpr const char* TranslatedLater(const char* english) {
  return english;
}

// `pattern` with %1 to %9 replaced by `args` in order, as a translator may
// move them; any other "%" stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

// The catalog Translate uses from now on, under the name `name` (nothing:
// English). For tests.
void UseCatalog(std::optional<MessageCatalog> catalog, std::string name);

// The name of the catalog in use ("de"), empty for English.
const std::string& CatalogInUse();

}  // namespace platform
