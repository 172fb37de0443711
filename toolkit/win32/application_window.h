#pragma once

#include <windows.h>

#include <string>

// The application's own window, which owns the program's one task-bar entry:
// it bears the application title and MAINICON, and owns every form, so that
// the entry reads the title while the main form's caption may say more. It
// has no size, so nothing of it is seen; it is shown and hidden with the
// main form, and the main form's minimising and restoring carry over to it
// both ways.
namespace application_window {

// Made once the application initialises (with the title as its text);
// nullptr before that and after Destroy. Throws std::runtime_error.
void Create(const std::string& title);
void Destroy();
HWND Handle();

// The main form is being shown or hidden by the program.
void FollowMainForm(bool shown, const std::string& title);
// The main form has just been minimised or restored.
void FollowMainFormState(bool minimised);

}  // namespace application_window
