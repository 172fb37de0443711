#include "platform/system_random.h"

// clang-format off
#include <windows.h>
#include <bcrypt.h>
// clang-format on

#include <algorithm>
#include <cerrno>
#include <limits>

namespace platform {

namespace {

using GenRandomFunction = NTSTATUS(WINAPI*)(BCRYPT_ALG_HANDLE, PUCHAR, ULONG, ULONG);

// The generator's library is loaded when random bytes are first asked for,
// not with the program: under wine it brings a TLS library and its
// dependencies with it (2.5 MiB, and their set-up), which the window's start
// would pay for before any password is asked for. From the system folder
// only, so that no file beside the program can stand in for it.
GenRandomFunction GenRandom() {
  static const GenRandomFunction function = []() -> GenRandomFunction {
    const HMODULE library = LoadLibraryExW(L"bcrypt.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr) return nullptr;
    return reinterpret_cast<GenRandomFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "BCryptGenRandom")));
  }();
  return function;
}

}  // namespace

ssize_t ReadSystemRandom(void* buffer, size_t size) {
  const GenRandomFunction genRandom = GenRandom();
  if (genRandom == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  // One call fills a whole batch of GUIDs; CoCreateGuid would make a call,
  // and a call into the system's generator, per GUID.
  const ULONG count = static_cast<ULONG>(std::min<size_t>(size, std::numeric_limits<ULONG>::max()));
  if (!BCRYPT_SUCCESS(genRandom(nullptr, static_cast<PUCHAR>(buffer), count,
                                BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
    errno = EIO;
    return -1;
  }
  return static_cast<ssize_t>(count);
}

}  // namespace platform
