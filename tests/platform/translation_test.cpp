#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/catalog_store.h"
#include "platform/message_catalog.h"
#include "platform/translation.h"
#include "platform/ui_languages.h"

namespace {

using Strings = std::vector<std::string>;

std::string Join(const Strings& list) {
  std::string text;
  for (const std::string& item : list) text += (text.empty() ? "" : ",") + item;
  return text;
}

// --- Which language ------------------------------------------------------------

TEST(UserLanguages, FollowGettextsOrderOfVariables) {
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang;
    const char* want;
  };
  const Case kCases[] = {
      {"", "", "", "", ""},
      {"", "", "", "de_DE.UTF-8", "de_DE.UTF-8"},
      {"", "", "fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"},
      {"", "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"},
      {"pt_BR:pl", "", "", "de_DE.UTF-8", "pt_BR,pl"},
      {"::ru::", "", "", "de_DE.UTF-8", "ru"},
      // The C locale means untranslated, whatever LANGUAGE says.
      {"de", "C", "", "fr_FR.UTF-8", ""},
      {"de", "", "", "C.UTF-8", ""},
      {"de", "", "POSIX", "", ""},
      {"de", "", "", "", ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Join(platform::LanguagesFromEnvironment(c.language, c.lcAll, c.lcMessages, c.lang)),
              c.want)
        << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages
        << " LANG=" << c.lang;
  }
}

TEST(UserLanguages, WindowsNamesBecomeGettextNames) {
  struct Case {
    Strings names;
    const char* want;
  };
  const Case kCases[] = {
      {{"de-DE", "en-US"}, "de_DE,en_US"},
      {{"pt-BR"}, "pt_BR"},
      {{"zh-CN"}, "zh_CN"},
      {{"zh-Hans-CN"}, "zh_CN"},
      {{"zh-SG"}, "zh_CN"},
      {{"zh-Hant-TW"}, "zh_TW"},
      {{}, ""},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(Join(platform::LanguagesFromWindowsNames(c.names)), c.want) << Join(c.names);
}

TEST(UserLanguages, CatalogNamesGoFromSpecificToGeneral) {
  struct Case {
    const char *language, *want;
  };
  const Case kCases[] = {
      {"de", "de"},
      {"de_AT", "de_AT,de"},
      {"de_AT.UTF-8", "de_AT,de"},
      {"de_AT.UTF-8@euro", "de_AT@euro,de_AT,de@euro,de"},
      {"pt_BR.UTF-8", "pt_BR,pt"},
      {"sr@latin", "sr@latin,sr"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(Join(platform::CatalogNamesFor(c.language)), c.want) << c.language;
}

TEST(UserLanguages, EnglishIsTheTextsOwnLanguage) {
  for (const char* language : {"en", "en_US.UTF-8", "en_GB", "C"})
    EXPECT_TRUE(platform::IsSourceLanguage(language)) << language;
  for (const char* language : {"de", "es_ES", "eo"})
    EXPECT_FALSE(platform::IsSourceLanguage(language)) << language;
}

TEST(CatalogStore, OnlyPlainNamesReachTheLocaleFolder) {
  for (const char* name : {"de", "pt_BR", "sr@latin", "zh-Hans"})
    EXPECT_TRUE(platform::IsCatalogName(name)) << name;
  for (const char* name : {"", "..", "../../etc", "de/..", "de.UTF-8", "de\n"})
    EXPECT_FALSE(platform::IsCatalogName(name)) << name;
  EXPECT_EQ(platform::CatalogPath("/usr", "pt_BR"),
            "/usr/share/locale/pt_BR/LC_MESSAGES/password-generator.mo");
}

// --- Reading a catalog ----------------------------------------------------------

struct Entry {
  std::string source, translation;
};

void PutWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value, bool bigEndian) {
  for (int i = 0; i < 4; ++i) {
    const int shift = bigEndian ? 24 - 8 * i : 8 * i;
    bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> shift);
  }
}

// A catalog as msgfmt writes one: header, the two descriptor tables, then
// the texts, each followed by a NUL.
std::vector<uint8_t> MakeCatalog(const std::vector<Entry>& entries, bool bigEndian = false) {
  const auto n = static_cast<uint32_t>(entries.size());
  const uint32_t originals = 28;
  const uint32_t translations = originals + 8 * n;
  std::vector<uint8_t> bytes(translations + 8 * n, 0);
  PutWord(bytes, 0, 0x950412de, bigEndian);
  PutWord(bytes, 8, n, bigEndian);
  PutWord(bytes, 12, originals, bigEndian);
  PutWord(bytes, 16, translations, bigEndian);
  const auto add = [&](const std::string& text, size_t descriptor) {
    PutWord(bytes, descriptor, static_cast<uint32_t>(text.size()), bigEndian);
    PutWord(bytes, descriptor + 4, static_cast<uint32_t>(bytes.size()), bigEndian);
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
  };
  for (uint32_t i = 0; i < n; ++i) add(entries[i].source, originals + 8 * i);
  for (uint32_t i = 0; i < n; ++i) add(entries[i].translation, translations + 8 * i);
  return bytes;
}

const std::vector<Entry> kGerman = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Help", "Hilfe"},
    {"menu\x04Open", "Öffnen"},
    {std::string("file\0files", 10), std::string("Datei\0Dateien", 13)},
    {"Untranslated", ""},
};

