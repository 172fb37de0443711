/*
 * Holds the language name rules as plain string functions that ask nothing of the system. Two of
 * them turn the environment's or Windows' settings into an ordered list of languages; the other
 * two take one language from such a list and tell which catalogs to try, or whether it is the
 * source language.
 */
#include <algorithm>

#include "platform/ui_languages.h"

namespace platform {

namespace {

// The prefix takes in forms with a code set, such as "C.UTF-8".
bool IsUntranslatedLocale(std::string_view locale) {
  return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

std::vector<std::string> LanguagesFromEnvironment(std::string_view language, std::string_view lcAll,
                                                  std::string_view lcMessages,
                                                  std::string_view lang) {
  std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  // With no locale set at all the result is empty too, even if LANGUAGE names languages.
  if (locale.empty() || IsUntranslatedLocale(locale)) return {};
  std::vector<std::string> languages;
  if (language.empty()) {
    languages.emplace_back(locale);
    return languages;
  }
  while (!language.empty()) {
    const size_t colon = language.find(':');
    const std::string_view item = language.substr(0, colon);
    // Empty items are skipped, so "de::fr" gives "de" and "fr".
    if (!item.empty()) languages.emplace_back(item);
    language = colon == std::string_view::npos ? std::string_view() : language.substr(colon + 1);
  }
  return languages;
}

std::vector<std::string> LanguagesFromWindowsNames(const std::vector<std::string>& names) {
  std::vector<std::string> languages;
  for (std::string name : names) {
    std::replace(name.begin(), name.end(), '-', '_');
    // Windows names the script where gettext names the country: Simplified
    // Chinese is written in mainland China and Singapore.
    if (name.starts_with("zh_Hans") || name == "zh_SG") name = "zh_CN";
    // Any further part is dropped with the script: "zh-Hant-HK" becomes "zh_TW".
    if (name.starts_with("zh_Hant")) name = "zh_TW";
    if (!name.empty()) languages.push_back(name);
  }
  return languages;
}

std::vector<std::string> CatalogNamesFor(std::string_view language) {
  // For "de_AT.UTF-8@euro" the modifier is "@euro", which keeps its "@", the name "de_AT" and the
  // base "de". A separator that is not found leaves the text whole.
  const size_t at = language.find('@');
  const std::string_view modifier =
      at == std::string_view::npos ? std::string_view() : language.substr(at);
  std::string_view name = language.substr(0, at);
  name = name.substr(0, name.find('.'));
  const std::string_view base = name.substr(0, name.find('_'));

  std::vector<std::string> names;
  const auto add = [&names](std::string candidate) {
    // For a bare "de" the name and the base are the same, and it is listed once.
    if (!candidate.empty() && std::find(names.begin(), names.end(), candidate) == names.end())
      names.push_back(std::move(candidate));
  };
  if (!modifier.empty()) add(std::string(name) + std::string(modifier));
  add(std::string(name));
  if (!modifier.empty()) add(std::string(base) + std::string(modifier));
  add(std::string(base));
  return names;
}

bool IsSourceLanguage(std::string_view language) {
  // Only the part before the country, code set or modifier counts, so "en_GB" and "C.UTF-8" both
  // match.
  const std::string_view base = language.substr(0, language.find_first_of("_.@"));
  return base == "en" || base == "C" || base == "POSIX";
}

}  // namespace platform
