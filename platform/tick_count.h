#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the system started, wrapping at 2^32.
uint32_t TickCount();

}  // namespace platform
