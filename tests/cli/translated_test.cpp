// The command line in every language the build ships: whole catalogs, a help
// that fits a terminal of 80 columns, and messages that still name what the
// user gave.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/spelling.h"
#include "platform/catalog_store.h"
#include "platform/message_catalog.h"
#include "platform/translation.h"
#include "platform/utf8.h"

namespace {

std::vector<std::string> Languages() {
  std::vector<std::string> list;
  std::stringstream languages(PG_LANGUAGES);
  for (std::string lang; std::getline(languages, lang, ',');) list.push_back(lang);
  return list;
}

platform::MessageCatalog LoadCatalog(const std::string& lang) {
  const auto bytes = platform::ReadCatalogFile(platform::CatalogPath(PG_BUILD_PREFIX, lang));
  if (!bytes) throw std::runtime_error("no catalog for " + lang);
  auto catalog = platform::MessageCatalog::Parse(*bytes);
  if (!catalog) throw std::runtime_error("a broken catalog for " + lang);
  return std::move(*catalog);
}

// Makes `lang` the language of every text until the end of the scope.
class InLanguage {
 public:
  explicit InLanguage(const std::string& lang) { platform::UseCatalog(LoadCatalog(lang), lang); }
  ~InLanguage() { platform::UseCatalog(std::nullopt, ""); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

// The columns a terminal gives `line`: two for the wide characters of East
// Asian scripts (CJK, kana, Hangul, the full-width forms), one for the rest.
size_t Columns(const std::string& line) {
  size_t columns = 0;
  for (const char32_t c : platform::DecodeUtf8(line)) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                      (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                      (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    columns += wide ? 2 : 1;
  }
  return columns;
}

// The msgids of the translators' template, as the program looks them up.
std::vector<std::string> TemplateTexts() {
  std::ifstream pot(PG_TEMPLATE);
  std::vector<std::string> texts;
  std::string line, text;
  bool inId = false;
  const auto finish = [&] {
    if (inId && !text.empty()) texts.push_back(text);
    inId = false;
    text.clear();
  };
  while (std::getline(pot, line)) {
    if (line.starts_with("msgid ")) {
      finish();
      inId = true;
      line.erase(0, 6);
    } else if (!line.starts_with("\"")) {
      finish();
      continue;
    }
    if (!inId) continue;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
      if (line[i] != '\\') {
        text += line[i];
        continue;
      }
      const char escaped = line[++i];
      text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
  }
  finish();
  return texts;
}

TEST(Catalogs, EveryLanguageTranslatesEveryTextOfTheTemplate) {
  const std::vector<std::string> texts = TemplateTexts();
  // The command line's own, so that a template read wrongly shows.
  ASSERT_EQ(std::set<std::string>(texts.begin(), texts.end()).count("unknown option %1"), 1u);
  for (const std::string& lang : Languages()) {
    const platform::MessageCatalog catalog = LoadCatalog(lang);
    for (const std::string& text : texts)
      EXPECT_TRUE(catalog.Find(text)) << lang << " does not translate \"" << text << "\"";
  }
}

TEST(TranslatedHelp, FitsEightyColumnsInEveryLanguage) {
  const std::string english = HelpText();
  for (const std::string& lang : Languages()) {
    InLanguage in(lang);
    const std::string help = HelpText();
    EXPECT_NE(help.substr(0, help.find('\n')), english.substr(0, english.find('\n'))) << lang;
    std::istringstream lines(help);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      EXPECT_LE(Columns(line), 80u) << lang << ", line " << number << ": " << line;
    }
    // Every option keeps its line, in the order of the table.
    size_t at = 0;
    for (const CliOption& o : CliOptions()) {
      at = help.find(std::string("--") + o.name, at);
      EXPECT_NE(at, std::string::npos) << lang << " --" << o.name;
    }
  }
}

// A translator breaks the help's lines by hand; a break inside a formula or
// a name leaves it unreadable.
TEST(TranslatedHelp, KeepsFormulasAndNamesOnOneLineInEveryLanguage) {
  const char* const kWhole[] = {
      "log2(P^L)",   "log2(P!/(P-L)!)", "log2(P! * P^(L-P))",        "log2(R)",
      "N * log2(W)", "CC BY 3.0 US",    "0 O o 1 l I | 5 S 2 Z 8 B",
  };
  for (const std::string& lang : Languages()) {
    InLanguage in(lang);
    const std::string help = HelpText();
    for (const char* whole : kWhole)
      EXPECT_NE(help.find(whole), std::string::npos) << lang << " breaks or lacks " << whole;
  }
}

// In every language each printable character of ASCII keeps a name of its
// own, without the ", " that parts the names, and the spelling fits the room
// reserved for it.
TEST(TranslatedSpelling, TellsEveryCharacterApartInEveryLanguage) {
  std::string ascii;
  for (char c = ' '; c <= '~'; ++c) ascii += c;
  for (const std::string& lang : Languages()) {
    InLanguage in(lang);
    const Speller speller;
    std::string spelling;
    spelling.reserve(speller.Longest(ascii.size()));
    const size_t capacity = spelling.capacity();
    speller.Spell(ascii, spelling);
    EXPECT_EQ(spelling.capacity(), capacity) << lang;
    std::set<std::string> names;
    for (size_t start = 0, end;; start = end + 2) {
      end = spelling.find(", ", start);
      names.insert(spelling.substr(start, end - start));
      if (end == std::string::npos) break;
    }
    EXPECT_EQ(names.size(), ascii.size()) << lang << ": " << spelling;
    EXPECT_EQ(names.count(""), 0u) << lang;
    // The spelling alphabet's words stay as they are.
    EXPECT_NE(spelling.find("Alfa"), std::string::npos) << lang;
    EXPECT_NE(spelling.find("zulu"), std::string::npos) << lang;
  }
}

TEST(TranslatedMessages, NameWhatTheUserGaveInEveryLanguage) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> named;
  };
  const Case kCases[] = {
      {{"--count", "many"}, {"--count", "'many'"}},
      {{"--colour"}, {"'--colour'"}},
      {{"-l", "12", "-m", "10"}, {"--length", "--min-length"}},
      {{"--words", "4", "--rules", "minlength: 8"}, {"--words", "--rules"}},
      {{"--rules", "required: uper"}, {"--rules", "'uper'"}},
      {{"--rules", "required: lower", "--each"}, {"--rules", "--each"}},
      {{"--rules", "required: [a]; required: [b]; required: [c]", "-l", "2"},
       {"--rules", "2", "3"}},
      {{"-w", "3", "--each", "--separator=X"}, {"--separator", "--each", "!#$%&+=@"}},
      {{"--chars", "a\x07"}, {"--chars", "U+0007"}},
      {{"--each", "--exclude=0123456789"}, {"--each"}},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> text{"password-generator-cli"};
    text.insert(text.end(), c.args.begin(), c.args.end());
    std::vector<char*> args;
    for (std::string& arg : text) args.push_back(arg.data());
    const std::string english = ParseArguments(args).error;
    ASSERT_FALSE(english.empty()) << c.args[0];
    for (const std::string& lang : Languages()) {
      InLanguage in(lang);
      const std::string error = ParseArguments(args).error;
      EXPECT_NE(error, english) << lang;
      for (const std::string& name : c.named)
        EXPECT_NE(error.find(name), std::string::npos) << lang << ": " << error;
      // No placeholder left: a '%' of --each's symbols is no placeholder.
      for (const char* placeholder : {"%1", "%2", "%3"})
        EXPECT_EQ(error.find(placeholder), std::string::npos) << lang << ": " << error;
    }
  }
}

}  // namespace
