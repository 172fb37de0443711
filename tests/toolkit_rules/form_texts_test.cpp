#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/catalog_store.h"
#include "platform/message_catalog.h"
#include "platform/translation.h"
#include "toolkit/form_description.h"
#include "toolkit/form_texts.h"

namespace {

using form_description::FormDescription;
using form_description::Properties;
using form_description::Widget;

FormDescription ReadWindowForm() {
  std::ifstream file(PG_WINDOW_FORM, std::ios::binary);
  std::stringstream xml;
  xml << file.rdbuf();
  return form_description::Read(xml.str());
}

// Calls `visit` with each widget's and action's name and properties, the
// translated form's beside the original's (both read from the same file).
void ForEachProperties(
    const FormDescription& original, const FormDescription& translated,
    const std::function<void(const std::string&, const Properties&, const Properties&)>& visit) {
  std::function<void(const Widget&, const Widget&)> walk = [&](const Widget& a, const Widget& b) {
    visit(a.name, a.properties, b.properties);
    for (size_t i = 0; i < a.children.size(); ++i) walk(a.children[i], b.children[i]);
    for (size_t l = 0; l < a.layouts.size(); ++l)
      for (size_t i = 0; i < a.layouts[l].items.size(); ++i)
        walk(a.layouts[l].items[i], b.layouts[l].items[i]);
  };
  walk(original.root, translated.root);
  for (size_t i = 0; i < original.actions.size(); ++i)
    visit(original.actions[i].name, original.actions[i].properties,
          translated.actions[i].properties);
}

// Every catalog translates every text of the window, and no other text of
// the form changes: names, enumerations and pictures' paths stay.
TEST(FormTexts, EveryLanguageTranslatesEveryTextAndNothingElse) {
  const FormDescription original = ReadWindowForm();
  std::stringstream languages(PG_LANGUAGES);
  for (std::string lang; std::getline(languages, lang, ',');) {
    const auto bytes = platform::ReadCatalogFile(platform::CatalogPath(PG_BUILD_PREFIX, lang));
    ASSERT_TRUE(bytes) << lang;
    auto catalog = platform::MessageCatalog::Parse(*bytes);
    ASSERT_TRUE(catalog) << lang;
    platform::UseCatalog(std::move(catalog), lang);
    FormDescription translated = ReadWindowForm();
    TranslateFormTexts(translated);
    int texts = 0;
    ForEachProperties(
        original, translated,
        [&](const std::string& object, const Properties& before, const Properties& after) {
          for (const auto& [name, value] : before) {
            const auto* english = std::get_if<std::string>(&value);
            const auto* shown = std::get_if<std::string>(&after.at(name));
            if (IsTranslatableProperty(name) && english != nullptr && !english->empty()) {
              ++texts;
              ASSERT_NE(shown, nullptr) << lang << " " << object << "." << name;
              EXPECT_EQ(*shown, platform::Translate(*english))
                  << lang << " " << object << "." << name;
            } else if (english != nullptr) {
              EXPECT_TRUE(shown != nullptr && *shown == *english)
                  << lang << " " << object << "." << name;
            }
          }
        });
    EXPECT_GE(texts, 20) << lang;
    // Each of those texts has its own entry: none falls back to English.
    platform::UseCatalog(std::nullopt, "");
    const auto again = platform::MessageCatalog::Parse(*bytes);
    ForEachProperties(
        original, translated,
        [&](const std::string& object, const Properties& before, const Properties&) {
          for (const auto& [name, value] : before) {
            const auto* english = std::get_if<std::string>(&value);
            if (IsTranslatableProperty(name) && english != nullptr && !english->empty()) {
              EXPECT_TRUE(again->Find(*english)) << lang << " has no translation of " << object
                                                 << "." << name << " \"" << *english << "\"";
            }
          }
        });
  }
  platform::UseCatalog(std::nullopt, "");
}

}  // namespace
