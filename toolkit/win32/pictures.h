#pragma once

#include <windows.h>

#include <string>

// The picture a description names by its Qt resource path
// (":/window/cycle.svg") is the executable's icon resource named by the
// file's base name in capitals ("CYCLE").
std::wstring PictureResourceName(const std::string& path);

// The picture drawn at `size`; with `withinSize`, at the largest size the
// resource holds that fits `size` instead. nullptr if there is no such
// resource. The caller destroys it.
HICON LoadPicture(const std::string& path, SIZE size, bool withinSize);
