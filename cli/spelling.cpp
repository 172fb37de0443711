#include "cli/spelling.h"

#include <algorithm>

#include "platform/translation.h"
#include "platform/utf8.h"
#include "platform/wipe.h"

namespace {

using platform::Format;
using platform::Translate;
using platform::TranslatedLater;

// The international spelling alphabet's words stay as they are in every
// language: that is what makes them understood across one.
constexpr const char* kCodeWords[26] = {
    "Alfa",    "Bravo", "Charlie", "Delta",  "Echo",     "Foxtrot", "Golf",   "Hotel",  "India",
    "Juliett", "Kilo",  "Lima",    "Mike",   "November", "Oscar",   "Papa",   "Quebec", "Romeo",
    "Sierra",  "Tango", "Uniform", "Victor", "Whiskey",  "X-ray",   "Yankee", "Zulu"};

struct NamedCharacter {
  char c;
  const char* name;
};

// TRANSLATORS: the names of characters as a password is read aloud or over
// the phone: the everyday name a listener knows, short, without quotes.
constexpr NamedCharacter kNames[] = {
    {'0', TranslatedLater("zero")},
    {'1', TranslatedLater("one")},
    {'2', TranslatedLater("two")},
    {'3', TranslatedLater("three")},
    {'4', TranslatedLater("four")},
    {'5', TranslatedLater("five")},
    {'6', TranslatedLater("six")},
    {'7', TranslatedLater("seven")},
    {'8', TranslatedLater("eight")},
    {'9', TranslatedLater("nine")},
    {' ', TranslatedLater("space")},
    {'!', TranslatedLater("exclamation mark")},
    {'"', TranslatedLater("double quote")},
    {'#', TranslatedLater("hash")},
    {'$', TranslatedLater("dollar sign")},
    {'%', TranslatedLater("percent sign")},
    {'&', TranslatedLater("ampersand")},
    {'\'', TranslatedLater("apostrophe")},
    {'(', TranslatedLater("left parenthesis")},
    {')', TranslatedLater("right parenthesis")},
    {'*', TranslatedLater("asterisk")},
    {'+', TranslatedLater("plus sign")},
    {',', TranslatedLater("comma")},
    {'-', TranslatedLater("hyphen")},
    {'.', TranslatedLater("dot")},
    {'/', TranslatedLater("slash")},
    {':', TranslatedLater("colon")},
    {';', TranslatedLater("semicolon")},
    {'<', TranslatedLater("less-than sign")},
    {'=', TranslatedLater("equals sign")},
    {'>', TranslatedLater("greater-than sign")},
    {'?', TranslatedLater("question mark")},
    {'@', TranslatedLater("at sign")},
    {'[', TranslatedLater("left square bracket")},
    {'\\', TranslatedLater("backslash")},
    {']', TranslatedLater("right square bracket")},
    {'^', TranslatedLater("caret")},
    {'_', TranslatedLater("underscore")},
    {'`', TranslatedLater("backtick")},
    {'{', TranslatedLater("left curly bracket")},
    {'|', TranslatedLater("vertical bar")},
    {'}', TranslatedLater("right curly bracket")},
    {'~', TranslatedLater("tilde")},
};

// "U+1F511" at the longest.
constexpr size_t kLongestCodePoint = 7;

}  // namespace

Speller::Speller() {
  for (int i = 0; i < 26; ++i) {
    std::string lower = kCodeWords[i];
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    // TRANSLATORS: %1 is the word of the international spelling alphabet
    // for a capital letter ("Alfa"), which stays in English.
    names_['A' + i] = Format(Translate("capital %1"), {kCodeWords[i]});
    // TRANSLATORS: %1 is the word of the international spelling alphabet
    // for a small letter ("alfa"), which stays in English.
    names_['a' + i] = Format(Translate("lowercase %1"), {lower});
  }
  for (const NamedCharacter& n : kNames)
    names_[static_cast<unsigned char>(n.c)] = Translate(n.name);
  longestName_ = kLongestCodePoint;
  for (const std::string& name : names_) longestName_ = std::max(longestName_, name.size());
}

void Speller::Spell(std::string_view password, std::string& spelling) const {
  spelling.clear();
  std::u32string characters = platform::DecodeUtf8(password);
  for (const char32_t c : characters) {
    if (!spelling.empty()) spelling += kJoiner;
    if (c < names_.size() && !names_[c].empty()) {
      spelling += names_[c];
    } else {
      platform::AppendCodePoint(spelling, c);
    }
  }
  platform::Wipe(characters.data(), characters.size() * sizeof(char32_t));
}
