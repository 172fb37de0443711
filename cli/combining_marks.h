#pragma once

// Whether `c` is a combining mark: drawn on the character before it, so that
// text beginning with one joins whatever stands in front of it.
bool IsCombiningMark(char32_t c);
