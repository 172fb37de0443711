#include "generator/random_source.h"

#include <algorithm>
#include <utility>

#include "generator/lazy_twister.h"
#include "generator/random_source_testing.h"
#include "platform/guid.h"
#include "platform/tick_count.h"
#include "platform/wipe.h"

uint32_t RngSeed = 0;
uint32_t RngSeedSeen = 0;

namespace {

// The GUID bits of the stirs to come, fetched ahead when stirs are announced.
struct FetchedStirs {
  uint32_t bits[kTwisterLanes] = {};  // in order: bits[next..end-1]
  int next = 0;
  int end = 0;
  int64_t announced = 0;
  int lastFetch = 0;

  std::span<const uint32_t> Ahead() const { return std::span(bits).subspan(next, end - next); }
};

struct RandomSourceState {
  LazyTwister twister;
  FetchedStirs stirs;
  GuidSource guidSource;
};

// Made on the first use, not at start-up, where clearing its 200 KiB would
// cost every start of the window.
RandomSourceState& State() {
  static RandomSourceState state;
  return state;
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
  RandomSourceState& state = State();
  if (RngSeed != RngSeedSeen || !state.twister.Started()) {
    const uint32_t word = state.twister.Start(RngSeed, state.stirs.Ahead());
    // Leaving the complement means that storing the seed just used counts
    // as a change and seeds again.
    RngSeed = ~RngSeed;
    RngSeedSeen = RngSeed;
    return word;
  }
  return state.twister.Next();
}

int32_t RandomBelow(int32_t n) {
  return ScaledBelow(n, NextRandomWord());
}

int32_t UnbiasedRandomBelow(int32_t n) {
  if (n < 1) return 0;
  // Of the 2^32 words, n * word's lower half falls below 2^32 mod n for
  // exactly that many words too many in some results; refusing those leaves
  // each result floor(2^32 / n) words (Lemire's method).
  const auto range = static_cast<uint32_t>(n);
  const uint32_t refused = (0u - range) % range;
  for (;;) {
    const uint64_t product = uint64_t{range} * NextRandomWord();
    if (static_cast<uint32_t>(product) >= refused) return static_cast<int32_t>(product >> 32);
  }
}

void RandomBelowEach(int32_t n, std::span<int32_t> out) {
  if (out.empty()) return;
  // The first draw seeds the stream if the seed word has changed; the rest
  // continue it.
  out[0] = RandomBelow(n);
  State().twister.BelowEach(n, out.subspan(1));
}

void SeedFromClock() {
  RngSeed = platform::TickCount();
}

void StirSeedWithGuid() {
  RandomSourceState& state = State();
  FetchedStirs& stirs = state.stirs;
  // A failure of the source propagates before RngSeed is touched: a
  // password must not be drawn from a seed that was not stirred.
  if (stirs.next == stirs.end) {
    // Announced stirs are fetched a batch at a time, also past the
    // announcement: what is left serves the stirs of the next password. The
    // first batch is what was announced and each later one twice the last,
    // so that one password stays small and many soon run at full width.
    const int fetch =
        stirs.announced > 0
            ? static_cast<int>(std::min<int64_t>(
                  kTwisterLanes, std::max<int64_t>(stirs.announced, 2 * stirs.lastFetch)))
            : 1;
    stirs.lastFetch = fetch;
    std::array<std::array<uint8_t, 16>, kTwisterLanes> guids;
    const auto batch = std::span(guids).first(fetch);
    if (state.guidSource)
      for (std::array<uint8_t, 16>& guid : batch) guid = state.guidSource();
    else
      platform::NewGuids(batch);
    for (int i = 0; i < fetch; ++i) stirs.bits[i] = GuidBits(guids[i]);
    platform::Wipe(guids.data(), sizeof guids);
    stirs.next = 0;
    stirs.end = fetch;
  }
  RngSeed ^= stirs.bits[stirs.next++];
  if (stirs.announced > 0) --stirs.announced;
}

void AnnounceStirs(int64_t count) {
  State().stirs.announced = count;
}

void SetGuidSource(GuidSource source) {
  RandomSourceState& state = State();
  state.guidSource = std::move(source);
  // Bits fetched from the old source must not stand in for the new one's.
  state.stirs = {};
}

void ResetRandomSource() {
  RngSeed = 0;
  RngSeedSeen = 0;
  State() = {};
}
