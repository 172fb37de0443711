// Statistical checks of the real random source (kernel GUIDs stirred into
// MT19937) through GeneratePassword. Each bound is set so that a correct
// generator fails less than once in a million runs; the messages name counts
// and statistics only, never a password.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "generator/character_sets.h"
#include "generator/options.h"
#include "generator/password_generator.h"
#include "generator/random_source.h"
#include "tests/stats/chi_square.h"

namespace {

TDadIzi StartOptions() {
  // The window as it starts: 15 fixed, the four classes, unique characters.
  return TDadIzi{15, 15, true, true, true, true, true, {}};
}

std::string StartPool() {
  return std::string(LowerSet) + std::string(UpperSet) + std::string(DigitSet) +
         std::string(SpecialSet);
}

TEST(RandomSourceStats, EveryPoolCharacterEquallyLikely) {
  const std::string pool = StartPool();
  ASSERT_EQ(pool.size(), 74u);
  const int passwords = 66667;  // a million characters, 15 a password
  std::map<char, int64_t> counts;
  for (char c : pool) counts[c] = 0;
  int64_t total = 0, foreign = 0, wrongLength = 0;
  for (int p = 0; p < passwords; ++p) {
    TDadIzi options = StartOptions();
    const std::string password = GeneratePassword(options);
    if (password.size() != 15) ++wrongLength;
    for (char c : password) {
      auto it = counts.find(c);
      if (it == counts.end()) {
        ++foreign;
      } else {
        ++it->second;
        ++total;
      }
    }
  }
  ASSERT_EQ(wrongLength, 0) << "passwords not 15 characters long";
  ASSERT_EQ(foreign, 0) << "characters from outside the pool";

  // Unique characters make each password a draw without replacement, which
  // shrinks every count's variance by (L - n) / (L - 1); dividing Pearson's
  // statistic by that factor gives back chi-square with L - 1 degrees.
  const double L = static_cast<double>(pool.size()), n = 15.0;
  const double shrink = (L - n) / (L - 1.0);
  const double expected = static_cast<double>(total) / L;
  double statistic = 0;
  char worst = 0;
  double worstDeviation = 0;
  for (const auto& [c, count] : counts) {
    const double d = static_cast<double>(count) - expected;
    statistic += d * d / expected;
    if (std::abs(d) > worstDeviation) worstDeviation = std::abs(d), worst = c;
  }
  statistic /= shrink;
  const double bound = ChiSquareBound(static_cast<int>(pool.size()) - 1);
  EXPECT_LT(statistic, bound) << "chi-square over " << total << " characters; '" << worst
                              << "' deviates most, by " << worstDeviation << " from " << expected;
}

TEST(RandomSourceStats, LengthsUniformOverTheFreeRange) {
  const int minLen = 8, maxLen = 12, passwords = 25000;
  std::vector<int64_t> counts(maxLen - minLen + 1, 0);
  int64_t outside = 0;
  for (int p = 0; p < passwords; ++p) {
    // Digits only with unique characters off: the length is all that counts here.
    TDadIzi options{minLen, maxLen, false, false, true, false, false, {}};
    const auto length = static_cast<int>(GeneratePassword(options).size());
    if (length < minLen || length > maxLen)
      ++outside;
    else
      ++counts[length - minLen];
  }
  ASSERT_EQ(outside, 0) << "lengths outside " << minLen << ".." << maxLen;

  const double expected = static_cast<double>(passwords) / static_cast<double>(counts.size());
  double statistic = 0;
  std::string seen;
  for (size_t k = 0; k < counts.size(); ++k) {
    const double d = static_cast<double>(counts[k]) - expected;
    statistic += d * d / expected;
// GCC 12 at -O3 sees an overlapping memcpy in operator+(const char*, string&&)
// that cannot happen (GCC bug 105651).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    seen += " " + std::to_string(minLen + k) + ":" + std::to_string(counts[k]);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  }
  EXPECT_LT(statistic, ChiSquareBound(static_cast<int>(counts.size()) - 1))
      << "length counts" << seen;
}

}  // namespace
