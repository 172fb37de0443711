/*
 * Turns a root widget's border and position properties into a WindowFrame, and computes where a
 * framed window stands when it is centred on an area. Both are calculations on their arguments
 * alone: they call no window function and keep nothing between calls.
 */
#include "toolkit/window_frame.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "toolkit/vocabulary.h"

namespace fd = form_description;
using vocabulary::Prop;

WindowFrame WindowFrameOf(const fd::Widget& root) {
  WindowFrame frame;
  // The reader admits only the values the vocabulary lists.
  if (const auto style = fd::Get<std::string>(root.properties, Prop::BorderStyle))
    frame.sizeable = *style != "bsSingle";
  if (const auto position = fd::Get<std::string>(root.properties, Prop::Position))
    frame.centred = *position == "poScreenCenter";
  if (const auto icons = fd::Get<std::string>(root.properties, Prop::BorderIcons)) {
    // A property that is present replaces the default of three icons: all start from false and
    // only a listed item turns its own back on.
    frame.systemMenu = frame.minimize = frame.maximize = false;
    for (const std::string_view item : vocabulary::SetItems(*icons)) {
      frame.systemMenu |= item == "biSystemMenu";
      frame.minimize |= item == "biMinimize";
      frame.maximize |= item == "biMaximize";
    }
  }
  return frame;
}

namespace {

int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

ScreenPoint CentredTopLeft(const fd::Rect& area, fd::Size size, FrameMargins frame) {
  const auto fits = [&area](int32_t margin) {
    return margin >= 0 && margin <= area.width && margin <= area.height;
  };
  // One unusable margin drops all four, as a partial frame would shift the window off centre.
  if (!fits(frame.left) || !fits(frame.top) || !fits(frame.right) || !fits(frame.bottom))
    frame = FrameMargins{};
  // An 800 by 600 window with margins 8, 31, 8, 8 measures 816 by 639; on a 1920 by 1040 area at
  // 0, 0 its corner goes to 552, 200.
  const int64_t outerWidth = int64_t{size.width} + frame.left + frame.right;
  const int64_t outerHeight = int64_t{size.height} + frame.top + frame.bottom;
  // The frame's corner is placed; the window sits inside it.
  return ScreenPoint{Clamped(area.x + (area.width - outerWidth) / 2),
                     Clamped(area.y + (area.height - outerHeight) / 2)};
}
