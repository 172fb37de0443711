#pragma once

#include <cstdint>

#include "toolkit/form_description.h"

// How a form's window is framed and where it first stands, as the
// description's root says (BorderStyle, BorderIcons, Position), with the
// defaults of a form that says nothing: a frame the user can resize, with
// all three icons, placed where the system puts new windows.
struct WindowFrame {
  bool sizeable = true;    // bsSizeable; bsSingle keeps the size as built
  bool systemMenu = true;  // biSystemMenu: the window menu and the close button
  bool minimize = true;    // biMinimize
  bool maximize = true;    // biMaximize
  bool centred = false;    // poScreenCenter; poDesigned leaves it to the system
};
WindowFrame WindowFrameOf(const form_description::Widget& root);

// A window frame's width on each side, as the system reports it.
struct FrameMargins {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct ScreenPoint {
  int32_t x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Where a window of `size` inside a frame of `frame` goes so that the framed
// whole is centred on `area` (the screen's work area). The numbers may be
// anything a system reports under an odd scale factor: margins that are
// negative or larger than the area count as no frame, and the sums are taken
// without overflow.
ScreenPoint CentredTopLeft(const form_description::Rect& area, form_description::Size size,
                           FrameMargins frame);
