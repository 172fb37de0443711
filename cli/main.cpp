#include <unistd.h>

#include <csignal>

#include "cli/run.h"
#include "generator/random_source.h"
#include "platform/process_guard.h"

int main(int argc, char** argv) {
  platform::ForbidCoreDumps();
  // A reader that goes away shows as EPIPE from write, which ends the
  // program quietly instead of killing it.
  std::signal(SIGPIPE, SIG_IGN);
  // As the window's start-up does; every password stirs in GUIDs as well.
  SeedFromClock();
  return RunCli({argv, static_cast<size_t>(argc)}, STDOUT_FILENO, STDERR_FILENO);
}
