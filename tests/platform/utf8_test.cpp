/*
 * Runs the decoder, the encoder and the UTF-16 conversions over tables of boundary cases. Decoding
 * drops ill-formed bytes and keeps what stands around them; encoding is compared byte for byte and
 * then decoded again. Going from UTF-16, a lone surrogate becomes U+FFFD, or its own three bytes
 * in the variant that keeps it. The validity checks are held against the same tables.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::AppendUtf8;
using platform::DecodeUtf8;

// IsValidUtf8 must agree with the decoder: text is valid exactly when
// nothing of it is skipped.
TEST(Utf8Test, DecodeKeepsWellFormedCharactersAndSkipsIllFormedBytes) {
  struct Case {
    const char* name;
    std::string text;
    std::u32string want;
    bool valid;
  };
  // Some literals are split because a hex escape takes every hex digit that follows: "\xBF" and
  // "b" in one literal would be read as a single escape.
  const Case kCases[] = {
      {"ascii", "aZ9$", U"aZ9$", true},
      {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x91", U"\u00E9\u20AC\U0001F511",
       true},
      {"range ends", "\xC2\x80\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
       U"\u0080\u07FF\uFFFF\U0010FFFF", true},
      {"overlong two bytes",
       "a\xC0\x80\xC1\xBF"
       "b",
       U"ab", false},
      {"overlong three bytes",
       "a\xE0\x80\x80\xE0\x9F\xBF"
       "b",
       U"ab", false},
      {"overlong four bytes",
       "a\xF0\x80\x80\x80\xF0\x8F\xBF\xBF"
       "b",
       U"ab", false},
      {"surrogates",
       "a\xED\xA0\x80\xED\xBF\xBF"
       "b",
       U"ab", false},
      {"above U+10FFFF",
       "a\xF4\x90\x80\x80\xF5\x80\x80\x80\xFF"
       "b",
       U"ab", false},
      {"stray continuation",
       "\x80"
       "a\xBF",
       U"a", false},
      {"cut off at the end", "a\xE2\x82", U"a", false},
      {"cut off before a character",
       "\xE2\x82"
       "a\xF0\x9F\x94\xC3\xA9",
       U"a\u00E9", false},
      {"empty", "", U"", true},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DecodeUtf8(c.text), c.want) << c.name;
    EXPECT_EQ(platform::IsValidUtf8(c.text), c.valid) << c.name;
  }
}

TEST(Utf8Test, EncodeGivesTheShortestForm) {
  struct Case {
    char32_t codePoint;
    std::string want;
  };
  // Both sides of each length limit: U+07FF is the last code point of two bytes, DF BF, and U+0800
  // the first of three, E0 A0 80.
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
    EXPECT_EQ(text, c.want) << "U+" << std::hex << static_cast<uint32_t>(c.codePoint);
    // The decoder skips overlong forms, so getting exactly one character back also shows that the
    // encoder's bytes are well-formed.
    EXPECT_EQ(DecodeUtf8(text), std::u32string(1, c.codePoint));
  }
}

TEST(Utf8Test, Utf16RoundTripsAndMarksLoneSurrogates) {
  struct Case {
    const char* name;
    std::u16string utf16;
    std::string utf8;
    // With the lone surrogates kept; empty: as utf8.
    std::string kept;
  };
  // A pair is worked out from the code point less 0x10000: U+1F511 leaves 0xF511, whose upper ten
  // bits 0x3D give D83D and whose lower ten bits 0x111 give DD11.
  const Case kCases[] = {
      {"ascii and accents", u"Qu\u00E9", "Qu\xC3\xA9", ""},
      {"last before surrogates and first after", u"\uD7FF\uE000", "\xED\x9F\xBF\xEE\x80\x80", ""},
      {"surrogate pair", u"\U0001F511", "\xF0\x9F\x94\x91", ""},
      {"highest code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF", ""},
      {"lone high surrogate before a letter",
       {0xD800, u'a'},
       "\xEF\xBF\xBD"
       "a",
       "\xED\xA0\x80"
       "a"},
      {"lone high surrogate at the end", {u'a', 0xDBFF}, "a\xEF\xBF\xBD", "a\xED\xAF\xBF"},
      {"lone low surrogate",
       {0xDC00, 0xD800},
       "\xEF\xBF\xBD\xEF\xBF\xBD",
       "\xED\xB0\x80\xED\xA0\x80"},
      {"pair after a lone low surrogate",
       {0xDFFF, 0xD83D, 0xDD11},
       "\xEF\xBF\xBD\xF0\x9F\x94\x91",
       "\xED\xBF\xBF\xF0\x9F\x94\x91"},
      {"empty", u"", "", ""},
  };
  // Tells the ill-formed cases from the others below, so no case may hold a genuine U+FFFD in its
  // UTF-16.
  const std::string replacement = "\xEF\xBF\xBD";
  for (const Case& c : kCases) {
    EXPECT_EQ(platform::Utf16ToUtf8(c.utf16), c.utf8) << c.name;
    EXPECT_EQ(platform::Utf16ToUtf8KeepingLoneSurrogates(c.utf16), c.kept.empty() ? c.utf8 : c.kept)
        << c.name;
    // Without U+FFFD the text was well-formed UTF-16 and goes back to it.
    const bool wellFormed = c.utf8.find(replacement) == std::string::npos;
    EXPECT_EQ(platform::IsValidUtf16(c.utf16), wellFormed) << c.name;
    // What is kept is never taken for text.
    EXPECT_EQ(platform::IsValidUtf8(platform::Utf16ToUtf8KeepingLoneSurrogates(c.utf16)),
              wellFormed)
        << c.name;
    // The way back is checked for well-formed text only, as U+FFFD does not tell which surrogate
    // it replaced.
    if (wellFormed) {
      EXPECT_TRUE(platform::Utf8ToUtf16(c.utf8) == c.utf16) << c.name;
    }
  }
}

}  // namespace
