#pragma once

#include <windows.h>

#include <string>

// The picture a description names by its Qt resource path
// (":/window/cycle.svg") is the executable's icon resource named PICTURE_
// and the file's base name in capitals ("PICTURE_CYCLE"), as
// window/pictures.rc names them.
std::wstring PictureResourceName(const std::string& path);

// The picture drawn at `size`; with `withinSize`, at the largest size the
// resource holds that fits `size` instead. nullptr if there is no such
// resource. The caller destroys it.
HICON LoadPicture(const std::string& path, SIZE size, bool withinSize);
