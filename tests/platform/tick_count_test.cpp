#include "platform/tick_count.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>

namespace {

// The kernel's own count of seconds since boot, read independently of the
// clock call under test.
bool ReadUptimeMs(uint64_t& ms) {
#if defined(__linux__)
  std::ifstream uptime("/proc/uptime");
  double seconds = 0;
  if (!(uptime >> seconds)) return false;
  ms = static_cast<uint64_t>(seconds * 1000.0);
  return true;
#else
  // Windows counts from its own start, which under wine is not Linux's.
  (void)ms;
  return false;
#endif
}

TEST(TickCountTest, CountsMillisecondsSinceBoot) {
  uint64_t uptimeMs = 0;
  if (!ReadUptimeMs(uptimeMs)) GTEST_SKIP() << "no count since boot to compare with";
  const uint32_t ticks = platform::TickCount();
  // The count wraps at 2^32, so compare modulo 2^32. /proc/uptime has a
  // resolution of 10 ms.
  const auto difference = static_cast<int32_t>(ticks - static_cast<uint32_t>(uptimeMs));
  EXPECT_GE(difference, -50);
  EXPECT_LE(difference, 1000);
}

TEST(TickCountTest, AdvancesWithElapsedTime) {
  const uint32_t before = platform::TickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  const uint32_t elapsed = platform::TickCount() - before;
  EXPECT_GE(elapsed, 119u);
  EXPECT_LT(elapsed, 5000u);
}

}  // namespace
