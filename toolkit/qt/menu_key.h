#pragma once

class QMenuBar;

// F10 opens the first menu of `bar`, as it does in the programs of Windows,
// GNOME and KDE; Qt itself gives the menu bar only the Alt key. Down then
// selects the menu's first item, as after F10 and Down on Windows.
void OpenMenuBarOnF10(QMenuBar& bar);
