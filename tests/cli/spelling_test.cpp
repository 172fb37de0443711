#include "cli/spelling.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(SpellerTest, SpellsEachCharacterByItsName) {
  struct Case {
    std::string password, spelling;
  };
  const Case kCases[] = {
      {"aZ9!", "lowercase alfa, capital Zulu, nine, exclamation mark"},
      {"Xx-.", "capital X-ray, lowercase x-ray, hyphen, dot"},
      {"0 ,", "zero, space, comma"},
      {"\"'\\`", "double quote, apostrophe, backslash, backtick"},
      {"$@&#+%;=",
       "dollar sign, at sign, ampersand, hash, plus sign, percent sign, semicolon, "
       "equals sign"},
      // Outside ASCII by code point, a character of four bytes as one.
      {"\xC3\xA9\xF0\x9F\x94\x91j", "U+00E9, U+1F511, lowercase juliett"},
      {"", ""},
  };
  const Speller speller;
  for (const Case& c : kCases) {
    std::string spelling = "left over";
    speller.Spell(c.password, spelling);
    EXPECT_EQ(spelling, c.spelling) << c.password;
  }
}

// Every printable character of ASCII spelled: a listener can tell each from
// every other, the names split where ", " stands, and the spelling stays
// within the room reserved for it, so that it never moves in memory.
TEST(SpellerTest, EveryAsciiCharacterHasANameOfItsOwn) {
  std::string ascii;
  for (char c = ' '; c <= '~'; ++c) ascii += c;
  const Speller speller;
  std::string spelling;
  spelling.reserve(speller.Longest(ascii.size()));
  const size_t capacity = spelling.capacity();
  speller.Spell(ascii, spelling);
  EXPECT_EQ(spelling.capacity(), capacity);
  std::set<std::string> names;
  for (size_t start = 0, end;; start = end + 2) {
    end = spelling.find(", ", start);
    names.insert(spelling.substr(start, end - start));
    if (end == std::string::npos) break;
  }
  EXPECT_EQ(names.size(), ascii.size());
  EXPECT_EQ(names.count(""), 0u);
}

}  // namespace
