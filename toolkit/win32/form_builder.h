#pragma once

#include <windows.h>

#include <map>

#include "toolkit/form_description.h"

class TForm;
struct Win32Object;

// What the window procedure needs of what the builder made: whose control a
// notification comes from, whose menu entry a command is.
struct FormControls {
  std::map<HWND, Win32Object*> byWindow;
  std::map<UINT, Win32Object*> byCommand;
};

// The parts of a description the window itself is made from, before any
// control: the client area's size and whether there is a menu bar.
struct FormFrame {
  const form_description::Widget* clientArea = nullptr;
  const form_description::Widget* menuBar = nullptr;
  SIZE client{0, 0};
};
FormFrame FrameOf(const form_description::FormDescription& description);

// Builds a description into the form's window, already made from its frame,
// out of native controls placed in pixels as the description gives them:
//   - the client area below the menu bar is the size of the description's
//     central widget, and its vertical box layout places the group boxes;
//   - children of a group box are placed relative to its contents area below
//     the caption, but made children of the form, which gets their
//     notifications (a group box forwards none);
//   - labels and check boxes take the size their text needs;
//   - z-order is tab order, each control preceded by the label that names it
//     for screen readers (its buddy label, or an empty-sized one holding the
//     description's accessibleName).
// Each control and menu entry becomes a component of the form, and the
// description's connections are bound to the form's handlers. Throws
// std::runtime_error naming what cannot be built or bound.
void BuildForm(const form_description::FormDescription& description, const FormFrame& frame,
               TForm& form, HWND window, HFONT font, FormControls& controls);
