/*
 * Reads through getrandom with no flags, so it waits until the kernel's generator is seeded.
 */
#include "platform/system_random.h"

#include <sys/random.h>

namespace platform {

ssize_t ReadSystemRandom(void* buffer, size_t size) {
  return getrandom(buffer, size, 0);
}

}  // namespace platform
