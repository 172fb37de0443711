#pragma once

#include <cstddef>

namespace platform {

// Overwrites `size` bytes at `data` with zeros, a write the compiler keeps
// even when nothing reads the bytes again.
void SecureWipe(void* data, size_t size);

}  // namespace platform
