#pragma once

#include <windows.h>

#include <map>

#include "toolkit/form_description.h"
#include "toolkit/form_plan.h"
#include "toolkit/win32/handles.h"

class TForm;
struct Win32Object;

// What the window procedure needs of what the builder made: whose control a
// notification comes from, whose menu entry a command is.
struct FormControls {
  std::map<HWND, Win32Object*> byWindow;
  std::map<UINT, Win32Object*> byCommand;
};

// What the plan needs measured in the form's font: text by GDI, heights in
// dialog units, a group box's caption as one line of text.
class Win32Metrics : public FaceMetrics {
 public:
  // Measures on the screen's device context.
  explicit Win32Metrics(HFONT font);
  form_description::Size NaturalSize(const form_description::Widget& control) const override;
  PlanPoint GroupBoxContentsOrigin(const form_description::Widget& groupBox) const override;

 private:
  WindowDC dc_;
  int textHeight_ = 0;
};

// Builds the core's plan of a description into the form's window, already
// framed as the plan says, out of native controls: each where the plan puts
// it, made children of the form (which gets their notifications; a group box
// forwards none), in the plan's order, which is their z-order, each edit
// without a label of its own preceded by one of no size holding its
// accessibleName, for screen readers. Each control and menu entry becomes a
// component of the form, and the description's connections are bound to the
// form's handlers. Throws std::runtime_error naming what cannot be built or
// bound.
void BuildForm(const form_description::FormDescription& description, const FormPlan& plan,
               TForm& form, HWND window, HFONT font, FormControls& controls);
