#pragma once

#include <functional>

// Qt keeps what lives as long as the program (sockets, locks) in the folder
// XDG_RUNTIME_DIR names; where the session names none, Qt makes
// TMPDIR/runtime-USER at start and leaves it behind. The program stores
// nothing, so it then takes a private folder of its own instead, which goes
// when the program ends (a program killed outright leaves it, empty).

// Where XDG_RUNTIME_DIR is unset or empty, makes the private folder and names
// it there. Before Qt starts.
void ProvideRuntimeFolder();

// Removes the private folder, if there is one. Safe to call more than once.
void RemoveRuntimeFolder();

// Runs `start` (which starts a program that may outlive the window, such as
// the browser) with XDG_RUNTIME_DIR as the session had it.
void WithSessionRuntimeFolder(const std::function<void()>& start);
