#pragma once

#include <windows.h>

#include <string>

// Gives a control the name screen readers announce, through the
// accessibility property services, where its own text is not that name.
// Needs COM on the calling thread; returns whether the services took it.
bool SetAccessibleName(HWND control, const std::string& name);
