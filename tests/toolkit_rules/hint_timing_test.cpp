#include "toolkit/hint_timing.h"

#include <gtest/gtest.h>

TEST(HintTiming, GrowsWithTheCharactersSeen) {
  struct Case {
    const char* text;
    int ms;
  };
  const Case kCases[] = {
      {"", kHintBaseMs},
      {"abc", kHintBaseMs + 3 * kHintPerCharacterMs},
      // Two characters, five bytes: characters count, not bytes.
      {"\xC3\xA9\xE2\x82\xAC", kHintBaseMs + 2 * kHintPerCharacterMs},
      // Beyond the 16-bit plane: one character, though UTF-16 needs two units.
      {"\xF0\x9F\x94\x92", kHintBaseMs + kHintPerCharacterMs},
  };
  for (const Case& c : kCases) EXPECT_EQ(HintDisplayTime(c.text), c.ms) << c.text;
}
