#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "generator/options.h"

// The longest password and the most passwords one call gives: far beyond
// any real use. They bound the output, not the time: every password shuffles
// the whole pool, so with hundreds of thousands of characters from --chars a
// thousand passwords take seconds, and the full count more than a day.
inline constexpr int32_t kMaxLength = 1024;
inline constexpr int64_t kMaxCount = 10'000'000;

// What the command line asks for.
struct CliRequest {
  enum class Action { Generate, Help, Version };
  Action action = Action::Generate;
  // The window's start state: length 15, fixed size, every class, unique.
  TDadIzi options{15, 15, true, true, true, true, true, {}};
  int64_t count = 1;
  bool entropy = false;
};

struct ParsedArguments {
  CliRequest request;
  std::string error;  // one line, without the program's name; empty when the request is good
};

// Reads the arguments in GNU style (getopt_long, so it resets getopt's
// state), `args[0]` being the program's name, and checks the request.
ParsedArguments ParseArguments(std::span<char* const> args);

std::string HelpText();
