#pragma once

#include <cstdint>

// Where a control placed by hand goes in a mirrored window: the left edge
// that puts it as far from the right edge of its parent's client area as
// the form puts it from the left.
constexpr int32_t MirroredLeft(int32_t clientWidth, int32_t left, int32_t width) {
  return clientWidth - left - width;
}
