#pragma once

#include <QString>

class QWidget;

// Names a top-level window's entry in task bars and pagers that show icon
// names (WM_ICON_NAME and _NET_WM_ICON_NAME on X), apart from its title.
// Elsewhere there is no such name, and nothing is done.
void SetIconName(QWidget* window, const QString& name);
