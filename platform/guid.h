#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A fresh version-4 GUID from the kernel's CSPRNG, laid out as in memory on
// Windows: a 32-bit field, two 16-bit fields (little-endian), eight bytes.
// Throws std::system_error when the kernel gives no random bytes.
std::array<uint8_t, 16> NewGuid();

}  // namespace platform
