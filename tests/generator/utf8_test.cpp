/*
 * Tests UTF-8 conversion in both directions. Decoding is fed well-formed and damaged byte strings
 * and must drop only the damaged bytes; encoding is tried where the byte count changes, and its
 * output is decoded again.
 */
#include "generator/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Test, DecodeKeepsWellFormedCharactersAndSkipsIllFormedBytes) {
  struct Case {
    const char* name;
    std::string text;
    std::u32string want;
  };
  // Literals are split before "b", and after "\x80", because a hex escape swallows every hex digit
  // that follows. In the row cut off before a character, the unfinished E2 82 and F0 9F 94 vanish,
  // yet the "a" and the C3 A9 right behind them survive.
  const Case kCases[] = {
      {"ascii", "aZ9$", U"aZ9$"},
      {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x91", U"\u00E9\u20AC\U0001F511"},
      {"range ends", "\xC2\x80\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
       U"\u0080\u07FF\uFFFF\U0010FFFF"},
      {"overlong two bytes",
       "a\xC0\x80\xC1\xBF"
       "b",
       U"ab"},
      {"overlong three bytes",
       "a\xE0\x80\x80\xE0\x9F\xBF"
       "b",
       U"ab"},
      {"overlong four bytes",
       "a\xF0\x80\x80\x80\xF0\x8F\xBF\xBF"
       "b",
       U"ab"},
      {"surrogates",
       "a\xED\xA0\x80\xED\xBF\xBF"
       "b",
       U"ab"},
      {"above U+10FFFF",
       "a\xF4\x90\x80\x80\xF5\x80\x80\x80\xFF"
       "b",
       U"ab"},
      {"stray continuation",
       "\x80"
       "a\xBF",
       U"a"},
      {"cut off at the end", "a\xE2\x82", U"a"},
      {"cut off before a character",
       "\xE2\x82"
       "a\xF0\x9F\x94\xC3\xA9",
       U"a\u00E9"},
      {"empty", "", U""},
  };
  for (const Case& c : kCases) EXPECT_EQ(DecodeUtf8(c.text), c.want) << c.name;
}

TEST(Utf8Test, EncodeGivesTheShortestForm) {
  struct Case {
    char32_t codePoint;
    std::string want;
  };
  // Each length is tried at its ends: 0x7FF still fits two bytes, 0x800 needs three.
  const Case kCases[] = {
      {U'a', "a"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0xE9, "\xC3\xA9"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const Case& c : kCases) {
    std::string text;
    AppendUtf8(text, c.codePoint);
    // Without the cast, C++20 rejects streaming a char32_t to a narrow stream.
    EXPECT_EQ(text, c.want) << "U+" << std::hex << static_cast<uint32_t>(c.codePoint);
    EXPECT_EQ(DecodeUtf8(text), std::u32string(1, c.codePoint));
  }
}

}  // namespace
