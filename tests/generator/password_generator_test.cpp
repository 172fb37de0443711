/*
 * Checks password generation from the pool of characters up to whole passwords. BuildPool is
 * compared directly with expected pools; the GeneratePassword tests run on FedGuidTest, which
 * resets the random source around each test and feeds it known GUIDs, so a failure can be
 * repeated. Some tests check properties over many runs (length, repeats, whole code points),
 * others compare exact results with worked-out passwords or with a reference model.
 * GeneratePassword writes the normalised lengths back into the options it is given, so the tests
 * hand it a copy wherever the case is used again.
 */
#include "generator/password_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include "fed_guids.h"
#include "generator/options.h"
#include "platform/utf8.h"
#include "reference_model.h"

namespace {

// The values go into TDadIzi by position, so their order here must match its fields; two swapped
// flags would still compile.
TDadIzi Options(int32_t minLen, int32_t maxLen, bool lower, bool upper, bool digits, bool special,
                bool unique, std::string custom = {}) {
  return TDadIzi{minLen, maxLen, lower, upper, digits, special, unique, std::move(custom)};
}

// Equal bounds fix the length, and the pool is the ten digits, small enough for the tests to run
// past its end.
TDadIzi DigitsOnly(int32_t length, bool unique) {
  return Options(length, length, false, false, true, false, unique);
}

// With every set switched off, the pool is whatever survives from the custom text.
TDadIzi CustomOnly(int32_t length, bool unique, std::string custom) {
  return Options(length, length, false, false, false, false, unique, std::move(custom));
}

// The 62 characters stand in pool order: lowercase, uppercase, digits. The pool tests compare
// against it exactly and take its first 26 as the lowercase set.
const std::u32string kAlnum = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

TEST(GenOptionsTest, StartsWithTheWindowsDefaults) {
  EXPECT_EQ(GenOptions.MinLen, 15);
  EXPECT_EQ(GenOptions.MaxLen, 20);
  EXPECT_TRUE(GenOptions.UseLower);
  EXPECT_TRUE(GenOptions.UseUpper);
  EXPECT_TRUE(GenOptions.UseDigits);
  EXPECT_FALSE(GenOptions.UseSpecial);
  EXPECT_TRUE(GenOptions.Unique);
  EXPECT_TRUE(GenOptions.CustomChars.empty());
}

// The comparison is exact, so order counts as well as content. A user character already in a
// chosen set adds nothing: x$y after the special set appends only x and y. Duplicates are judged
// by code point, not by byte, so two accented letters that both start with C3 stay two entries.
TEST(BuildPoolTest, SetsInFixedOrderThenUserCharactersEachOnce) {
  struct Case {
    const char* name;
    TDadIzi options;
    std::u32string want;
  };
  const Case kCases[] = {
      {"start options", Options(15, 20, true, true, true, false, true), kAlnum},
      {"every set", Options(1, 1, true, true, true, true, true), kAlnum + U"$@&#!+%.,;-="},
      {"special then digits keep set order", Options(1, 1, false, false, true, true, true),
       U"0123456789$@&#!+%.,;-="},
      {"user letters repeat the lowercase set",
       Options(1, 1, true, false, false, false, true, "qab"), kAlnum.substr(0, 26)},
      {"user characters after the sets", Options(1, 1, false, false, false, true, true, "x$y"),
       U"$@&#!+%.,;-=xy"},
      {"one letter twice", CustomOnly(1, true, "zz"), U"z"},
      {"accented letters sharing a first byte", CustomOnly(1, true, "\xC3\xA9\xC3\xA8\xC3\xA9"),
       U"\u00E9\u00E8"},
      {"invalid bytes skipped",
       Options(1, 1, false, false, true, false, true,
               "9\xC3"
               "a\xFF\xE2\x82\xAC"),
       U"0123456789a\u20AC"},
      {"refused characters left out",
       CustomOnly(1, true,
                  "a\tb\x1B\xC2\x85\xE2\x80\xA8\xEF\xBB\xBF\xE2\x80\x8B\xE2\x80\xAE"
                  "c"),
       U"abc"},
      // What passes for a space or for lost text: NBSP, braille blank,
      // ideographic space, U+FFFE, U+FFFD, U+FDD0.
      {"look-alike blanks and noncharacters left out",
       CustomOnly(1, true,
                  "a\xC2\xA0"
                  "b\xE2\xA0\x80\xE3\x80\x80\xEF\xBF\xBE\xEF\xBF\xBD\xEF\xB7\x90"
                  "c"),
       U"abc"},
      {"nothing chosen", Options(1, 1, false, false, false, false, true), U""},
  };
  for (const Case& c : kCases) EXPECT_EQ(BuildPool(c.options), c.want) << c.name;
}

using GeneratePasswordTest = FedGuidTest;

// CanGeneratePassword, asked before, answers what GeneratePassword does.
TEST_F(GeneratePasswordTest, NormalisesLengthsAndGivesNothingWhenNothingCanBeDrawn) {
  struct Case {
    const char* name;
    TDadIzi options;
    // The lengths expected in the options after the call. A negative minimum becomes 0 first, then
    // a maximum below the minimum is raised to it: 12 and 8 give 12 and 12, 0 and -4 give 0 and 0.
    // This holds even when no password can be made, as 5 and 3 with no pool give 5 and 5.
    int32_t wantMin, wantMax;
    size_t wantLength;  // 0: empty, and no GUID taken
  };
  const Case kCases[] = {
      {"both negative", Options(-3, -1, true, true, true, false, true), 0, 0, 0},
      {"min zero", Options(0, 5, true, true, true, true, true, "abc"), 0, 5, 0},
      {"min zero, max negative", Options(0, -4, true, true, true, false, true), 0, 0, 0},
      {"lowest int", Options(INT32_MIN, INT32_MIN, true, false, false, false, true), 0, 0, 0},
      {"max below min", Options(12, 8, true, true, true, false, true), 12, 12, 12},
      {"no pool", Options(5, 3, false, false, false, false, true), 5, 5, 0},
      {"pool of invalid bytes only", CustomOnly(3, true, "\xFF\xC0\x80\xED\xA0\x80"), 3, 3, 0},
      {"refused user characters only", CustomOnly(3, true, "\n\xE2\x80\x8F\xEF\xBB\xBF"), 3, 3, 0},
      {"user characters only",
       CustomOnly(2, true,
                  "\xFF"
                  "ab"),
       2, 2, 2},
      {"one class only, length 1", Options(1, 1, false, false, false, true, true), 1, 1, 1},
  };
  Feed(CountingGuid);
  // Taken by value because GeneratePassword changes the options' lengths and the table is const.
  for (Case c : kCases) {
    guidsTaken_ = 0;
    // Asked before GeneratePassword, so it sees the lengths as given, negative or reversed, and
    // must still answer correctly.
    EXPECT_EQ(CanGeneratePassword(c.options), c.wantLength != 0) << c.name;
    const std::string password = GeneratePassword(c.options);
    EXPECT_EQ(c.options.MinLen, c.wantMin) << c.name;
    EXPECT_EQ(c.options.MaxLen, c.wantMax) << c.name;
    // This counts bytes, which equals characters here because every case that yields a password
    // draws from ASCII only.
    EXPECT_EQ(password.size(), c.wantLength) << c.name;
    if (c.wantLength == 0) {
      EXPECT_EQ(guidsTaken_, 0u) << c.name;
    }
  }
}

TEST_F(GeneratePasswordTest, LengthRunsFromMinToMaxInclusive) {
  struct Case {
    int32_t min, max;
    std::set<size_t> want;
  };
  // The narrow ranges show an excluded bound at once: if the maximum were left out, 8 to 9 would
  // give only 8. The range 7 to 7 checks that a single length is allowed.
  const Case kCases[] = {{8, 12, {8, 9, 10, 11, 12}}, {8, 9, {8, 9}}, {1, 2, {1, 2}}, {7, 7, {7}}};
  Feed([](uint64_t k) { return ScrambledGuid(1, k); });
  for (const Case& c : kCases) {
    std::set<size_t> seen;
    // With five lengths drawn evenly, the chance that 300 runs miss a given one is 0.8 to the
    // power 300, below 1 in 10^29.
    for (int run = 0; run < 300; ++run) {
      TDadIzi options = Options(c.min, c.max, true, true, true, false, true);
      seen.insert(GeneratePassword(options).size());
    }
    EXPECT_EQ(seen, c.want) << "min " << c.min << " max " << c.max;
  }
}

TEST_F(GeneratePasswordTest, UniqueAvoidsRepeatsWhilePossible) {
  struct Case {
    const char* name;
    TDadIzi options;
  };
  // Each length is at least the size of its pool, so every password must use the whole pool before
  // it repeats a character. The pool for zz is a single z, since duplicates are dropped.
  const Case kCases[] = {
      {"digits, length 10", DigitsOnly(10, true)},
      {"digits, length 13", DigitsOnly(13, true)},
      {"start sets, length 62", Options(62, 62, true, true, true, false, true)},
      {"two accented letters, length 3", CustomOnly(3, true, "\xC3\xA9\xC3\xA8")},
      {"one letter, length 4", CustomOnly(4, true, "zz")},
  };
  Feed([](uint64_t k) { return ScrambledGuid(2, k); });
  for (const Case& c : kCases) {
    const std::u32string pool = BuildPool(c.options);
    std::u32string sortedPool = pool;
    std::sort(sortedPool.begin(), sortedPool.end());
    for (int run = 0; run < 100; ++run) {
      TDadIzi options = c.options;
      // Decoded first because lengths count code points: three accented letters are six bytes.
      const std::u32string password = platform::DecodeUtf8(GeneratePassword(options));
      ASSERT_EQ(password.size(), static_cast<size_t>(options.MinLen)) << c.name;
      // The first L characters are the whole pool; any after repeat it.
      const size_t distinct = std::min(password.size(), pool.size());
      std::u32string head = password.substr(0, distinct);
      // Sorting brings equal characters together, which std::unique needs to find them; it returns
      // the end only if there were none.
      std::sort(head.begin(), head.end());
      EXPECT_EQ(std::unique(head.begin(), head.end()), head.end()) << c.name << " run " << run;
      // For 13 digits, distinct is min(13, 10) = 10, so the first ten sorted must equal the sorted
      // pool and the last three are free. A case shorter than its pool would be checked for
      // repeats only.
      if (distinct == pool.size()) {
        EXPECT_EQ(head, sortedPool) << c.name << " run " << run;
      }
    }
  }
}

TEST_F(GeneratePasswordTest, WithoutUniqueCharactersMayRepeat) {
  Feed([](uint64_t k) { return ScrambledGuid(3, k); });
  // Ten distinct digits have a chance of 10!/10^10, about 0.00036, so 50 runs should hold about
  // 0.02 such passwords and 45 leaves ample room. If the flag were ignored and characters kept
  // unique, the count would be 0.
  int withRepeat = 0;
  for (int run = 0; run < 50; ++run) {
    TDadIzi options = DigitsOnly(10, false);
    std::string password = GeneratePassword(options);
    std::sort(password.begin(), password.end());
    if (std::unique(password.begin(), password.end()) != password.end()) ++withRepeat;
  }
  // Ten distinct digits in a row would happen once in about 2,750 runs.
  EXPECT_GE(withRepeat, 45);
}

TEST_F(GeneratePasswordTest, UserCharactersStayWholeCodePoints) {
  struct Case {
    const char* name;
    std::string custom;
    std::set<char32_t> allowed;
  };
  const Case kCases[] = {
      {"two accented letters", "\xC3\xA9\xC3\xA8", {U'\u00E9', U'\u00E8'}},
      {"three and four bytes", "\xE2\x82\xAC\xF0\x9F\x94\x91", {U'\u20AC', U'\U0001F511'}},
      {"invalid bytes between letters",
       "a\xFF\xC0\x80\xED\xA0\x80\xE2\x82"
       "b",
       {U'a', U'b'}},
  };
  Feed([](uint64_t k) { return ScrambledGuid(4, k); });
  for (const Case& c : kCases) {
    std::set<char32_t> seen;
    for (int run = 0; run < 20; ++run) {
      TDadIzi options = CustomOnly(20, false, c.custom);
      const std::string password = GeneratePassword(options);
      const std::u32string decoded = platform::DecodeUtf8(password);
      // Twenty is the length in characters, whatever their size in bytes; a character cut in the
      // middle would upset this count or the comparison below.
      ASSERT_EQ(decoded.size(), 20u) << c.name << ": not 20 whole characters";
      std::string reencoded;
      // Encoding the decoded characters again must give the same bytes; anything the decoder
      // dropped or replaced would show up as a difference.
      for (char32_t cp : decoded) platform::AppendUtf8(reencoded, cp);
      EXPECT_EQ(reencoded, password) << c.name << ": not valid UTF-8";
      seen.insert(decoded.begin(), decoded.end());
    }
    // Equality works both ways: no character from outside the valid input appears, and each
    // allowed one turns up somewhere in the 400 drawn.
    EXPECT_EQ(seen, c.allowed) << c.name;
  }
}

TEST_F(GeneratePasswordTest, FailingGuidSourceProducesNoPassword) {
  // Fails at the stir before the shuffle, then at the third character's.
  for (uint64_t failAt : {0u, 3u}) {
    ResetRandomSource();
    guidsTaken_ = 0;
    SetGuidSource([this, failAt] {
      // The counter goes up even on the call that throws, and counts from 0, so failAt 3 lets
      // GUIDs 0, 1 and 2 through first.
      if (guidsTaken_++ == failAt)
        throw std::system_error(EAGAIN, std::generic_category(),
                                "no fresh random bytes from the kernel");
      return CountingGuid(guidsTaken_);
    });
    // The maximum lies below the minimum so that normalising leaves a visible trace: MaxLen must
    // read 12 rather than 8 even though the call ended in an exception.
    TDadIzi options = Options(12, 8, true, true, true, false, true);
    EXPECT_THROW(GeneratePassword(options), std::system_error) << "failing GUID " << failAt;
    EXPECT_EQ(options.MaxLen, 12) << "failing GUID " << failAt;
  }
}

// The expected passwords below were worked out by a separate program of our
// own with its own MT19937, from seed 5489 and the counting GUIDs.
TEST_F(GeneratePasswordTest, KnownSeedAndGuidsGiveTheWorkedOutPassword) {
  struct Case {
    const char* name;
    TDadIzi options;
    std::string want;
  };
  // The digits case shows the unique rule at work: 9725346180 uses all ten digits once, and only
  // then do the last two places repeat with 22. In the third case six characters take nine bytes,
  // as three of them are two bytes long.
  const Case kCases[] = {
      {"start sets, 8 to 12", Options(8, 12, true, true, true, false, true), "zyvtdaLYQk"},
      {"digits, unique, 12", DigitsOnly(12, true), "972534618022"},
      {"user characters, 6",
       CustomOnly(6, false,
                  "\xC3\xA9\xC3\xA8"
                  "a"),
       "aa\xC3\xA8\xC3\xA8"
       "a\xC3\xA8"},
  };
  for (const Case& c : kCases) {
    ResetRandomSource();
    guidsTaken_ = 0;
    Feed(CountingGuid);
    // Set after the reset, which would otherwise put the start state back over it. The GUID count
    // must restart as well, or the later cases would be fed from the middle of the sequence.
    RngSeed = 5489;
    TDadIzi options = c.options;
    EXPECT_EQ(GeneratePassword(options), c.want) << c.name;
  }
}

TEST_F(GeneratePasswordTest, AgreesWithAnIndependentModel) {
  struct Case {
    const char* name;
    TDadIzi options;
  };
  const Case kCases[] = {
      {"start options", Options(15, 20, true, true, true, false, true)},
      {"every set, no unique", Options(30, 40, true, true, true, true, false)},
      {"digits past the pool", DigitsOnly(25, true)},
      {"one letter", CustomOnly(5, true, "zz")},
      {"two letters", CustomOnly(6, true, "xy")},
      {"user characters", Options(10, 14, false, false, true, true, true,
                                  "\xC3\xA9\xC3\xA8\xE2\x82\xAC\xF0\x9F\x94\x91")},
  };
  for (const Case& c : kCases) {
    for (uint32_t seed : {0u, 5489u, 0xDEADBEEFu}) {
      // The model and the real source are given the same function but count their calls
      // separately, so both see GUID 0 first. The seed is captured by value, so each copy of the
      // function carries its own.
      const auto guidAt = [seed](uint64_t k) { return ScrambledGuid(seed, k); };
      // Made once per seed, outside the run loop, so that its state carries over from one password
      // to the next just as the real source's does.
      ReferenceSource model(seed, guidAt);
      ResetRandomSource();
      guidsTaken_ = 0;
      Feed(guidAt);
      RngSeed = seed;
      // Three passwords in a row, so that each starts from the seed chain the
      // one before left behind.
      for (int run = 0; run < 3; ++run) {
        TDadIzi options = c.options;
        // Worked out before the real call, while the options still hold what the case gave.
        const std::u32string want = ReferencePassword(model, options);
        EXPECT_EQ(platform::DecodeUtf8(GeneratePassword(options)), want)
            << c.name << ", seed " << seed << ", run " << run;
      }
    }
  }
}

}  // namespace
