#include "platform/system_random.h"

// clang-format off
#include <windows.h>
#include <bcrypt.h>
// clang-format on

#include <algorithm>
#include <cerrno>
#include <limits>

namespace platform {

ssize_t ReadSystemRandom(void* buffer, size_t size) {
  // One call fills a whole batch of GUIDs; CoCreateGuid would make a call,
  // and a call into the system's generator, per GUID.
  const ULONG count = static_cast<ULONG>(std::min<size_t>(size, std::numeric_limits<ULONG>::max()));
  if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, static_cast<PUCHAR>(buffer), count,
                                      BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
    errno = EIO;
    return -1;
  }
  return static_cast<ssize_t>(count);
}

}  // namespace platform
