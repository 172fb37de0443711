#pragma once

#include <string>

// The shells' completions of the command line, made from its one table of
// options (CliOptions), so that a new option needs no hand-kept copy.
std::string BashCompletion();
std::string ZshCompletion();
std::string FishCompletion();
