/*
 * Zeroes memory with explicit_bzero, whose writes the compiler must keep.
 */
#include "platform/wipe.h"

#include <string.h>

namespace platform {

void Wipe(void* data, size_t size) {
  explicit_bzero(data, size);
}

}  // namespace platform
