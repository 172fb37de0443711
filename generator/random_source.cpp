#include "generator/random_source.h"

#include <utility>

#include "generator/random_source_testing.h"
#include "platform/guid.h"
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

// Positions past the last word: all handed out, or never seeded.
constexpr int kExhausted = kStateSize;
constexpr int kNotSeeded = kStateSize + 1;

uint32_t words[kStateSize] = {};
int position = kNotSeeded;
GuidSource guidSource;

void Seed(uint32_t seed) {
  words[0] = seed;
  for (int i = 1; i < kStateSize; ++i)
    words[i] = kInitMultiplier * (words[i - 1] ^ (words[i - 1] >> 30)) + static_cast<uint32_t>(i);
}

uint32_t Twisted(uint32_t current, uint32_t next, uint32_t far) {
  const uint32_t y = (current & kUpperMask) | (next & kLowerMask);
  return far ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
}

// Regenerates all words in index order; split in three runs so that the
// partners need no modulo.
void Regenerate() {
  int i = 0;
  for (; i < kStateSize - kShift; ++i)
    words[i] = Twisted(words[i], words[i + 1], words[i + kShift]);
  for (; i < kStateSize - 1; ++i)
    words[i] = Twisted(words[i], words[i + 1], words[i + kShift - kStateSize]);
  words[i] = Twisted(words[i], words[0], words[kShift - 1]);
}

uint32_t Tempered(uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

}  // namespace

uint32_t NextRandomWord() {
  if (RngSeed != RngSeedSeen) position = kNotSeeded;
  if (position >= kExhausted) {
    if (position == kNotSeeded) {
      Seed(RngSeed);
      // Leaving the complement means that storing the seed just used counts
      // as a change and seeds again.
      RngSeed = ~RngSeed;
      RngSeedSeen = RngSeed;
    }
    Regenerate();
    position = 0;
  }
  return Tempered(words[position++]);
}

int32_t RandomBelow(int32_t n) {
  const uint32_t word = NextRandomWord();
  // No caller asks for n below 1; answering 0 keeps the result in range
  // and the word is used up all the same.
  if (n < 1) return 0;
  return static_cast<int32_t>((static_cast<uint64_t>(n) * word) >> 32);
}

void SeedFromClock() {
  RngSeed = platform::TickCount();
}

void StirSeedWithGuid() {
  // A failure of the source propagates before RngSeed is touched: a
  // password must not be drawn from a seed that was not stirred.
  const std::array<uint8_t, 16> guid = guidSource ? guidSource() : platform::NewGuid();
  const uint32_t data1 = static_cast<uint32_t>(guid[0]) | static_cast<uint32_t>(guid[1]) << 8 |
                         static_cast<uint32_t>(guid[2]) << 16 |
                         static_cast<uint32_t>(guid[3]) << 24;
  const uint32_t data2 = static_cast<uint32_t>(guid[4]) | static_cast<uint32_t>(guid[5]) << 8;
  const uint32_t data4Second = guid[9];
  RngSeed ^= data1 ^ data2 ^ data4Second;
}

void SetGuidSource(GuidSource source) {
  guidSource = std::move(source);
}

void ResetRandomSource() {
  RngSeed = 0;
  RngSeedSeen = 0;
  for (uint32_t& word : words) word = 0;
  position = kNotSeeded;
  guidSource = nullptr;
}
