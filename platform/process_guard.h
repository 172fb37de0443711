#pragma once

namespace platform {

// Keeps the passwords in the process's memory out of core files and away
// from debuggers that the same user starts later: the core limit goes to 0
// and, on Linux, the process is marked not dumpable; on Windows a crash is
// not handed to Windows Error Reporting. For the start of main.
void ForbidCoreDumps();

}  // namespace platform
