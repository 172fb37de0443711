#pragma once

#include <memory>
#include <string>

#include "toolkit/form.h"
#include "toolkit/form_plan.h"

// What a face shows of a form's control, read back from the native control,
// to hold each face to the core's plan. One implementation per face.
struct ShownControl {
  // In the client area, as on screen.
  PlanRect place;
  // Among the controls Tab stops at, in the order it goes; -1 for none.
  int tabIndex = -1;
  // As a screen reader asks for them.
  std::string accessibleName;
  std::string accessibleDescription;
};

// What the face measures for the form's plan, in the form's font.
std::unique_ptr<FaceMetrics> MetricsOf(TForm& form);
ShownControl ReadBack(TForm& form, const std::string& name);
