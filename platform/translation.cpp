/*
 * Looks up texts in a message catalog held in one process-wide Chosen, which Current fills on
 * first use. Translate reads it and falls back to the English text when there is no catalog or no
 * entry. Format is independent of the catalog and only fills in placeholders.
 */
#include "platform/translation.h"

#include "platform/catalog_store.h"
#include "platform/ui_languages.h"

namespace platform {

namespace {

struct Chosen {
  std::optional<MessageCatalog> catalog;
  std::string name;
};

Chosen ChooseCatalog() {
  for (const std::string& language : UserUiLanguages()) {
    // Ends the search even if a later language has a catalog: with "en" before "de" the texts stay
    // English.
    if (IsSourceLanguage(language)) return {};
    for (const std::string& name : CatalogNamesFor(language)) {
      const auto bytes = ReadCatalog(name);
      if (!bytes) continue;
      // A broken catalog counts as none: the next name may have one.
      if (auto catalog = MessageCatalog::Parse(*bytes)) return {std::move(catalog), name};
    }
  }
  return {};
}

Chosen& Current() {
  static Chosen chosen = ChooseCatalog();
  return chosen;
}

}  // namespace

std::string Translate(std::string_view english) {
  const Chosen& chosen = Current();
  if (chosen.catalog) {
    if (const auto translated = chosen.catalog->Find(english)) return std::string(*translated);
  }
  return std::string(english);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const size_t index = static_cast<size_t>(pattern[i + 1] - '1');
      // A placeholder without an argument is kept as written: "%3" with two arguments stays "%3".
      // Inserted text is not scanned again, so a "%1" inside an argument is left alone.
      if (index < args.size()) {
        text += args.begin()[index];
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

void UseCatalog(std::optional<MessageCatalog> catalog, std::string name) {
  // If this is the first use, the user's own catalog is still chosen first and then replaced.
  Chosen& chosen = Current();
  chosen.name = catalog ? std::move(name) : std::string();
  chosen.catalog = std::move(catalog);
}

const std::string& CatalogInUse() {
  return Current().name;
}

}  // namespace platform
