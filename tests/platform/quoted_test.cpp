#include "platform/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Quoted;

TEST(QuotedTest, ShowsWhatTheTerminalWouldObeyAsEscapes) {
  struct Case {
    std::string argument, shown;
  };
  const Case kCases[] = {
      {"", "''"},
      {"--colour=12", "'--colour=12'"},
      // Text in any script stays as it is.
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x91", "'\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x91'"},
      {"a\\nb", "'a\\\\nb'"},
      {"1\n2", "'1\\n2'"},
      {"\t\r", "'\\t\\r'"},
      {std::string("a\0b", 3), "'a\\x00b'"},
      {"\x1B[31mRED", "'\\x1b[31mRED'"},
      {"--\x1B]0;title\a", "'--\\x1b]0;title\\x07'"},
      {"\x7F", "'\\x7f'"},
      // C1 controls, one of them the single-byte CSI.
      {"\xC2\x85\xC2\x9B", "'\\u0085\\u009b'"},
      {"a\xE2\x80\xA8"
       "b\xE2\x80\xA9",
       "'a\\u2028b\\u2029'"},
      // Marks that reorder the text around them on screen.
      {"\xE2\x80\xAE"
       "abc\xE2\x81\xA6\xE2\x80\x8F",
       "'\\u202eabc\\u2066\\u200f'"},
      // Bytes that are not UTF-8, one escape each: a lone and a cut-off
      // sequence, an overlong form, a surrogate, past U+10FFFF.
      {"a\xFF", "'a\\xff'"},
      {"\xC3", "'\\xc3'"},
      {"\xE2\x82"
       "x",
       "'\\xe2\\x82x'"},
      {"\xC0\xAF", "'\\xc0\\xaf'"},
      {"\xED\xA0\x80", "'\\xed\\xa0\\x80'"},
      {"\xF4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},
      {"\x80\xC3\xA9", "'\\x80\xC3\xA9'"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Quoted(c.argument), c.shown) << c.shown;
}

// A hostile text may be long: what is shown is bounded, and never ends in
// part of a character.
TEST(QuotedTest, CutsLongTextOnACharacterBoundary) {
  struct Case {
    std::string text;
    std::size_t maxBytes;
    std::string shown;
  };
  const Case kCases[] = {
      {"abc", 3, "'abc'"},
      {"abcd", 3, "'abc...'"},
      {"", 0, "''"},
      {"a", 0, "'...'"},
      // A two-byte character that would not fit whole is left out whole.
      {"ab\xC3\xA9", 3, "'ab...'"},
      {"ab\xC3\xA9", 4, "'ab\xC3\xA9'"},
      {"a\xE2\x80\xAE"
       "b",
       2, "'a...'"},
      // Escapes count the bytes they stand for, not their own length.
      {"\n\n", 2, "'\\n\\n'"},
  };
  for (const Case& c : kCases) EXPECT_EQ(platform::Quoted(c.text, c.maxBytes), c.shown) << c.shown;
  EXPECT_EQ(platform::Escaped("a\nb", 2), "a\\n...");
}

}  // namespace
