#include "generator/random_source.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "generator/random_source_testing.h"
#include "platform/cpu_features.h"
#include "platform/guid.h"
#include "platform/secure_wipe.h"
#include "platform/tick_count.h"

uint32_t RngSeed = 0;
uint32_t RngSeedSeen = 0;

namespace {

// MT19937 as in the reference mt19937ar.c.
constexpr int kStateSize = 624;
constexpr int kShift = 397;
constexpr uint32_t kMatrixA = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;
constexpr uint32_t kInitMultiplier = 1812433253u;

// The twister is computed lazily. Word k of a round is twisted when it is
// handed out, in the reference's order, reading words k + 1 and k + 397 as
// they stand; and after a seeding, the seeding itself is carried only as far
// as those reads reach. So the first draw after a seeding costs 397 seeding
// steps and one twist instead of 623 and 624, and the words handed out are
// the reference's all the same.
constexpr int kNotSeeded = -1;
// The seeding words that a stream's first draw reads.
constexpr int kFirstDrawWords = kShift + 1;

// The seeding is one serial chain of multiplications per stream. When the
// caller announces its stirs, their GUIDs are fetched ahead, the seeds of the
// streams they start follow from them, and the chains of many streams run
// side by side, one lane each, in vector registers.
constexpr int kLanes = 128;
// Fewer streams than this are seeded one by one: the rows of the lanes are
// memory touched afresh, and a page first touched costs more than seeding a
// few streams in turn.
constexpr int kMinLanes = 32;

uint32_t words[kStateSize] = {};
int position = kNotSeeded;  // the next word to hand out
int seededWords = 0;        // words 0..seededWords-1 hold their seeding or later values
// Words 0..kFirstDrawWords-1 not yet twisted: head[j * headStride]. That is
// `words` itself, or a lane of aheadWords, where the stream's first seeding
// words were computed side by side with others; `words` then holds only what
// has been twisted below them.
const uint32_t* head = words;
int headStride = 1;

// GUID bits of the stirs to come, in order: stirsFetched[stirsNext..stirsEnd-1].
uint32_t stirsFetched[kLanes] = {};
int stirsNext = 0;
int stirsEnd = 0;
int64_t stirsAnnounced = 0;
int lastFetch = 0;
uint32_t aheadSeeds[kLanes] = {};
// Seeding word i of lane l is aheadWords[i * aheadCount + l]: rows only as
// wide as the lanes in use, so that fewer lanes touch less memory.
uint32_t aheadWords[kFirstDrawWords * kLanes] = {};
uint32_t aheadFirstWords[kLanes] = {};  // each lane's word 0, twisted
int aheadCount = 0;                     // lanes holding a predicted stream
int aheadNext = 0;                      // the lane the next stream should match

GuidSource guidSource;

uint32_t SeedingStep(uint32_t previous, int i) {
  return kInitMultiplier * (previous ^ (previous >> 30)) + static_cast<uint32_t>(i);
}

uint32_t Twisted(uint32_t current, uint32_t next, uint32_t far) {
  const uint32_t y = (current & kUpperMask) | (next & kLowerMask);
  return far ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
}

// Word j, not yet twisted in this round (j >= position).
uint32_t Untwisted(int j) {
  if (j < kFirstDrawWords) return head[j * headStride];
  for (; seededWords <= j; ++seededWords)
    words[seededWords] = SeedingStep(words[seededWords - 1], seededWords);
  return words[j];
}

// Every lane's chain at once, a row of lanes per step, which the compiler
// turns into vector instructions; inlined into both versions below so that
// each is compiled for its own instruction set.
[[gnu::always_inline]] inline void SeedLanesStepByStep() {
  const int lanes = aheadCount;
  std::copy_n(aheadSeeds, lanes, aheadWords);
  for (int i = 1; i < kFirstDrawWords; ++i) {
    const uint32_t* __restrict previous = aheadWords + (i - 1) * lanes;
    uint32_t* __restrict row = aheadWords + i * lanes;
    for (int l = 0; l < lanes; ++l) row[l] = SeedingStep(previous[l], i);
  }
  // The first draws' twists, too, side by side.
  for (int l = 0; l < lanes; ++l)
    aheadFirstWords[l] =
        Twisted(aheadWords[l], aheadWords[lanes + l], aheadWords[kShift * lanes + l]);
}

#if defined(__x86_64__)
// AVX2 multiplies eight lanes in one instruction where SSE2 needs several.
[[gnu::target("avx2")]] void SeedLanesAvx2() {
  SeedLanesStepByStep();
}
#endif

void SeedLanes() {
#if defined(__x86_64__)
  static const bool avx2 = platform::HasAvx2();
  if (avx2) return SeedLanesAvx2();
#endif
  SeedLanesStepByStep();
}

// Seeds, side by side up to their first draw, `seed` and the streams that
// the fetched stirs will start after it if each stir is followed by a draw.
// A wrong guess costs time only: a lane is used when its seed is the one
// asked for.
void SeedAhead(uint32_t seed) {
  aheadCount = 0;
  aheadNext = 0;
  int stir = stirsNext;
  for (;;) {
    aheadSeeds[aheadCount++] = seed;
    // A seeding leaves the complement; a stir whose bits are 0 changes
    // nothing and its draws continue the stream.
    while (stir < stirsEnd && stirsFetched[stir] == 0) ++stir;
    if (aheadCount == kLanes || stir == stirsEnd) break;
    seed = ~seed ^ stirsFetched[stir++];
  }
  SeedLanes();
}

// Seeds the stream and twists its word 0, which the first draw hands out.
void StartStream(uint32_t seed) {
  const auto predicted = [seed] { return aheadNext < aheadCount && aheadSeeds[aheadNext] == seed; };
  if (!predicted() && stirsEnd - stirsNext >= kMinLanes) SeedAhead(seed);
  if (predicted()) {
    const int lane = aheadNext++;
    head = aheadWords + lane;
    headStride = aheadCount;
    // The seeding goes on from the lane's last word if a draw reaches past it.
    words[kFirstDrawWords - 1] = head[(kFirstDrawWords - 1) * headStride];
    words[0] = aheadFirstWords[lane];
  } else {
    // The first draw reads as far as this anyway.
    head = words;
    headStride = 1;
    words[0] = seed;
    for (int i = 1; i < kFirstDrawWords; ++i) words[i] = SeedingStep(words[i - 1], i);
    words[0] = Twisted(words[0], words[1], words[kShift]);
  }
  seededWords = kFirstDrawWords;
  position = 1;
}

uint32_t Tempered(uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

uint32_t GuidBits(const std::array<uint8_t, 16>& guid) {
  const uint32_t data1 = static_cast<uint32_t>(guid[0]) | static_cast<uint32_t>(guid[1]) << 8 |
                         static_cast<uint32_t>(guid[2]) << 16 |
                         static_cast<uint32_t>(guid[3]) << 24;
  const uint32_t data2 = static_cast<uint32_t>(guid[4]) | static_cast<uint32_t>(guid[5]) << 8;
  const uint32_t data4Second = guid[9];
  return data1 ^ data2 ^ data4Second;
}

}  // namespace

uint32_t NextRandomWord() {
  if (RngSeed != RngSeedSeen || position == kNotSeeded) {
    StartStream(RngSeed);
    // Leaving the complement means that storing the seed just used counts
    // as a change and seeds again.
    RngSeed = ~RngSeed;
    RngSeedSeen = RngSeed;
    return Tempered(words[0]);
  }
  const int k = position;
  const uint32_t next = k + 1 < kStateSize ? Untwisted(k + 1) : words[0];
  const uint32_t far =
      k + kShift < kStateSize ? Untwisted(k + kShift) : words[k + kShift - kStateSize];
  words[k] = Twisted(Untwisted(k), next, far);
  if (++position == kStateSize) {
    // A new round reads only twisted words.
    position = 0;
    head = words;
    headStride = 1;
  }
  return Tempered(words[k]);
}

namespace {

int32_t ScaledBelow(int32_t n, uint32_t word) {
  // No caller asks for n below 1; answering 0 keeps the result in range
  // and the word is used up all the same.
  if (n < 1) return 0;
  return static_cast<int32_t>((static_cast<uint64_t>(n) * word) >> 32);
}

}  // namespace

int32_t RandomBelow(int32_t n) {
  return ScaledBelow(n, NextRandomWord());
}

void RandomBelowEach(int32_t n, std::span<int32_t> out) {
  if (out.empty()) return;
  // The first draw seeds the stream if the seed word has changed.
  out[0] = RandomBelow(n);
  size_t done = 1;
  // While the twist reads only seeding words, in the stream's first round,
  // the seeding chain runs on in a register instead of through `words`, one
  // step a draw: the serial part of the draw, and most of its cost.
  if (seededWords == position + kShift) {
    const int stop = static_cast<int>(
        std::min<size_t>(kStateSize - kShift, static_cast<size_t>(position) + out.size() - done));
    uint32_t seeding = words[seededWords - 1];
    for (int k = position; k < stop; ++k) {
      seeding = SeedingStep(seeding, k + kShift);
      words[k + kShift] = seeding;
      words[k] = Twisted(head[k * headStride], head[(k + 1) * headStride], seeding);
      out[done++] = ScaledBelow(n, Tempered(words[k]));
    }
    if (stop > position) {
      position = stop;
      seededWords = stop + kShift;
    }
  }
  for (; done < out.size(); ++done) out[done] = RandomBelow(n);
}

void SeedFromClock() {
  RngSeed = platform::TickCount();
}

void StirSeedWithGuid() {
  // A failure of the source propagates before RngSeed is touched: a
  // password must not be drawn from a seed that was not stirred.
  if (stirsNext == stirsEnd) {
    // Announced stirs are fetched a batch at a time, also past the
    // announcement: what is left serves the stirs of the next password. The
    // first batch is what was announced and each later one twice the last,
    // so that one password stays small and many soon run at full width.
    const int fetch = stirsAnnounced > 0
                          ? static_cast<int>(std::min<int64_t>(
                                kLanes, std::max<int64_t>(stirsAnnounced, 2 * lastFetch)))
                          : 1;
    lastFetch = fetch;
    std::array<std::array<uint8_t, 16>, kLanes> guids;
    const auto batch = std::span(guids).first(fetch);
    if (guidSource)
      for (std::array<uint8_t, 16>& guid : batch) guid = guidSource();
    else
      platform::NewGuids(batch);
    for (int i = 0; i < fetch; ++i) stirsFetched[i] = GuidBits(guids[i]);
    platform::SecureWipe(guids.data(), sizeof guids);
    stirsNext = 0;
    stirsEnd = fetch;
  }
  RngSeed ^= stirsFetched[stirsNext++];
  if (stirsAnnounced > 0) --stirsAnnounced;
}

void AnnounceStirs(int64_t count) {
  stirsAnnounced = count;
}

void SetGuidSource(GuidSource source) {
  guidSource = std::move(source);
  // Bits fetched from the old source must not stand in for the new one's.
  stirsNext = stirsEnd = 0;
  stirsAnnounced = 0;
  lastFetch = 0;
}

void ResetRandomSource() {
  RngSeed = 0;
  RngSeedSeen = 0;
  for (uint32_t& word : words) word = 0;
  position = kNotSeeded;
  seededWords = 0;
  head = words;
  headStride = 1;
  aheadCount = 0;
  aheadNext = 0;
  SetGuidSource(nullptr);
}
