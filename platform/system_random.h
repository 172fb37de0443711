#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform {

// Reads up to `size` bytes from the system's CSPRNG into `buffer`, as
// getrandom(2) does: the count read, or -1 with errno set.
ssize_t ReadSystemRandom(void* buffer, size_t size);

}  // namespace platform
