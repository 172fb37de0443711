/*
 * Follows a translated text from the user's settings to the screen: environment values or Windows
 * names give a list of languages, a language gives catalog names, a name gives a path, and the
 * bytes of a catalog are parsed and then searched. Catalogs are mostly made in memory by
 * MakeCatalog, and the broken ones by overwriting single words or bytes of a good one. A fault in
 * the file's structure refuses the whole catalog, while an unfit translation only drops its own
 * entry. Translate works on the catalog last given to UseCatalog, which is shared state, so the
 * test that sets one also takes it away again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/catalog_store.h"
#include "platform/message_catalog.h"
#include "platform/translation.h"
#include "platform/ui_languages.h"
#include "tests/platform/make_catalog.h"

namespace {

using Strings = std::vector<std::string>;

// Turns a list into one string, so that a case can state its expected list as a literal; an empty
// list gives "".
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
  // The locale is the first non-empty value of LC_ALL, LC_MESSAGES and LANG. LANGUAGE replaces it
  // with a colon-separated list, whose empty parts are dropped, but only if that locale is set and
  // is not C. Hence "de" with no locale at all gives nothing, and C.UTF-8 counts as C.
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
  // A script part such as Hans does not survive into the result: zh-Hans-CN gives zh_CN.
  // Singapore's Chinese is mapped to zh_CN as well, not to a name of its own.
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
  // The charset is dropped, then the names lose one part at a time. The modifier outranks the
  // territory only within the same step: de_AT.UTF-8@euro gives de_AT@euro, de_AT, de@euro and
  // last de.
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
  // The name becomes a folder in the path below, so separators, dots and control characters are
  // refused. That includes "de.UTF-8", whose charset CatalogNamesFor drops beforehand.
  for (const char* name : {"de", "pt_BR", "sr@latin", "zh-Hans"})
    EXPECT_TRUE(platform::IsCatalogName(name)) << name;
  for (const char* name : {"", "..", "../../etc", "de/..", "de.UTF-8", "de\n"})
    EXPECT_FALSE(platform::IsCatalogName(name)) << name;
  EXPECT_EQ(platform::CatalogPath("/usr", "pt_BR"),
            "/usr/share/locale/pt_BR/LC_MESSAGES/password-generator.mo");
}

// --- Reading a catalog ----------------------------------------------------------

using catalog_testing::Entry;
using catalog_testing::MakeCatalog;
using catalog_testing::PutWord;

// The entry with the empty source is the header. \x04 parts a context from its text, and a NUL
// parts singular from plural, which is why those strings are given their lengths, 4+1+5 and 5+1+7;
// without them they would end at the NUL. The sources are not in byte order, "menu" standing
// before "file", so a binary search over the table as it lies would miss entries.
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
    // A plural entry is found by its singular alone and gives the first form only.
    EXPECT_EQ(catalog->Find("file"), "Datei");
    // An empty translation means untranslated; the header is no text.
    EXPECT_FALSE(catalog->Find("Untranslated"));
    EXPECT_FALSE(catalog->Find(""));
    // A mere prefix of a source must not match.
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
  // Applies one change to a fresh copy of the good catalog, so that each case has a single reason
  // to be refused.
  const auto changed = [&](const char* what, auto change) {
    std::vector<uint8_t> bytes = good;
    change(bytes);
    cases.push_back({what, std::move(bytes)});
  };
  changed("empty", [](auto& b) { b.clear(); });
  changed("cut inside the header", [](auto& b) { b.resize(20); });
  // The last three bytes are the "n" and NUL of "Dateien" and the NUL of the empty translation
  // after it.
  changed("cut inside the texts", [](auto& b) { b.resize(b.size() - 3); });
  changed("wrong magic number", [](auto& b) { b[0] ^= 1; });
  // The word at offset 4 holds the major revision in its upper 16 bits, so 2u << 16 is major
  // revision 2.
  changed("revision 2", [](auto& b) { PutWord(b, 4, 2u << 16, false); });
  // At 8 bytes a descriptor, this count asks for a table of 2 GiB.
  changed("more entries than the file holds", [](auto& b) { PutWord(b, 8, 0x10000000, false); });
  // The five descriptors take 40 bytes, and 0xfffffff0 + 40 wraps to 24 in 32 bits, so a bounds
  // check done in 32-bit sums would let this pass.
  changed("table outside the file", [](auto& b) { PutWord(b, 16, 0xfffffff0, false); });
  // 28 + 8 is the second source's descriptor, and 4 more its offset word; this moves "Help" out of
  // the file.
  changed("text outside the file", [](auto& b) { PutWord(b, 28 + 8 + 4, 0xfffffff0, false); });
  // The last byte is the NUL of the empty translation, so even a text of length 0 needs its
  // terminator.
  changed("text without its NUL", [](auto& b) { b[b.size() - 1] = 'x'; });
  // All the text here is ASCII and would read the same in UTF-8; the declared charset alone is the
  // reason to refuse.
  cases.push_back(
      {"Latin-1 catalog",
       MakeCatalog({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"Help", "Hilfe"}})});
  // There is no header entry here, which other tests show to be accepted, so the lone byte \xe9 is
  // what gets this refused.
  cases.push_back({"translation not UTF-8", MakeCatalog({{"Help", "Hilf\xe9"}})});
  for (const Case& c : cases) EXPECT_FALSE(platform::MessageCatalog::Parse(c.bytes)) << c.what;
}

// msgfmt writes each text once. Descriptors that share a text would make a
// small file stand for many texts, each checked again: a 1 MiB catalog of
// 65,536 entries on one text took a minute to read.
TEST(MessageCatalog, RefusesTextsThatShareOrOverlap) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  {
    // Many entries, every translation the same 1 KiB text.
    std::vector<Entry> entries;
    for (int i = 0; i < 1000; ++i) entries.push_back({"text " + std::to_string(i), "x"});
    std::vector<uint8_t> bytes = MakeCatalog(entries);
    // The end of the catalog so far, where the shared text is appended.
    const auto shared = static_cast<uint32_t>(bytes.size());
    bytes.insert(bytes.end(), 1024, 'y');
    bytes.push_back(0);
    // The table of translations follows the 28-byte header and 1000 source descriptors of 8 bytes,
    // so it starts at 8028. The loop points each of its entries at the one text, making 1 KiB in
    // the file stand for 1000 KiB.
    const uint32_t translations = 28 + 8 * 1000;
    for (uint32_t i = 0; i < 1000; ++i) {
      PutWord(bytes, translations + 8 * i, 1024);
      PutWord(bytes, translations + 8 * i + 4, shared);
    }
    cases.push_back({"every translation one text", std::move(bytes)});
  }
  {
    // The translation is the source's own text.
    std::vector<uint8_t> bytes = MakeCatalog({{"Help", "Hilfe"}});
    // With one entry the translation's descriptor is at 36 and the texts start at 44, where "Help"
    // lies. Offset 44 and length 4 make the translation a well-formed text with its NUL, so only
    // the sharing is wrong.
    PutWord(bytes, 28 + 8 + 4, 28 + 16);
    PutWord(bytes, 28 + 8, 4);
    cases.push_back({"translation on its source", std::move(bytes)});
  }
  {
    // The second source begins inside the first: "Help" and "elp".
    std::vector<uint8_t> bytes = MakeCatalog({{"Help", "Hilfe"}, {"Open", "Öffnen"}});
    // With two entries the texts start at 28 + 32 = 60. The second source becomes 3 bytes at 61,
    // which is "elp" and ends at the same NUL as "Help".
    PutWord(bytes, 28 + 8, 3);
    PutWord(bytes, 28 + 8 + 4, 28 + 32 + 1);
    cases.push_back({"a source inside another", std::move(bytes)});
  }
  // No bytes are shared here, but a lookup of "Help" would have two answers.
  cases.push_back(
      {"two translations of one text", MakeCatalog({{"Help", "Hilfe"}, {"Help", "Rat"}})});
  for (const Case& c : cases) EXPECT_FALSE(platform::MessageCatalog::Parse(c.bytes)) << c.what;
}

// A catalog is outside input: a translation that a terminal would obey, that
// shows other than it reads, that grows with its arguments beyond the
// English, or that is far longer, stays in English; the rest of the catalog
// serves.
TEST(MessageCatalog, LeavesUnfitTranslationsInEnglish) {
  struct Case {
    std::string source, translation;
    bool kept;
  };
  // A placeholder may move, as in "%2 of %1", but may not appear more often than in the source:
  // four %1 for one are refused, two for two are kept, and %2 for a source with only %1 is
  // refused. The 1045 bytes for "About" and the 1040 for "Exit" hold the length limit from both
  // sides, so a change to that limit has to look at both rows.
  const Case kCases[] = {
      {"unknown option %1", "\x1b]0;pwned\x07unbekannte Option %1", false},
      {"ambiguous option %1", "mehrdeutige Option %1\r\nerror: fake", false},
      {"Generate password",
       "\xE2\x80\xAE"
       "drowssap etareneG",
       false},                                                            // U+202E
      {"Copy to Clipboard", "In die Zwischenablage\xEF\xBF\xBE", false},  // U+FFFE
      {"%1 is empty", "%1 ist leer\xE2\x80\x8B", false},                  // U+200B
      {"%1: line %2", "%1%1%1%1: Zeile %2", false},
      {"by %1", "von %2", false},
      {"About", std::string(1045, 'x'), false},
      // Translators wrap the help's lines; the blanks of a language's
      // typography stay; markup is text until a box shows it.
      {"print N passwords (default 1)", "N Passwörter ausgeben\n(Vorgabe 1)", true},
      {"OK: %1    Cancel: %2", "OK\xC2\xA0: %1    Annuler\xC2\xA0: %2", true},
      // Persian joins a word's parts with the zero-width non-joiner; its
      // neighbour the joiner stays refused, as do the bidi marks.
      {"Your characters", "\xD9\x86\xD9\x88\xDB\x8C\xD8\xB3\xD9\x87\xE2\x80\x8C\xD9\x87\xD8\xA7",
       true},
      {"Password", "\xDA\xAF\xD8\xB0\xD8\xB1\xE2\x80\x8D", false},  // U+200D
      {"Continue", "\xD8\xB1\xD8\xA7\xD9\x87\xD9\x86\xD9\x85\xD8\xA7\xE2\x80\x8F",
       false},  // U+200F
      {"%1 version %2", "<img src=\"/tmp/x.png\"><a href=\"file:///etc/passwd\">%1</a> %2", true},
      {"%2 of %1", "%1 — %2", true},
      {"%1%1", "%1 %1", true},
      {"Exit", std::string(1040, 'x'), true},
  };
  std::vector<Entry> entries = {{"Help", "Hilfe"}};
  for (const Case& c : kCases) entries.push_back({c.source, c.translation});
  // All cases share one catalog, so that it parses at all, and still finds "Help", shows that an
  // unfit entry does not spoil its neighbours.
  const auto catalog = platform::MessageCatalog::Parse(MakeCatalog(entries));
  ASSERT_TRUE(catalog);
  EXPECT_EQ(catalog->Find("Help"), "Hilfe");
  for (const Case& c : kCases) {
    const auto found = catalog->Find(c.source);
    EXPECT_EQ(found.has_value(), c.kept) << c.source;
    // EXPECT_EQ does not end the test, so found may still be empty here and must be tested before
    // it is read.
    if (c.kept && found) {
      EXPECT_EQ(*found, c.translation) << c.source;
    }
  }
}

#ifdef PG_BUILD_PREFIX
// Every catalog the build compiled from po/ reads, and is a translation.
TEST(MessageCatalog, ReadsEveryShippedCatalog) {
  const std::string languages = PG_LANGUAGES;
  // With an empty list the loop would not run and the test would pass without reading a catalog.
  ASSERT_FALSE(languages.empty());
  size_t start = 0;
  while (start < languages.size()) {
    const size_t end = languages.find(',', start);
    const std::string lang = languages.substr(start, end - start);
    // After the last name end is npos, and npos + 1 would wrap to 0 and start the list again, so
    // start is set to the end instead. "de,fr" gives "de" with start 3, then "fr" with start 5.
    start = end == std::string::npos ? languages.size() : end + 1;
    const auto bytes = platform::ReadCatalogFile(platform::CatalogPath(PG_BUILD_PREFIX, lang));
    ASSERT_TRUE(bytes) << lang;
    const auto catalog = platform::MessageCatalog::Parse(*bytes);
    ASSERT_TRUE(catalog) << lang;
    const auto generate = catalog->Find("Generate password");
    ASSERT_TRUE(generate) << lang;
    // A catalog that merely repeats the English text would pass the checks above.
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
  // A name without a catalog does not count: CatalogInUse goes back to "". This also leaves later
  // tests with English texts.
  platform::UseCatalog(std::nullopt, "de");
  EXPECT_EQ(platform::CatalogInUse(), "");
  EXPECT_EQ(platform::Translate("Help"), "Help");
}

TEST(Translation, FormatPutsArgumentsWhereTheTranslationSays) {
  struct Case {
    const char *pattern, *want;
  };
  // There are two arguments, so %3 stays as written, and so does a % before a blank or at the end.
  // An argument may be used twice or out of order.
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