TEST(MessageCatalog, FindsTranslationsInEitherByteOrder) {
  for (const bool bigEndian : {false, true}) {
    const auto catalog = platform::MessageCatalog::Parse(MakeCatalog(kGerman, bigEndian));
    ASSERT_TRUE(catalog) << "big-endian " << bigEndian;
    EXPECT_EQ(catalog->Find("Help"), "Hilfe");
    EXPECT_EQ(catalog->Find("menu\x04Open"), "Öffnen");
    EXPECT_EQ(catalog->Find("file"), "Datei");
    // An empty translation means untranslated; the header is no text.
    EXPECT_FALSE(catalog->Find("Untranslated"));
    EXPECT_FALSE(catalog->Find(""));
    EXPECT_FALSE(catalog->Find("Hel"));
  }
}

TEST(MessageCatalog, RefusesABrokenFile) {
  const std::vector<uint8_t> good = MakeCatalog(kGerman);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  const auto changed = [&](const char* what, auto change) {
    std::vector<uint8_t> bytes = good;
    change(bytes);
    cases.push_back({what, std::move(bytes)});
  };
  changed("empty", [](auto& b) { b.clear(); });
  changed("cut inside the header", [](auto& b) { b.resize(20); });
  changed("cut inside the texts", [](auto& b) { b.resize(b.size() - 3); });
  changed("wrong magic number", [](auto& b) { b[0] ^= 1; });
  changed("revision 2", [](auto& b) { PutWord(b, 4, 2u << 16, false); });
  changed("more entries than the file holds", [](auto& b) { PutWord(b, 8, 0x10000000, false); });
  changed("table outside the file", [](auto& b) { PutWord(b, 16, 0xfffffff0, false); });
  changed("text outside the file", [](auto& b) { PutWord(b, 28 + 8 + 4, 0xfffffff0, false); });
  changed("text without its NUL", [](auto& b) { b[b.size() - 1] = 'x'; });
  cases.push_back(
      {"Latin-1 catalog",
       MakeCatalog({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"Help", "Hilfe"}})});
  cases.push_back({"translation not UTF-8", MakeCatalog({{"Help", "Hilf\xe9"}})});
  for (const Case& c : cases) EXPECT_FALSE(platform::MessageCatalog::Parse(c.bytes)) << c.what;
}

#ifdef PG_BUILD_PREFIX
// Every catalog the build compiled from po/ reads, and is a translation.
TEST(MessageCatalog, ReadsEveryShippedCatalog) {
  const std::string languages = PG_LANGUAGES;
  ASSERT_FALSE(languages.empty());
  size_t start = 0;
  while (start < languages.size()) {
    const size_t end = languages.find(',', start);
    const std::string lang = languages.substr(start, end - start);
    start = end == std::string::npos ? languages.size() : end + 1;
    const auto bytes = platform::ReadCatalogFile(platform::CatalogPath(PG_BUILD_PREFIX, lang));
    ASSERT_TRUE(bytes) << lang;
    const auto catalog = platform::MessageCatalog::Parse(*bytes);
    ASSERT_TRUE(catalog) << lang;
    const auto generate = catalog->Find("Generate password");
    ASSERT_TRUE(generate) << lang;
    EXPECT_NE(*generate, "Generate password") << lang;
  }
}
#endif

// --- Translating ----------------------------------------------------------------

TEST(Translation, UsesTheCatalogAndFallsBackToEnglish) {
  platform::UseCatalog(platform::MessageCatalog::Parse(MakeCatalog(kGerman)), "de");
  EXPECT_EQ(platform::CatalogInUse(), "de");
  EXPECT_EQ(platform::Translate("Help"), "Hilfe");
  EXPECT_EQ(platform::Translate("Untranslated"), "Untranslated");
  EXPECT_EQ(platform::Translate("Not in the catalog"), "Not in the catalog");
  platform::UseCatalog(std::nullopt, "de");
  EXPECT_EQ(platform::CatalogInUse(), "");
  EXPECT_EQ(platform::Translate("Help"), "Help");
}

TEST(Translation, FormatPutsArgumentsWhereTheTranslationSays) {
  struct Case {
    const char *pattern, *want;
  };
  const Case kCases[] = {
      {"%1 version %2", "Password Generator version 2.0.0.7"},
      {"%2 — %1", "2.0.0.7 — Password Generator"},
      {"%1%1", "Password GeneratorPassword Generator"},
      // Only %1 to %9 with an argument are placeholders.
      {"100% %3 %0 %", "100% %3 %0 %"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(platform::Format(c.pattern, {"Password Generator", "2.0.0.7"}), c.want) << c.pattern;
}

}  // namespace
