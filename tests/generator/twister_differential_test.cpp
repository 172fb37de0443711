// The random source computes its twister lazily and seeds announced streams
// side by side. These tests hold it against the straightforward way, a full
// MT19937 seeding at every change of the seed word, over random seeds, GUID
// streams, call sequences and options.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fed_guids.h"
#include "generator/options.h"
#include "generator/password_generator.h"
#include "platform/utf8.h"
#include "reference_model.h"

namespace {

// GUID k of a random stream that often stirs in nothing: all zeros, or
// fields that cancel each other, or bits only in the bytes the stir ignores.
Guid AwkwardGuid(uint64_t seed, uint64_t k) {
  std::mt19937_64 bits(seed * 7919u + k);
  Guid guid{};
  for (uint8_t& byte : guid) byte = static_cast<uint8_t>(bits());
  switch (bits() % 8) {
    case 0:
      guid = {};
      break;
    case 1:  // first field below 2^16, second field equal to it XOR byte 9
      guid[2] = guid[3] = 0;
      guid[4] = guid[0] ^ guid[9];
      guid[5] = guid[1];
      break;
    case 2:  // only the ignored bytes set
      guid[0] = guid[1] = guid[2] = guid[3] = guid[4] = guid[5] = guid[9] = 0;
      break;
    default:
      break;
  }
  return guid;
}

// Run once on each path that seeds streams side by side.
class TwisterDifferentialTest : public FedGuidTest, public ::testing::WithParamInterface<LanePath> {
 protected:
  void SetUp() override {
    FedGuidTest::SetUp();
    SelectLanePath(GetParam());
  }
  void TearDown() override {
    SelectLanePath(LanePath::Fastest);
    FedGuidTest::TearDown();
  }

  // A fresh random source and its straightforward twin, both at seed word
  // `start` and fed the same awkward GUID stream.
  ReferenceSource StartBoth(uint32_t start, uint64_t guidSeed) {
    const auto guidAt = [guidSeed](uint64_t k) { return AwkwardGuid(guidSeed, k); };
    ResetRandomSource();
    guidsTaken_ = 0;
    Feed(guidAt);
    RngSeed = start;
    return ReferenceSource(start, guidAt);
  }
};

// Random call sequences against the random source itself: stirs, single
// draws, long runs of draws across rounds of 624 words, batches of draws, new seed words (also
// the one just used and its complement), and announcements that the calls
// then keep or break.
TEST_P(TwisterDifferentialTest, RandomCallSequencesDrawTheSameWords) {
  for (uint64_t trial = 0; trial < 200; ++trial) {
    std::mt19937_64 pick(trial);
    ReferenceSource straight = StartBoth(static_cast<uint32_t>(pick()), trial);
    for (int step = 0; step < 60; ++step) {
      const std::string where = "trial " + std::to_string(trial) + ", step " + std::to_string(step);
      switch (pick() % 11) {
        case 0:
        case 1:
        case 2:
          StirSeedWithGuid();
          straight.Stir();
          break;
        case 3:
          AnnounceStirs(static_cast<int64_t>(pick() % 20));
          break;
        case 4: {
          const int draws = static_cast<int>(pick() % 1500);
          for (int i = 0; i < draws; ++i)
            ASSERT_EQ(NextRandomWord(), straight.Next()) << where << ", draw " << i;
          break;
        }
        case 10: {
          // A batch, as the shuffle takes it: from a fresh stream, or
          // wherever the stream stands, short or across a round.
          const auto n = static_cast<int32_t>(1 + pick() % 100);
          std::vector<int32_t> batch(pick() % 700);
          RandomBelowEach(n, batch);
          for (size_t i = 0; i < batch.size(); ++i)
            ASSERT_EQ(batch[i], straight.Below(n)) << where << ", batch draw " << i;
          break;
        }
        case 5: {
          const uint32_t choices[] = {static_cast<uint32_t>(pick()), straight.seed, ~straight.seed};
          RngSeed = straight.seed = choices[pick() % 3];
          break;
        }
        default:
          ASSERT_EQ(NextRandomWord(), straight.Next()) << where;
          break;
      }
      ASSERT_EQ(RngSeed, straight.seed) << where;
      ASSERT_EQ(RngSeedSeen, straight.seen) << where;
    }
  }
}

TEST_P(TwisterDifferentialTest, RandomOptionsGiveTheSamePasswords) {
  const std::string customChoices[] = {
      "", "zz", "xy", "\xC3\xA9\xC3\xA8\xE2\x82\xAC", "$a0", "\xF0\x9F\x94\x91\xF0\x9F\x94\x92"};
  for (uint64_t trial = 0; trial < 150; ++trial) {
    std::mt19937_64 pick(trial + 1000);
    ReferenceSource straight = StartBoth(static_cast<uint32_t>(pick()), trial + 1000);
    // Several passwords in a row, each starting from the seed chain the one
    // before left behind.
    for (int run = 0; run < 4; ++run) {
      const auto minLen = static_cast<int32_t>(1 + pick() % 40);
      const auto maxLen = minLen + static_cast<int32_t>(pick() % 3 == 0 ? 0 : pick() % 30);
      TDadIzi options{minLen,          maxLen,
                      pick() % 2 == 0, pick() % 2 == 0,
                      pick() % 2 == 0, pick() % 2 == 0,
                      pick() % 3 != 0, customChoices[pick() % std::size(customChoices)]};
      if (BuildPool(options).empty()) options.UseDigits = true;
      const std::u32string want = ReferencePassword(straight, options);
      TDadIzi given = options;
      ASSERT_TRUE(platform::DecodeUtf8(GeneratePassword(given)) == want)
          << "trial " << trial << ", run " << run << ", lengths " << minLen << ".." << maxLen;
      ASSERT_EQ(RngSeed, straight.seed) << "trial " << trial << ", run " << run;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LanePaths, TwisterDifferentialTest,
                         ::testing::Values(LanePath::Fastest, LanePath::Portable),
                         [](const ::testing::TestParamInfo<LanePath>& info) {
                           return info.param == LanePath::Fastest ? "Fastest" : "Portable";
                         });

}  // namespace
