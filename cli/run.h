#pragma once

#include <span>

// The command-line program: `args` as main gets them, the passwords to the
// file descriptor `out`, messages to `err`. Returns the exit status.
int RunCli(std::span<char* const> args, int out, int err);
