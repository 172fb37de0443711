#include "platform/process_guard.h"

#include <windows.h>

namespace platform {

void ForbidCoreDumps() {
  // A crash goes to Windows Error Reporting, which may keep a dump of the
  // process's memory; with this the system does not call it. There is no
  // way to keep out a debugger of the same user, as Linux's "not dumpable"
  // does.
  SetErrorMode(GetErrorMode() | SEM_NOGPFAULTERRORBOX);
}

}  // namespace platform
