#include "toolkit/box_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct LayoutCase {
  const char* name;
  int32_t width, height, margin, spacing;
  std::vector<BoxLayoutItem> items;
  std::vector<BoxRect> want;
};

const LayoutCase kCases[] = {
    // The window's client area: the result box fixed, the options take the rest.
    {"window", 535, 293, 5, 5, {{}, {141}}, {{5, 5, 525, 137}, {5, 147, 525, 141}}},
    {"fixed first", 100, 100, 0, 10, {{30}, {}}, {{0, 0, 100, 30}, {0, 40, 100, 60}}},
    {"odd pixel to the first", 10, 11, 0, 0, {{}, {}}, {{0, 0, 10, 6}, {0, 6, 10, 5}}},
    {"three share", 10, 32, 1, 1, {{}, {}, {}}, {{1, 1, 8, 10}, {1, 12, 8, 9}, {1, 22, 8, 9}}},
    // Too little room: the stretching items shrink to nothing, never below.
    {"cramped", 50, 20, 5, 5, {{}, {30}}, {{5, 5, 40, 0}, {5, 10, 40, 30}}},
    {"empty", 50, 20, 5, 5, {}, {}},
    // Numbers at the ends of 32 bits neither overflow nor wrap: a place past
    // them is pinned there.
    {"huge spacing",
     10,
     10,
     0,
     INT32_MAX,
     {{}, {}, {}},
     {{0, 0, 10, 0}, {0, INT32_MAX, 10, 0}, {0, INT32_MAX, 10, 0}}},
    {"huge fixed heights",
     10,
     INT32_MAX,
     0,
     0,
     {{INT32_MAX}, {INT32_MAX}},
     {{0, 0, 10, INT32_MAX}, {0, INT32_MAX, 10, INT32_MAX}}},
    {"huge margins", INT32_MIN, INT32_MIN, INT32_MAX, 0, {{}}, {{INT32_MAX, INT32_MAX, 0, 0}}},
};

TEST(BoxLayout, StacksItemsInTheMargins) {
  for (const LayoutCase& c : kCases) {
    const BoxMargins margins{c.margin, c.margin, c.margin, c.margin};
    const std::vector<BoxRect> got =
        LayOutVertically(c.width, c.height, margins, c.spacing, c.items);
    ASSERT_EQ(got.size(), c.want.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i], c.want[i]) << c.name << " item " << i << ": got " << got[i].x << ","
                                   << got[i].y << " " << got[i].width << "x" << got[i].height;
    }
  }
}

}  // namespace
