#pragma once

#include <string_view>

// Hints (tooltips): shown once the pointer has rested kHintPauseMs on a control
// whose hint is not empty, hidden again after HintDisplayTime(text). A hidden
// control shows none.
inline constexpr int kHintPauseMs = 500;
inline constexpr int kHintBaseMs = 2500;
inline constexpr int kHintPerCharacterMs = 200;

// For UTF-8 text; each code point counts as one character, not each byte (a
// letter with a combining accent counts as two).
int HintDisplayTime(std::string_view text);
