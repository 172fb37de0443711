#pragma once

#include <cstdint>
#include <span>

// MT19937 as in the reference mt19937ar.c, computed lazily, with the
// seedings of announced streams run side by side. The words it hands out
// are the reference's all the same; the random source decides when a
// stream starts and from which seed.

// The most streams seeded side by side, and so the most GUIDs fetched ahead.
inline constexpr int kTwisterLanes = 128;

// An integer in 0..n-1 for n >= 1: the upper half of n * word.
inline int32_t ScaledBelow(int32_t n, uint32_t word) {
  // No caller asks for n below 1; answering 0 keeps the result in range
  // and the word is used up all the same.
  if (n < 1) return 0;
  return static_cast<int32_t>((static_cast<uint64_t>(n) * word) >> 32);
}

class LazyTwister {
 public:
  // MT19937's constants, named as in the reference.
  static constexpr int kStateSize = 624;
  static constexpr int kShift = 397;
  // The seeding words that a stream's first draw reads.
  static constexpr int kFirstDrawWords = kShift + 1;

  bool Started() const { return position_ != kNotSeeded; }

  // Seeds a stream and hands out its first word. `stirsAhead` are the bits
  // of the stirs fetched ahead, in order; when enough are left, the streams
  // they will start are seeded side by side with this one.
  uint32_t Start(uint32_t seed, std::span<const uint32_t> stirsAhead);

  // The stream's next word; it has been started.
  uint32_t Next();

  // Fills `out` with ScaledBelow(n, Next()) for as many words, faster.
  void BelowEach(int32_t n, std::span<int32_t> out);

 private:
  // Word k of a round is twisted when it is handed out, in the reference's
  // order, reading words k + 1 and k + 397 as they stand; and after a
  // seeding, the seeding itself is carried only as far as those reads reach.
  // So the first draw after a seeding costs 397 seeding steps and one twist
  // instead of 623 and 624.
  static constexpr int kNotSeeded = -1;
  // What headLane_ holds when the stream's first words are in words_.
  static constexpr int kNoLane = -1;

  void SeedAhead(uint32_t seed, std::span<const uint32_t> stirsAhead);
  void SeedLanes();
  // Word j, not yet twisted in this round (j >= position_).
  uint32_t Untwisted(int j);
  // The stream's words 0..kFirstDrawWords-1 before their twist: Head()[j * HeadStride()].
  const uint32_t* Head() const { return headLane_ == kNoLane ? words_ : aheadWords_ + headLane_; }
  int HeadStride() const { return headLane_ == kNoLane ? 1 : aheadCount_; }

  uint32_t words_[kStateSize] = {};
  int position_ = kNotSeeded;  // the next word to hand out
  int seededWords_ = 0;        // words 0..seededWords_-1 hold their seeding or later values
  // Where the words below kFirstDrawWords not yet twisted are: in `words_`,
  // or in a lane of aheadWords_, where the stream's first seeding words were
  // computed side by side with others; `words_` then holds only what has
  // been twisted below them.
  int headLane_ = kNoLane;

  uint32_t aheadSeeds_[kTwisterLanes] = {};
  // Seeding word i of lane l is aheadWords_[i * aheadCount_ + l]: rows only
  // as wide as the lanes in use, so that fewer lanes touch less memory.
  uint32_t aheadWords_[kFirstDrawWords * kTwisterLanes] = {};
  uint32_t aheadFirstWords_[kTwisterLanes] = {};  // each lane's word 0, twisted
  int aheadCount_ = 0;                            // lanes holding a predicted stream
  int aheadNext_ = 0;                             // the lane the next stream should match
};
