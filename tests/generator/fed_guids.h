#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>

#include "generator/random_source.h"
#include "generator/random_source_testing.h"

using Guid = std::array<uint8_t, 16>;

// GUID k of a fed sequence holds the bytes 16k, 16k + 1, ... 16k + 15
// (modulo 256), so GUID 0 is 00 01 ... 0F.
inline Guid CountingGuid(uint64_t k) {
  Guid guid{};
  for (size_t i = 0; i < guid.size(); ++i) guid[i] = static_cast<uint8_t>(k * 16 + i);
  return guid;
}

// GUID k of a pseudo-random sequence; every fifth one is all zeros, a stir
// that changes nothing and so lets the stream run on.
inline Guid ScrambledGuid(uint64_t seed, uint64_t k) {
  Guid guid{};
  if (k % 5 == 4) return guid;
  std::mt19937_64 bits(seed * 1000003u + k);
  for (uint8_t& byte : guid) byte = static_cast<uint8_t>(bits());
  return guid;
}

// Starts every test from the random source's start state and feeds it
// known GUIDs instead of the kernel's.
class FedGuidTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRandomSource(); }
  void TearDown() override { ResetRandomSource(); }

  void Feed(std::function<Guid(uint64_t)> guidAt) {
    SetGuidSource([this, guidAt = std::move(guidAt)] { return guidAt(guidsTaken_++); });
  }

  uint64_t guidsTaken_ = 0;
};
