/*
 * Computes the top-left corner in 64-bit arithmetic and clamps the result back to int.
 */
#include "toolkit/qt/centring.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

int ToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

QPoint CentredTopLeft(const QRect& area, QSize size, QMargins frame) {
  const auto fits = [&area](int margin) {
    return margin >= 0 && margin <= area.width() && margin <= area.height();
  };
  // One unusable margin discards all four, and the bare window is centred instead.
  if (!fits(frame.left()) || !fits(frame.top()) || !fits(frame.right()) || !fits(frame.bottom()))
    frame = QMargins();
  // Area 1000x800 at the origin, size 400x300, margins 10, 30, 10, 10: the outer size is 420x340,
  // the corner (290, 230).
  const int64_t outerWidth = int64_t{size.width()} + frame.left() + frame.right();
  const int64_t outerHeight = int64_t{size.height()} + frame.top() + frame.bottom();
  // The frame's corner is placed; the window sits inside it.
  return QPoint(ToInt(area.x() + (area.width() - outerWidth) / 2),
                ToInt(area.y() + (area.height() - outerHeight) / 2));
}
