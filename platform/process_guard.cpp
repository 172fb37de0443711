#include "platform/process_guard.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace platform {

void ForbidCoreDumps() {
  // Both only take something away, which the kernel never refuses; the hard
  // limit goes too, so nothing later in the process can raise it again.
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
  // Not dumpable as well: the limit binds core files, not a handler that
  // core_pattern pipes to; and /proc/PID/mem and ptrace close to the user's
  // other processes.
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

}  // namespace platform
