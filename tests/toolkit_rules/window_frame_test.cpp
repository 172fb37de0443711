/*
 * Checks how the root widget's properties become the flags of a window frame, and which top left
 * corner centres a window once its frame is counted in. Both parts are tables of cases, and
 * neither needs a real window or screen.
 */
#include "toolkit/window_frame.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace fd = form_description;
using vocabulary::Prop;

namespace {

// The root's three properties, each absent or as written.
TEST(WindowFrameTest, FollowsTheRootWithTheDefaultsForWhatItLeavesOut) {
  struct Case {
    const char* name;
    fd::Properties root;
    WindowFrame want;
  };
  // The expected frames name only what differs from a default WindowFrame. Icons left out
  // altogether keep all three flags, while an empty list clears them.
  const Case kCases[] = {
      {"nothing said", {}, {}},
      {"fixed size", {{Prop::BorderStyle, std::string("bsSingle")}}, {.sizeable = false}},
      {"sizeable said", {{Prop::BorderStyle, std::string("bsSizeable")}}, {}},
      {"centred", {{Prop::Position, std::string("poScreenCenter")}}, {.centred = true}},
      {"two icons, blanks around",
       {{Prop::BorderIcons, std::string(" biSystemMenu , biMinimize")}},
       {.maximize = false}},
      {"no icon",
       {{Prop::BorderIcons, std::string("")}},
       {.systemMenu = false, .minimize = false, .maximize = false}},
  };
  for (const Case& c : kCases) {
    fd::Widget root;
    root.properties = c.root;
    const WindowFrame got = WindowFrameOf(root);
    EXPECT_EQ(got.sizeable, c.want.sizeable) << c.name;
    EXPECT_EQ(got.systemMenu, c.want.systemMenu) << c.name;
    EXPECT_EQ(got.minimize, c.want.minimize) << c.name;
    EXPECT_EQ(got.maximize, c.want.maximize) << c.name;
    EXPECT_EQ(got.centred, c.want.centred) << c.name;
  }
}

TEST(WindowFrameTest, FramedWindowIsCentredWhateverTheSystemReports) {
  struct Case {
    const char* name;
    fd::Size size;
    FrameMargins frame;
    ScreenPoint want;
  };
  const fd::Rect screen{0, 0, 1280, 1024};
  // The ordinary frame adds 1 + 1 across and 20 + 1 down: (1280 - 537) / 2 is 371 and (1024 - 334)
  // / 2 is 345. Negative or oversized margins give the same corner as no frame. In the last row
  // size plus frame exceeds INT_MAX, so the sum needs a wider type than int.
  const Case kCases[] = {
      {"ordinary frame", {535, 313}, {1, 20, 1, 1}, {371, 345}},
      {"no frame known", {535, 313}, {}, {372, 355}},
      {"frame larger than the screen",
       {535, 313},
       {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
       {372, 355}},
      {"negative frame", {535, 313}, {-5, -5, -5, -5}, {372, 355}},
      {"window of the largest size", {INT_MAX, INT_MAX}, {1, 20, 1, 1}, {-1073741184, -1073741322}},
  };
  for (const Case& c : kCases) {
    const ScreenPoint got = CentredTopLeft(screen, c.size, c.frame);
    EXPECT_EQ(got, c.want) << c.name << ": " << got.x << "," << got.y;
  }
  // The area's origin is added after halving the free space: 1280 + (1920 - 520) / 2 is 1980, and
  // 40 + (1040 - 300) / 2 is 410.
  EXPECT_EQ(CentredTopLeft({1280, 40, 1920, 1040}, {520, 300}, {}), (ScreenPoint{1980, 410}))
      << "an area that does not start at the origin";
}

}  // namespace
