/*
 * Wipes through SecureZeroMemory, which, unlike memset, survives as a dead store.
 */
#include "platform/secure_wipe.h"

#include <windows.h>

namespace platform {

void SecureWipe(void* data, size_t size) {
  SecureZeroMemory(data, size);
}

}  // namespace platform
