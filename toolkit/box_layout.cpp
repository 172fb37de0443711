#include "toolkit/box_layout.h"

#include <algorithm>
#include <limits>

namespace {

// Sums run in 64 bits: however large the numbers a description gives, and
// however many items, nothing overflows; a place past what 32 bits hold is
// pinned to their end.
int32_t Pinned(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::vector<BoxRect> LayOutVertically(int32_t width, int32_t height, BoxMargins margins,
                                      int32_t spacing, const std::vector<BoxLayoutItem>& items) {
  std::vector<BoxRect> rects;
  if (items.empty()) return rects;
  const int64_t innerWidth = std::max<int64_t>(0, int64_t{width} - margins.left - margins.right);
  int64_t free = int64_t{height} - margins.top - margins.bottom -
                 int64_t{spacing} * static_cast<int64_t>(items.size() - 1);
  int64_t stretching = 0;
  for (const BoxLayoutItem& item : items) {
    if (item.fixedHeight)
      free -= *item.fixedHeight;
    else
      ++stretching;
  }
  free = std::max<int64_t>(0, free);
  int64_t y = margins.top;
  int64_t stretched = 0;
  for (const BoxLayoutItem& item : items) {
    int64_t itemHeight = 0;
    if (item.fixedHeight) {
      itemHeight = *item.fixedHeight;
    } else {
      itemHeight = free / stretching + (stretched < free % stretching ? 1 : 0);
      ++stretched;
    }
    rects.push_back({margins.left, Pinned(y), Pinned(innerWidth), Pinned(itemHeight)});
    y += itemHeight + spacing;
  }
  return rects;
}
