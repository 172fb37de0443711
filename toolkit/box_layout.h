#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A vertical box layout as a form description gives it: items stacked top to
// bottom inside the margins, `spacing` apart, each as wide as the room. An
// item with a fixed height keeps it; the rest share what is left equally
// (the first ones taking a pixel more when it does not divide).
struct BoxLayoutItem {
  std::optional<int32_t> fixedHeight;
};

struct BoxMargins {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct BoxRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const BoxRect&) const = default;
};

std::vector<BoxRect> LayOutVertically(int32_t width, int32_t height, BoxMargins margins,
                                      int32_t spacing, const std::vector<BoxLayoutItem>& items);
