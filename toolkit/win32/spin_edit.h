#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "toolkit/win32/face.h"

// TSpinEdit in the Win32 face: an edit with an up-down control as its arrows,
// the value kept by SpinEditRules. The edit refuses typed characters that
// cannot be part of a number; pasting is not checked.

// Makes the edit and its arrows at `place` in `parent`, into `face`; throws
// std::runtime_error naming the control by `shownName` (escaped already).
void CreateSpinEdit(Win32Object* face, HWND parent, RECT place, int id,
                    const std::string& shownName);

// The user changed the edit's text.
void SpinEditTextChanged(Win32Object* face);
// An arrow or the Up/Down key; returns TRUE, as the up-down control is not
// to change its position itself.
LRESULT SpinEditStepped(Win32Object* face, const NMUPDOWN& step);
// Shows the number the rules ask for, raising OnChange if the text changed.
void RewriteSpinEdit(Win32Object* face, int32_t value);
