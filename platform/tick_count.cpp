#include "platform/tick_count.h"

#include <time.h>

namespace platform {

uint32_t TickCount() {
  // The boot-time clock keeps counting while the machine sleeps, as the
  // Windows tick count does; the monotonic clock would not.
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const uint64_t ms =
      static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

}  // namespace platform
