#pragma once

#include <windows.h>

#include <string>

// The error box where Windows has no task dialog (common controls before
// version 6): a plain message box, modal, with the error icon, whose own OK
// and Cancel stand for "End program" and "Continue". Its text says so below
// the message, naming the buttons as Windows does in the user's language.
// Cancel is the default, and Esc chooses it. The texts come translated. True
// when the user chose to end the program.
bool AskEndProgramInMessageBox(HWND owner, const std::string& title, const std::string& message,
                               const std::string& endProgramText, const std::string& continueText);
