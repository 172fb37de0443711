#pragma once

#include <cstdint>
#include <string>

// The generation options, as the window hands them over from its controls.
struct TDadIzi {
  int32_t MinLen;
  int32_t MaxLen;
  bool UseLower;
  bool UseUpper;
  bool UseDigits;
  bool UseSpecial;
  bool Unique;
  std::string CustomChars;  // UTF-8, as typed by the user
};

// The one process-wide instance; it keeps its values between presses of Generate.
extern TDadIzi GenOptions;
