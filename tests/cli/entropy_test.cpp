#include "cli/entropy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

TDadIzi Options(int32_t minLen, int32_t maxLen, bool classes, bool digits, bool unique,
                std::string chars = {}) {
  return TDadIzi{minLen, maxLen, classes, classes, digits, classes, unique, std::move(chars)};
}

// Each expectation worked out by hand (a calculator's log2), not by the
// routine's own loop.
TEST(PasswordEntropyTest, MatchesHandComputedValues) {
  struct Case {
    const char* name;
    TDadIzi options;
    double bits;
  };
  const Case kCases[] = {
      // log2(74^15)
      {"defaults without unique", Options(15, 15, true, true, false), 93.141800484},
      // log2(74 * 73 * ... * 60)
      {"defaults", Options(15, 15, true, true, true), 90.946175650},
      // log2(10!)
      {"digits, unique, 10", Options(10, 10, false, true, true), 21.791061115},
      // log2(10! * 10^2): two characters past the pool repeat freely
      {"digits, unique, 12", Options(12, 12, false, true, true), 28.434917304},
      // log2(2) + (8 + 9) / 2 * log2(10)
      {"digits, 8 to 9", Options(8, 9, false, true, false), 29.236388807},
      // one possible password per length: only the length's log2(4)
      {"one character, 5 to 8", Options(5, 8, false, false, true, "zz"), 2},
      // log2(3 * 2): three code points, whatever their bytes
      {"user characters, unique, 2",
       Options(2, 2, false, false, true, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x91"), 2.584962501},
      // log2(5) + mean over 8..12 of log2(62!/(62-L)!)
      {"letters and digits, unique, 8 to 12", TDadIzi{8, 12, true, true, true, false, true, {}},
       60.731304263},
      {"nothing to draw from", Options(5, 5, false, false, true), 0},
  };
  for (const Case& c : kCases) EXPECT_NEAR(PasswordEntropyBits(c.options), c.bits, 1e-6) << c.name;
}

// Against the maths library: every count a password has, and the edges of
// the range reduction (powers of two, either side of their square roots).
TEST(Log2Test, AgreesWithTheMathsLibrary) {
  std::vector<double> values;
  for (int n = 1; n <= 100000; ++n) values.push_back(n);
  for (int e = -1000; e <= 1000; e += 7) {
    const double power = std::ldexp(1.0, e);
    for (const double f : {1.0, std::sqrt(2.0), 1.5, 1.999999999})
      for (const double near : {std::nextafter(f, 0.0), f, std::nextafter(f, 2.0)})
        values.push_back(power * near);
  }
  values.push_back(std::numeric_limits<double>::max());
  values.push_back(std::numeric_limits<double>::min());
  for (const double x : values) {
    const double expected = std::log2(x);
    ASSERT_NEAR(Log2(x), expected,
                4 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::abs(expected)))
        << "x = " << x;
  }
}

}  // namespace
