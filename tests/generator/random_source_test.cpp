#include "generator/random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "fed_guids.h"
#include "platform/tick_count.h"

namespace {

using RandomSourceTest = FedGuidTest;

TEST_F(RandomSourceTest, Seed5489GivesTheReferenceStream) {
  RngSeed = 5489;
  EXPECT_EQ(NextRandomWord(), 3499211612u);
  EXPECT_EQ(RngSeed, 0xFFFFEA8Eu);
  EXPECT_EQ(RngSeedSeen, 0xFFFFEA8Eu);
  // Past several regenerations, word by word against the standard library's
  // MT19937.
  std::mt19937 reference(5489);
  reference();
  for (int i = 2; i < 10000; ++i) ASSERT_EQ(NextRandomWord(), reference()) << "word " << i;
  EXPECT_EQ(NextRandomWord(), 4123659995u);
}

TEST_F(RandomSourceTest, StoringTheUsedSeedAgainRepeatsTheStream) {
  RngSeed = 5489;
  NextRandomWord();
  NextRandomWord();
  RngSeed = 5489;  // differs from the complement left by the seeding
  EXPECT_EQ(NextRandomWord(), 3499211612u);
}

TEST_F(RandomSourceTest, FirstDrawWithNothingSetSeedsFromZero) {
  EXPECT_EQ(NextRandomWord(), 2357136044u);
  EXPECT_EQ(RngSeed, 0xFFFFFFFFu);
  EXPECT_EQ(RngSeedSeen, 0xFFFFFFFFu);
}

TEST_F(RandomSourceTest, RandomBelowScalesOneWordByMultiplying) {
  // Each row takes the first word of seed 5489, 3499211612; modulo would
  // give 60 for 62.
  struct Case {
    int32_t n, want;
  };
  const Case kCases[] = {{1, 0}, {2, 1}, {62, 50}, {INT32_MAX, 1749605805}};
  for (const Case& c : kCases) {
    ResetRandomSource();
    RngSeed = 5489;
    EXPECT_EQ(RandomBelow(c.n), c.want) << "n " << c.n;
    std::mt19937 reference(5489);
    reference();
    EXPECT_EQ(NextRandomWord(), reference()) << "n " << c.n << " took other than one word";
  }
}

TEST_F(RandomSourceTest, UnbiasedRandomBelowDrawsAgainForTheWordsThatWouldFavour) {
  // For n = 1431655766 the lower half of n * word must reach 2^32 mod n =
  // 1431655764, which about a third of words miss: of seed 5489's words the
  // first four do, the fifth (545404204) and sixth (4161255391) do not.
  const std::mt19937 reference(5489);
  struct Case {
    int32_t n;
    std::vector<int32_t> want;  // successive draws from a fresh 5489 stream
    size_t wordsUsed;
  };
  const Case kCases[] = {
      {1431655766, {181801401, 1387085130}, 6},
      // 2^32 mod 62 is 4: none of the first words is refused, and the
      // results are RandomBelow's.
      {62, {50, 8, 56}, 3},
      {1, {0, 0}, 2},
  };
  for (const Case& c : kCases) {
    ResetRandomSource();
    RngSeed = 5489;
    for (const int32_t want : c.want) EXPECT_EQ(UnbiasedRandomBelow(c.n), want) << "n " << c.n;
    std::mt19937 next = reference;
    next.discard(c.wordsUsed);
    EXPECT_EQ(NextRandomWord(), next()) << "n " << c.n << ": not " << c.wordsUsed << " words used";
  }
}

TEST_F(RandomSourceTest, StirMixesTheFirstTwoFieldsAndByteNine) {
  RngSeed = 0xFFFFEA8Eu;
  Feed(CountingGuid);
  StirSeedWithGuid();
  // 0x03020100 ^ 0x0504 ^ 0x09 = 0x0302040D
  EXPECT_EQ(RngSeed, 0xFFFFEA8Eu ^ 0x0302040Du);
  EXPECT_EQ(RngSeed, 0xFCFDEE83u);
  EXPECT_EQ(guidsTaken_, 1u);
}

TEST_F(RandomSourceTest, StirReseedsTheNextDrawFromTheMixedWord) {
  RngSeed = 5489;
  NextRandomWord();
  Feed(CountingGuid);
  StirSeedWithGuid();
  const uint32_t mixed = RngSeed;
  EXPECT_EQ(mixed, 0xFCFDEE83u);
  EXPECT_EQ(NextRandomWord(), std::mt19937(mixed)());
  EXPECT_EQ(RngSeed, ~mixed);
}

TEST_F(RandomSourceTest, StirWhoseFieldsCancelContinuesTheStream) {
  RngSeed = 5489;
  NextRandomWord();
  // First field 0x00000001, second 0x0001, byte 9 zero: they XOR to 0.
  Feed([](uint64_t) { return Guid{0x01, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0xFF, 0xFF}; });
  StirSeedWithGuid();
  EXPECT_EQ(RngSeed, 0xFFFFEA8Eu);
  std::mt19937 reference(5489);
  reference();
  EXPECT_EQ(NextRandomWord(), reference());
}

TEST_F(RandomSourceTest, FailingGuidSourceThrowsAndLeavesTheSeedAlone) {
  RngSeed = 1234;
  SetGuidSource([]() -> Guid {
    throw std::system_error(ENOSYS, std::generic_category(),
                            "no fresh random bytes from the kernel");
  });
  try {
    StirSeedWithGuid();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no fresh random bytes"), std::string::npos);
  }
  EXPECT_EQ(RngSeed, 1234u);
}

TEST_F(RandomSourceTest, SystemGuidSourceChangesTheSeed) {
  SetGuidSource({});
  RngSeed = 0;
  StirSeedWithGuid();
  // A kernel GUID leaves the word unchanged with odds of 2^-32.
  EXPECT_NE(RngSeed, 0u);
}

TEST_F(RandomSourceTest, SeedFromClockTakesTheTickCountAndDrawsNothing) {
  RngSeed = 5489;
  NextRandomWord();
  const uint32_t before = platform::TickCount();
  SeedFromClock();
  const uint32_t after = platform::TickCount();
  EXPECT_LE(RngSeed - before, after - before);
  EXPECT_EQ(RngSeedSeen, 0xFFFFEA8Eu);
  const uint32_t seed = RngSeed;
  EXPECT_EQ(NextRandomWord(), std::mt19937(seed)());
}

}  // namespace
