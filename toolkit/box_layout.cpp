#include "toolkit/box_layout.h"

#include <algorithm>

std::vector<BoxRect> LayOutVertically(int32_t width, int32_t height, BoxMargins margins,
                                      int32_t spacing, const std::vector<BoxLayoutItem>& items) {
  std::vector<BoxRect> rects;
  if (items.empty()) return rects;
  const int32_t innerWidth = std::max(0, width - margins.left - margins.right);
  int32_t free =
      height - margins.top - margins.bottom - spacing * static_cast<int32_t>(items.size() - 1);
  int32_t stretching = 0;
  for (const BoxLayoutItem& item : items) {
    if (item.fixedHeight)
      free -= *item.fixedHeight;
    else
      ++stretching;
  }
  free = std::max(0, free);
  int32_t y = margins.top;
  int32_t stretched = 0;
  for (const BoxLayoutItem& item : items) {
    int32_t itemHeight = 0;
    if (item.fixedHeight) {
      itemHeight = *item.fixedHeight;
    } else {
      itemHeight = free / stretching + (stretched < free % stretching ? 1 : 0);
      ++stretched;
    }
    rects.push_back({margins.left, y, innerWidth, itemHeight});
    y += itemHeight + spacing;
  }
  return rects;
}
