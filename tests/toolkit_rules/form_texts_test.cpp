/*
 * Ties three things together: the properties the vocabulary marks as translatable, the rule that
 * hands texts to translators, and what translating the form really changes. The form is read from
 * disk once without a catalog and once again per language, and the two trees are then walked in
 * step, value beside value. The catalog in use is state shared by the whole process, so the
 * language test clears it before reading the original and again at its end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/catalog_store.h"
#include "platform/message_catalog.h"
#include "platform/translation.h"
#include "toolkit/form_description.h"
#include "toolkit/form_texts.h"
#include "toolkit/vocabulary.h"

namespace {

using form_description::FormDescription;
using form_description::Properties;
using form_description::Widget;

// Reads the file afresh on each call, so the caller gets a copy of its own that can be translated
// in place without touching an earlier one.
FormDescription ReadWindowForm() {
  std::ifstream file(PG_WINDOW_FORM, std::ios::binary);
  std::stringstream xml;
  xml << file.rdbuf();
  return form_description::Read(xml.str());
}

// The names of the properties whose texts a user reads or hears.
std::set<std::string> TranslatableProperties() {
  // The set merges classes: a property marked in two of them counts once, and one mark anywhere is
  // enough for its name to be listed.
  std::set<std::string> names;
  for (const vocabulary::Class& type : vocabulary::Classes())
    for (const vocabulary::Property& property : type.properties)
      if (property.translatable) names.emplace(vocabulary::PropertyName(property.name));
  return names;
}

// Decides by the property's name alone, not by the class of the widget that carries it.
bool IsText(vocabulary::Prop property) {
  return TranslatableProperties().contains(std::string(vocabulary::PropertyName(property)));
}

// The translators get from po/form.its exactly the texts the program
// translates: its rule names the same properties the vocabulary marks.
TEST(FormTexts, TranslatorsGetWhatTheVocabularyTranslates) {
  std::ifstream file(PG_FORM_ITS);
  ASSERT_TRUE(file) << PG_FORM_ITS;
  std::set<std::string> given;
  for (std::string line; std::getline(file, line);) {
    // The search goes line by line, so a rule's selector has to stand on the same line as its
    // translate="yes" to be found.
    if (line.find("translate=\"yes\"") == std::string::npos) continue;
    const std::regex name("@name='([A-Za-z]+)'");
    for (auto m = std::sregex_iterator(line.begin(), line.end(), name); m != std::sregex_iterator();
         ++m)
      given.insert((*m)[1]);
  }
  // Equality of the sets catches both directions: a name missing from the rule and one the
  // vocabulary does not mark.
  EXPECT_EQ(given, TranslatableProperties());
}

// Calls `visit` with each widget's and action's name and properties, the
// translated form's beside the original's (both read from the same file).
void ForEachProperties(
    const FormDescription& original, const FormDescription& translated,
    const std::function<void(const std::string&, const Properties&, const Properties&)>& visit) {
  // A std::function rather than a plain lambda, because the walk calls itself. The counts come
  // from the original and index the translated form too, so both must have the same shape.
  std::function<void(const Widget&, const Widget&)> walk = [&](const Widget& a, const Widget& b) {
    visit(a.name, a.properties, b.properties);
    for (size_t i = 0; i < a.children.size(); ++i) walk(a.children[i], b.children[i]);
    for (size_t l = 0; l < a.layouts.size(); ++l)
      for (size_t i = 0; i < a.layouts[l].items.size(); ++i)
        walk(a.layouts[l].items[i], b.layouts[l].items[i]);
  };
  walk(original.root, translated.root);
  // Actions are kept beside the widget tree, so the walk from the root does not reach them.
  for (size_t i = 0; i < original.actions.size(); ++i)
    visit(original.actions[i].name, original.actions[i].properties,
          translated.actions[i].properties);
}

// Every catalog translates every text of the window, and no other text of
// the form changes: names, enumerations and pictures' paths stay. The
// reader itself translates nothing.
TEST(FormTexts, EveryLanguageTranslatesEveryTextAndNothingElse) {
  platform::UseCatalog(std::nullopt, "");
  const FormDescription original = ReadWindowForm();
  std::stringstream languages(PG_LANGUAGES);
  for (std::string lang; std::getline(languages, lang, ',');) {
    const auto bytes = platform::ReadCatalogFile(platform::CatalogPath(PG_BUILD_PREFIX, lang));
    ASSERT_TRUE(bytes) << lang;
    const auto catalog = platform::MessageCatalog::Parse(*bytes);
    ASSERT_TRUE(catalog) << lang;
    // Parsed a second time because this one is given away, while `catalog` stays here for looking
    // up the expected texts.
    platform::UseCatalog(platform::MessageCatalog::Parse(*bytes), lang);
    FormDescription translated = ReadWindowForm();
    TranslateTexts(translated);
    int texts = 0;
    ForEachProperties(
        original, translated,
        [&](const std::string& object, const Properties& before, const Properties& after) {
          for (const auto& [property, value] : before) {
            const std::string name(vocabulary::PropertyName(property));
            const auto* english = std::get_if<std::string>(&value);
            if (english == nullptr) continue;
            const auto* shown = std::get_if<std::string>(&after.at(property));
            // A failed ASSERT leaves only this lambda: the walk goes on with the next widget.
            ASSERT_NE(shown, nullptr) << lang << " " << object << "." << name;
            const std::string where = lang + " " + object + "." + name + " \"" + *english + "\"";
            // An empty text of a translatable property takes the other branch and has to stay
            // empty.
            if (IsText(property) && !english->empty()) {
              ++texts;
              const auto entry = catalog->Find(*english);
              ASSERT_TRUE(entry) << where << " has no translation";
              EXPECT_EQ(*shown, *entry) << where;
            } else {
              EXPECT_EQ(*shown, *english) << where << " is no text to translate";
            }
          }
        });
    // Keeps the test from passing on a form that yielded hardly any texts.
    EXPECT_GE(texts, 20) << lang;
  }
  platform::UseCatalog(std::nullopt, "");
}

}  // namespace
