#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// Fills `out` with fresh version-4 GUIDs from the system's CSPRNG (the kernel's on Linux), read
// straight into it in one go; the caller wipes them when done. Each is laid
// out as in memory on Windows: a 32-bit field, two 16-bit fields
// (little-endian), eight bytes. Throws std::system_error when the kernel
// gives no random bytes.
void NewGuids(std::span<std::array<uint8_t, 16>> out);

// Reads up to `size` random bytes into `buffer` as getrandom(2) does: the
// count read, or -1 with errno set.
using RandomBytesReader = ssize_t (*)(void* buffer, size_t size);

// One GUID as NewGuids makes them, with its byte source passed in, so that
// tests can feed short reads, interruptions and failures.
std::array<uint8_t, 16> NewGuidFrom(RandomBytesReader read);

}  // namespace platform
