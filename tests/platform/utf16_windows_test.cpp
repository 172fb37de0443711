/*
 * Checks the conversion between UTF-8 and wide strings in both directions: well-formed text must
 * come through each way unchanged, and ill-formed text must give no result at all, not a partly
 * converted string.
 */
#include "platform/utf16_windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Utf16Test, ConvertsBothWaysAndRefusesBrokenText) {
  struct Case {
    const char* name;
    std::optional<std::string> utf8;
    std::optional<std::wstring> utf16;
  };
  const Case kCases[] = {
      {"empty", "", L""},
      {"ASCII", "--chars", L"--chars"},
      {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", L"\u00E9\u20AC"},
      {"a surrogate pair", "\xF0\x9F\x94\x91", L"\U0001F511"},
      {"an embedded NUL", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(platform::Utf8ToUtf16(*c.utf8), c.utf16) << c.name;
    EXPECT_EQ(platform::Utf16ToUtf8(*c.utf16), c.utf8) << c.name;
  }
  // What main would otherwise pass on as U+FFFD.
  const struct {
    const char* name;
    std::wstring text;
  } kBroken[] = {
      {"a lone high surrogate", std::wstring(1, wchar_t{0xD83D})},
      {"a lone low surrogate", std::wstring(1, wchar_t{0xDD11})},
      {"a pair the wrong way round", std::wstring{L'a', wchar_t{0xDD11}, wchar_t{0xD83D}}},
  };
  for (const auto& c : kBroken) EXPECT_EQ(platform::Utf16ToUtf8(c.text), std::nullopt) << c.name;
  // In order: a byte that occurs nowhere in UTF-8, a lead byte without its continuation, the
  // surrogate U+D800 in three bytes, and '/' in an overlong two-byte form.
  for (const char* bad : {"ok\xFF", "\xC3", "\xED\xA0\x80", "\xC0\xAF"})
    EXPECT_EQ(platform::Utf8ToUtf16(bad), std::nullopt) << bad;
}

}  // namespace
