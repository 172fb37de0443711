#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/handles.h"

// The picture a description names by its Qt resource path
// (":/window/cycle.svg") is the executable's icon resource named PICTURE_ and
// the file's base name in capitals ("PICTURE_CYCLE"): the prefix keeps every
// picture after "MAINICON", the first icon group, which the shell shows as
// the program's icon.
std::wstring PictureResourceName(const std::string& path);

// The picture drawn at `size`; with `withinSize`, at the largest size the
// resource holds that fits `size` instead. Empty if there is no such
// resource.
UniqueIcon LoadPicture(const std::string& path, SIZE size, bool withinSize);
