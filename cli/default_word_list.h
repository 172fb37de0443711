#pragma once

#include <string_view>

// The EFF's large word list, (c) 2016 Electronic Frontier Foundation,
// CC BY 3.0 US, as words/eff_large_wordlist.txt holds it; made into a
// source file by the build, so that the program carries it everywhere.
extern const std::string_view kDefaultWordListText;
