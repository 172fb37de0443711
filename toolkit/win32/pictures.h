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

// `icon` ready for a control of the form. Windows mirrors what it draws in a
// mirrored window, pictures too; none of ours shows a direction that a
// right-to-left reader reads the other way round (the cycle turns clockwise
// in every language; the clipboard and the warning sign are things), so
// there each is handed over mirrored and shows as drawn. Returns the one to
// use (`icon` itself where nothing is mirrored or the mirroring fails).
UniqueIcon ShownAsDrawn(UniqueIcon icon);
