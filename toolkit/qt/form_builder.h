#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "toolkit/form_description.h"
#include "toolkit/vocabulary.h"

class FormWindow;

// Puts a form description on screen with Qt Widgets: the window's own
// settings, its client area with the controls (placed by their geometry or
// stacked by its box layout), the menu bar with its drop-downs and actions,
// buddies and the tab order. Every property the vocabulary holds for a class
// is applied, in the vocabulary's order (so a spin edit's bounds precede its
// value). Calls `made` for each object that is a component, with its kind.
// Throws std::runtime_error when a property cannot be applied.
void BuildFormWindow(const form_description::FormDescription& description, FormWindow& window,
                     const std::function<void(vocabulary::Kind, QObject*)>& made);

// Whether the Qt face honours a property of a class: by a Qt property of the
// object it makes, or by its own handling. For the contract test.
bool QtFaceHonours(vocabulary::Kind kind, vocabulary::Prop property);
// Whether the object the Qt face makes for a kind has that event as a signal.
bool QtFaceRaises(vocabulary::Kind kind, std::string_view event);
