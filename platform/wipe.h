#pragma once

#include <cstddef>

namespace platform {

// Overwrites `size` bytes at `data` with zeros, in a way the compiler keeps
// even right before the memory is freed or goes out of scope: for buffers
// that held a password.
void Wipe(void* data, size_t size);

}  // namespace platform
