/*
 * Checks how single code points are sorted into usable ones and refused ones. One table pairs each
 * code point with the wording expected for its kind, and the loop puts every row through three
 * functions. The two yes-or-no answers are derived from the same row as the wording, so a range
 * moved in one function but not in the others fails here.
 */
#include "platform/refused_characters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string CodePoint(char32_t c) {
  char text[16];
  // Four digits are a minimum, so 0x9 prints as U+0009 and 0x10FFFF as U+10FFFF, well inside the
  // 16 bytes.
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// Each kind at its edges, and the characters just outside that stay usable.
TEST(RefusedCharacterTest, NamesEachKindAndStopsAtItsEdges) {
  struct Case {
    char32_t c;
    const char* kind;  // nullptr: a password may hold it
  };
  // Rows share these pointers, so the loop can tell a blank row by comparing addresses.
  const char* const control = "a control character";
  const char* const zeroWidth = "a zero-width character";
  const char* const bidi = "a bidirectional control";
  const char* const invisible = "an invisible character";
  const char* const blank = "a blank other than the space";
  const char* const noncharacter = "a noncharacter";
  // Neighbouring rows pin a border from both sides: 0x200A is still a blank, 0x200B already
  // zero-width, and 0x1FFFD is usable just before the noncharacters 0x1FFFE and 0x1FFFF.
  const Case kCases[] = {
      {0x0000, control},
      {0x0009, control},
      {0x001F, control},
      {0x0020, nullptr},  // space
      {0x007E, nullptr},
      {0x007F, control},
      {0x0085, control},
      {0x009F, control},
      {0x00A0, blank},  // no-break space: taken for a space
      {0x00A1, nullptr},
      {0x00AD, invisible},
      {0x00E9, nullptr},
      {0x05D0, nullptr},  // Hebrew alef: right-to-left, but a letter
      {0x061B, nullptr},
      {0x061C, bidi},
      {0x1680, blank},
      {0x1FFF, nullptr},
      {0x2000, blank},
      {0x200A, blank},  // hair space
      {0x200B, zeroWidth},
      {0x200D, zeroWidth},
      {0x200E, bidi},
      {0x200F, bidi},
      {0x2027, nullptr},
      {0x2028, "a line separator"},
      {0x2029, "a paragraph separator"},
      {0x202A, bidi},
      {0x202E, bidi},
      {0x202F, blank},
      {0x2030, nullptr},
      {0x205F, blank},
      {0x2060, zeroWidth},
      {0x2064, invisible},
      {0x2066, bidi},
      {0x2069, bidi},
      {0x206F, invisible},
      {0x2070, nullptr},
      {0x27FF, nullptr},
      {0x2800, blank},  // braille pattern blank
      {0x2801, nullptr},
      {0x3000, blank},
      {0x3001, nullptr},
      {0xFDCF, nullptr},
      {0xFDD0, noncharacter},
      {0xFDEF, noncharacter},
      {0xFDF0, nullptr},
      {0xFE0F, invisible},
      {0xFE10, nullptr},
      {0xFEFE, nullptr},
      {0xFEFF, "a byte order mark"},
      {0xFFFC, nullptr},
      {0xFFFD, "the replacement character"},
      {0xFFFE, noncharacter},
      {0xFFFF, noncharacter},
      {0x1F600, nullptr},
      {0x1FFFD, nullptr},
      {0x1FFFE, noncharacter},
      {0x1FFFF, noncharacter},
      {0x20000, nullptr},
      {0x5FFFE, noncharacter},
      {0xDFFFF, noncharacter},
      {0xE0001, invisible},
      {0xE0FFF, invisible},
      {0xE1000, nullptr},
      {0xEFFFE, noncharacter},
      {0xFFFFF, noncharacter},
      {0x10FFFD, nullptr},
      {0x10FFFE, noncharacter},
      {0x10FFFF, noncharacter},
  };
  for (const Case& c : kCases) {
    const char* kind = RefusedCharacterKind(c.c);
    // Compared as text, not by address. Null becomes "usable" first because a std::string can't be
    // built from a null pointer.
    EXPECT_EQ(std::string(kind ? kind : "usable"), std::string(c.kind ? c.kind : "usable"))
        << CodePoint(c.c);
    EXPECT_EQ(IsRefusedCharacter(c.c), c.kind != nullptr) << CodePoint(c.c);
    // The ordinary space expects false here: its row holds nullptr, not the blank kind.
    EXPECT_EQ(IsLookAlikeBlank(c.c), c.kind == blank) << CodePoint(c.c);
  }
}

}  // namespace
