#include "generator/lazy_twister.h"

#include <algorithm>

#include "generator/random_source_testing.h"
#include "platform/cpu_features.h"

namespace {

constexpr uint32_t kMatrixA = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;
constexpr uint32_t kInitMultiplier = 1812433253u;

// Fewer streams than this are seeded one by one: the rows of the lanes are
// memory touched afresh, and a page first touched costs more than seeding a
// few streams in turn.
constexpr int kMinLanes = 32;

LanePath lanePath = LanePath::Fastest;

uint32_t SeedingStep(uint32_t previous, int i) {
  return kInitMultiplier * (previous ^ (previous >> 30)) + static_cast<uint32_t>(i);
}

uint32_t Twisted(uint32_t current, uint32_t next, uint32_t far) {
  const uint32_t y = (current & kUpperMask) | (next & kLowerMask);
  return far ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
}

uint32_t Tempered(uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

// Every lane's chain at once, a row of lanes per step, which the compiler
// turns into vector instructions; inlined into both versions below so that
// each is compiled for its own instruction set.
[[gnu::always_inline]] inline void SeedLanesStepByStep(const uint32_t* seeds, int lanes,
                                                       uint32_t* words, uint32_t* firstWords) {
  constexpr int kFirstDrawWords = LazyTwister::kFirstDrawWords;
  constexpr int kShift = LazyTwister::kShift;
  std::copy_n(seeds, lanes, words);
  for (int i = 1; i < kFirstDrawWords; ++i) {
    const uint32_t* __restrict previous = words + (i - 1) * lanes;
    uint32_t* __restrict row = words + i * lanes;
    for (int l = 0; l < lanes; ++l) row[l] = SeedingStep(previous[l], i);
  }
  // The first draws' twists, too, side by side.
  for (int l = 0; l < lanes; ++l)
    firstWords[l] = Twisted(words[l], words[lanes + l], words[kShift * lanes + l]);
}

void SeedLanesPortable(const uint32_t* seeds, int lanes, uint32_t* words, uint32_t* firstWords) {
  SeedLanesStepByStep(seeds, lanes, words, firstWords);
}

#if defined(__x86_64__)
// AVX2 multiplies eight lanes in one instruction where SSE2 needs several.
[[gnu::target("avx2")]] void SeedLanesAvx2(const uint32_t* seeds, int lanes, uint32_t* words,
                                           uint32_t* firstWords) {
  SeedLanesStepByStep(seeds, lanes, words, firstWords);
}

bool HasAvx2() {
  static const bool avx2 = platform::HasAvx2();
  return avx2;
}
#endif

}  // namespace

void SelectLanePath(LanePath path) {
  lanePath = path;
}

bool WideLanePathAvailable() {
#if defined(__x86_64__)
  return HasAvx2();
#else
  return false;
#endif
}

void LazyTwister::SeedLanes() {
#if defined(__x86_64__)
  if (lanePath == LanePath::Fastest && HasAvx2())
    return SeedLanesAvx2(aheadSeeds_, aheadCount_, aheadWords_, aheadFirstWords_);
#endif
  SeedLanesPortable(aheadSeeds_, aheadCount_, aheadWords_, aheadFirstWords_);
}

// Seeds, side by side up to their first draw, `seed` and the streams that
// the stirs ahead will start after it if each stir is followed by a draw.
// A wrong guess costs time only: a lane is used when its seed is the one
// asked for.
void LazyTwister::SeedAhead(uint32_t seed, std::span<const uint32_t> stirsAhead) {
  aheadCount_ = 0;
  aheadNext_ = 0;
  size_t stir = 0;
  for (;;) {
    aheadSeeds_[aheadCount_++] = seed;
    // A seeding leaves the complement; a stir whose bits are 0 changes
    // nothing and its draws continue the stream.
    while (stir < stirsAhead.size() && stirsAhead[stir] == 0) ++stir;
    if (aheadCount_ == kTwisterLanes || stir == stirsAhead.size()) break;
    seed = ~seed ^ stirsAhead[stir++];
  }
  SeedLanes();
}

uint32_t LazyTwister::Start(uint32_t seed, std::span<const uint32_t> stirsAhead) {
  const auto predicted = [this, seed] {
    return aheadNext_ < aheadCount_ && aheadSeeds_[aheadNext_] == seed;
  };
  if (!predicted() && stirsAhead.size() >= kMinLanes) SeedAhead(seed, stirsAhead);
  if (predicted()) {
    const int lane = aheadNext_++;
    headLane_ = lane;
    // The seeding goes on from the lane's last word if a draw reaches past it.
    words_[kFirstDrawWords - 1] = Head()[(kFirstDrawWords - 1) * HeadStride()];
    words_[0] = aheadFirstWords_[lane];
  } else {
    // The first draw reads as far as this anyway.
    headLane_ = kNoLane;
    words_[0] = seed;
    for (int i = 1; i < kFirstDrawWords; ++i) words_[i] = SeedingStep(words_[i - 1], i);
    words_[0] = Twisted(words_[0], words_[1], words_[kShift]);
  }
  seededWords_ = kFirstDrawWords;
  position_ = 1;
  return Tempered(words_[0]);
}

uint32_t LazyTwister::Untwisted(int j) {
  if (j < kFirstDrawWords) return Head()[j * HeadStride()];
  for (; seededWords_ <= j; ++seededWords_)
    words_[seededWords_] = SeedingStep(words_[seededWords_ - 1], seededWords_);
  return words_[j];
}

uint32_t LazyTwister::Next() {
  const int k = position_;
  const uint32_t next = k + 1 < kStateSize ? Untwisted(k + 1) : words_[0];
  const uint32_t far =
      k + kShift < kStateSize ? Untwisted(k + kShift) : words_[k + kShift - kStateSize];
  words_[k] = Twisted(Untwisted(k), next, far);
  if (++position_ == kStateSize) {
    // A new round reads only twisted words.
    position_ = 0;
    headLane_ = kNoLane;
  }
  return Tempered(words_[k]);
}

void LazyTwister::BelowEach(int32_t n, std::span<int32_t> out) {
  size_t done = 0;
  // While the twist reads only seeding words, in the stream's first round,
  // the seeding chain runs on in a register instead of through `words_`, one
  // step a draw: the serial part of the draw, and most of its cost.
  if (!out.empty() && seededWords_ == position_ + kShift) {
    const int stop = static_cast<int>(
        std::min<size_t>(kStateSize - kShift, static_cast<size_t>(position_) + out.size()));
    const uint32_t* head = Head();
    const int stride = HeadStride();
    uint32_t seeding = words_[seededWords_ - 1];
    for (int k = position_; k < stop; ++k) {
      seeding = SeedingStep(seeding, k + kShift);
      words_[k + kShift] = seeding;
      words_[k] = Twisted(head[k * stride], head[(k + 1) * stride], seeding);
      out[done++] = ScaledBelow(n, Tempered(words_[k]));
    }
    if (stop > position_) {
      position_ = stop;
      seededWords_ = stop + kShift;
    }
  }
  for (; done < out.size(); ++done) out[done] = ScaledBelow(n, Next());
}
