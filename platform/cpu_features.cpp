#include "platform/cpu_features.h"

#if defined(__x86_64__)
// glibc writes this header for C; g++ takes its _Bool as an extension,
// clang++ does not.
#if defined(__clang__)
#define _Bool bool
#endif
#include <sys/platform/x86.h>
#undef _Bool
#endif

namespace platform {

bool HasAvx2() {
#if defined(__x86_64__)
  // The C library has already asked the processor; asking it again with
  // cpuid is slow in a virtual machine, and one password a call is mostly
  // start-up.
  return CPU_FEATURE_ACTIVE(AVX2);
#else
  return false;
#endif
}

}  // namespace platform
