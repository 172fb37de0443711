#include "cli/composed_form.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "cli/composed_form_table.h"
#include "platform/utf8.h"

namespace {

template <typename Range>
const Range* Find(std::span<const Range> table, char32_t c) {
  const auto at = std::upper_bound(table.begin(), table.end(), c,
                                   [](char32_t value, const Range& r) { return value < r.first; });
  if (at == table.begin() || (at - 1)->last < c) return nullptr;
  return &*(at - 1);
}

uint8_t CombiningClass(char32_t c) {
  const CombiningClassRange* range = Find<CombiningClassRange>(kCombiningClasses, c);
  return range ? range->combiningClass : 0;
}

}  // namespace

char32_t FirstUnsureOfComposedForm(std::string_view text) {
  // ASCII is never changed by normalization nor joins with what is before it.
  if (std::all_of(text.begin(), text.end(), [](char b) { return b >= 0; })) return 0;
  // A mark at the start would sort among the marks of the text before it.
  uint8_t last = UINT8_MAX;
  for (const char32_t c : platform::DecodeUtf8(text)) {
    const uint8_t combining = CombiningClass(c);
    if (Find<CodePointRange>(kMayChangeInComposedForm, c) || (combining != 0 && last > combining))
      return c;
    last = combining;
  }
  return 0;
}
