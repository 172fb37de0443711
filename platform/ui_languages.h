#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The languages the user wants the program's texts in, most wanted first,
// named as gettext names catalogs ("de_DE", "pt_BR", "zh_CN"). Asked of the
// system at each call; the program keeps no setting of its own. Empty when
// the user asked for untranslated texts (the C locale).
std::vector<std::string> UserUiLanguages();

// gettext's rule on Linux: LANGUAGE's list, colon-separated, unless the
// locale (the first set of LC_ALL, LC_MESSAGES and LANG) is C or POSIX, which
// means untranslated whatever LANGUAGE says; without LANGUAGE, the locale's
// own name.
std::vector<std::string> LanguagesFromEnvironment(std::string_view language, std::string_view lcAll,
                                                  std::string_view lcMessages,
                                                  std::string_view lang);

// Windows' preferred UI languages ("de-DE", "zh-Hans-CN") in gettext's names.
std::vector<std::string> LanguagesFromWindowsNames(const std::vector<std::string>& names);

// The catalog names to try for one language, most specific first, as
// gettext does: "de_AT.UTF-8@euro" gives "de_AT@euro", "de_AT", "de@euro",
// "de". The code set plays no part, as every catalog is UTF-8.
std::vector<std::string> CatalogNamesFor(std::string_view language);

// English is the texts' own language: a user who lists it before a
// translated one gets the texts as written.
bool IsSourceLanguage(std::string_view language);

}  // namespace platform
