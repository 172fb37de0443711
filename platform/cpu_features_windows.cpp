#include "platform/cpu_features.h"

namespace platform {

bool HasAvx2() {
  // libgcc's check, which also asks whether the system saves the AVX
  // registers; Windows has no C library that has asked already.
  return __builtin_cpu_supports("avx2");
}

}  // namespace platform
