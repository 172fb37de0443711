#include "platform/refused_characters.h"

#include <algorithm>
#include <iterator>

#include "platform/translation.h"

namespace {

using platform::TranslatedLater;

struct Range {
  char32_t first, last;
  const char* kind;
};

constexpr const char* kControl = TranslatedLater("a control character");
constexpr const char* kZeroWidth = TranslatedLater("a zero-width character");
constexpr const char* kBidi = TranslatedLater("a bidirectional control");
constexpr const char* kInvisible = TranslatedLater("an invisible character");
constexpr const char* kBlank = TranslatedLater("a blank other than the space");
constexpr const char* kNoncharacter = TranslatedLater("a noncharacter");

// In order of code point. Besides the controls and the two separators these
// are Unicode's Default_Ignorable_Code_Point characters, which are drawn as
// nothing; the blanks that pass for a space (Unicode's space separators and
// the braille blank), which a reader types as one; and the noncharacters and
// the replacement character, which systems drop or put in place of what they
// could not read, so that a password holding one cannot be told from a
// damaged one.
constexpr Range kRefused[] = {
    {0x0000, 0x001F, kControl},
    {0x007F, 0x009F, kControl},    // DEL and C1, with NEXT LINE U+0085
    {0x00A0, 0x00A0, kBlank},      // no-break space
    {0x00AD, 0x00AD, kInvisible},  // soft hyphen
    {0x034F, 0x034F, kInvisible},  // combining grapheme joiner
    {0x061C, 0x061C, kBidi},       // Arabic letter mark
    {0x115F, 0x1160, kInvisible},  // Hangul fillers
    {0x1680, 0x1680, kBlank},      // Ogham space mark
    {0x17B4, 0x17B5, kInvisible},  // Khmer inherent vowels
    {0x180B, 0x180F, kInvisible},  // Mongolian variation selectors and vowel separator
    {0x2000, 0x200A, kBlank},      // en quad to hair space
    {0x200B, 0x200D, kZeroWidth},  // zero-width space, non-joiner, joiner
    {0x200E, 0x200F, kBidi},       // left-to-right and right-to-left marks
    {0x2028, 0x2028, TranslatedLater("a line separator")},
    {0x2029, 0x2029, TranslatedLater("a paragraph separator")},
    {0x202A, 0x202E, kBidi},       // embeddings, pop, overrides
    {0x202F, 0x202F, kBlank},      // narrow no-break space
    {0x205F, 0x205F, kBlank},      // medium mathematical space
    {0x2060, 0x2060, kZeroWidth},  // word joiner
    {0x2061, 0x2065, kInvisible},  // invisible operators
    {0x2066, 0x2069, kBidi},       // isolates
    {0x206A, 0x206F, kInvisible},  // deprecated shaping controls
    {0x2800, 0x2800, kBlank},      // braille pattern blank
    {0x3000, 0x3000, kBlank},      // ideographic space
    {0x3164, 0x3164, kInvisible},  // Hangul filler
    {0xFDD0, 0xFDEF, kNoncharacter},
    {0xFE00, 0xFE0F, kInvisible},  // variation selectors
    {0xFEFF, 0xFEFF, TranslatedLater("a byte order mark")},
    {0xFFA0, 0xFFA0, kInvisible},  // halfwidth Hangul filler
    {0xFFF0, 0xFFF8, kInvisible},
    {0xFFFD, 0xFFFD, TranslatedLater("the replacement character")},
    {0xFFFE, 0xFFFF, kNoncharacter},
    {0x1BCA0, 0x1BCA3, kInvisible},  // shorthand format controls
    {0x1D173, 0x1D17A, kInvisible},  // musical format controls
    // The last two code points of every plane are noncharacters.
    {0x1FFFE, 0x1FFFF, kNoncharacter},
    {0x2FFFE, 0x2FFFF, kNoncharacter},
    {0x3FFFE, 0x3FFFF, kNoncharacter},
    {0x4FFFE, 0x4FFFF, kNoncharacter},
    {0x5FFFE, 0x5FFFF, kNoncharacter},
    {0x6FFFE, 0x6FFFF, kNoncharacter},
    {0x7FFFE, 0x7FFFF, kNoncharacter},
    {0x8FFFE, 0x8FFFF, kNoncharacter},
    {0x9FFFE, 0x9FFFF, kNoncharacter},
    {0xAFFFE, 0xAFFFF, kNoncharacter},
    {0xBFFFE, 0xBFFFF, kNoncharacter},
    {0xCFFFE, 0xCFFFF, kNoncharacter},
    {0xDFFFE, 0xDFFFF, kNoncharacter},
    {0xE0000, 0xE0FFF, kInvisible},  // tags and variation selectors
    {0xEFFFE, 0xEFFFF, kNoncharacter},
    {0xFFFFE, 0xFFFFF, kNoncharacter},
    {0x10FFFE, 0x10FFFF, kNoncharacter},
};

constexpr bool Ordered() {
  for (auto r = std::begin(kRefused); r != std::end(kRefused); ++r)
    if (r->first > r->last || (r != std::begin(kRefused) && (r - 1)->last >= r->first))
      return false;
  return true;
}
static_assert(Ordered(), "the ranges must be ordered and apart for the search");

}  // namespace

const char* RefusedCharacterKind(char32_t c) {
  // Ordinary text is far above or between the ranges: one search.
  const auto r =
      std::upper_bound(std::begin(kRefused), std::end(kRefused), c,
                       [](char32_t value, const Range& range) { return value < range.first; });
  if (r == std::begin(kRefused)) return nullptr;
  const Range& range = *std::prev(r);
  return c <= range.last ? range.kind : nullptr;
}

bool IsLookAlikeBlank(char32_t c) {
  return RefusedCharacterKind(c) == kBlank;
}

bool MayHoldInTranslation(char32_t c) {
  return IsLookAlikeBlank(c) || c == 0x200C;
}
