#pragma once

// Puts the random source back into its state at program start: both seed
// words 0, twister not seeded, GUIDs from the system. For tests, which need
// a known starting point; the program itself never calls it.
void ResetRandomSource();

// Which code seeds streams side by side. The fastest the processor runs is
// the default; tests select the portable one as well, which an AVX2 machine
// would otherwise never run. Both give the same words.
enum class LanePath { Fastest, Portable };
void SelectLanePath(LanePath path);
// Whether the fastest path differs from the portable one on this machine.
bool WideLanePathAvailable();
