#pragma once

#include <memory>
#include <string>

#include "toolkit/face.h"

// The face of Qt Widgets, for the program to hand to TApplication. Starts Qt
// for the program named `programName` (its windows' WM_CLASS and desktop-file
// id; empty keeps Qt's own, the executable's name), or ends the program with
// one line on the error channel where no window system answers; Qt ends when
// the face is freed.
std::unique_ptr<TFace> MakeQtFace(int& argc, char** argv, const std::string& programName = {});
