#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

// The seed word: any change makes the next draw seed the twister afresh.
extern uint32_t RngSeed;
// What RngSeed was left holding by the last seeding.
extern uint32_t RngSeedSeen;

uint32_t NextRandomWord();
// An integer in 0..n-1 for n >= 1: the upper half of n * word.
int32_t RandomBelow(int32_t n);
// An integer in 0..n-1 for n >= 1, each exactly equally likely: as
// RandomBelow, but the words whose product would favour some results are
// drawn again from the same stream.
int32_t UnbiasedRandomBelow(int32_t n);
// Fills `out` with as many draws of RandomBelow(n), in order: the same
// numbers, faster when many come from one stream.
void RandomBelowEach(int32_t n, std::span<int32_t> out);

void SeedFromClock();
// XORs bits of a fresh GUID into RngSeed; throws std::runtime_error when the
// system cannot supply one.
void StirSeedWithGuid();

// Tells the source that the next `count` stirs will each be followed by a
// draw. It then fetches GUIDs a batch at a time, ahead of the stirs (what a
// password leaves over serves the next one's), and seeds the streams they
// will start side by side; the words drawn stay the same. A later call
// replaces the count.
void AnnounceStirs(int64_t count);

// Test seam: replaces where StirSeedWithGuid gets its GUID. An empty
// function restores the system source.
using GuidSource = std::function<std::array<uint8_t, 16>()>;
void SetGuidSource(GuidSource source);
