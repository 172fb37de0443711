#pragma once

#include <string>

// Hands the address to the desktop's default program for it (the browser)
// and does not wait; a failure is not reported.
void OpenURL(const std::string& url);
