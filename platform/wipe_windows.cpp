/*
 * Zeroes memory with SecureZeroMemory, whose writes the optimizer must keep.
 */
#include "platform/wipe.h"

#include <windows.h>

namespace platform {

void Wipe(void* data, size_t size) {
  SecureZeroMemory(data, size);
}

}  // namespace platform
