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

// In order of code point. Besides the controls and the two separators these
// are Unicode's Default_Ignorable_Code_Point characters, which are drawn as
// nothing.
constexpr Range kRefused[] = {
    {0x0000, 0x001F, kControl},
    {0x007F, 0x009F, kControl},    // DEL and C1, with NEXT LINE U+0085
    {0x00AD, 0x00AD, kInvisible},  // soft hyphen
    {0x034F, 0x034F, kInvisible},  // combining grapheme joiner
    {0x061C, 0x061C, kBidi},       // Arabic letter mark
    {0x115F, 0x1160, kInvisible},  // Hangul fillers
    {0x17B4, 0x17B5, kInvisible},  // Khmer inherent vowels
    {0x180B, 0x180F, kInvisible},  // Mongolian variation selectors and vowel separator
    {0x200B, 0x200D, kZeroWidth},  // zero-width space, non-joiner, joiner
    {0x200E, 0x200F, kBidi},       // left-to-right and right-to-left marks
    {0x2028, 0x2028, TranslatedLater("a line separator")},
    {0x2029, 0x2029, TranslatedLater("a paragraph separator")},
    {0x202A, 0x202E, kBidi},       // embeddings, pop, overrides
    {0x2060, 0x2060, kZeroWidth},  // word joiner
    {0x2061, 0x2065, kInvisible},  // invisible operators
    {0x2066, 0x2069, kBidi},       // isolates
    {0x206A, 0x206F, kInvisible},  // deprecated shaping controls
    {0x3164, 0x3164, kInvisible},  // Hangul filler
    {0xFE00, 0xFE0F, kInvisible},  // variation selectors
    {0xFEFF, 0xFEFF, TranslatedLater("a byte order mark")},
    {0xFFA0, 0xFFA0, kInvisible},  // halfwidth Hangul filler
    {0xFFF0, 0xFFF8, kInvisible},
    {0x1BCA0, 0x1BCA3, kInvisible},  // shorthand format controls
    {0x1D173, 0x1D17A, kInvisible},  // musical format controls
    {0xE0000, 0xE0FFF, kInvisible},  // tags and variation selectors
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
