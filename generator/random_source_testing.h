#pragma once

// Puts the random source back into its state at program start: both seed
// words 0, twister not seeded, GUIDs from the system. For tests, which need
// a known starting point; the program itself never calls it.
void ResetRandomSource();
