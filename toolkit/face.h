#pragma once

#include <optional>
#include <string>

#include "toolkit/components.h"
#include "toolkit/form_description.h"

// What a face must define: the whole contract between the toolkit's core and
// the code that puts it on screen (toolkit/qt/, toolkit/win32/). The core
// decides; a face only turns its decisions into native controls and native
// input into the core's events. The same contract tests run against each
// face (tests/toolkit/).
//
// Besides the functions below, a face defines the members of the core's
// classes that reach the screen:
//   components.h   TControl::Enabled/SetEnabled/Visible/SetVisible,
//                  TCheckBox::Checked/SetChecked, TEdit::Text/SetText,
//                  TSpinEdit::Value/SetValue/MinValue/SetMinValue/MaxValue/
//                  SetMaxValue, TBitBtn::Click, TMenuItem::Click
//   form.h         TForm::TForm, TForm::~TForm, TForm::Caption/SetCaption
//   application.h  TApplication::SetProgramName, TApplication's constructor
//                  and destructor, Initialize, Run, HandleException,
//                  MessageBox, ShowStartupError
//   clipboard.h    TClipboard::SetAsText
//   shell.h        OpenURL

class TForm;

// And, declared in components.h: TFaceObject, what the face keeps for a
// component, and TFaceObjectDeleter::operator(), which frees it.

// The bytes of the form description of a form class ("TForm1"), found by the
// class name in capitals among the program's resources; nothing when the
// program carries none.
std::optional<std::string> FormDescriptionText(const std::string& formClass);

// Puts the form's window on screen as the description says, creating a
// component for each control (TForm::InsertComponent, MakeComponent) and
// binding each connection to the handler the form publishes
// (TForm::MethodAddress); `description` is nullptr for a form without one,
// which stays an empty window. No handler runs while it builds. Throws
// std::runtime_error naming a binding that cannot be made.
void BuildFormFace(TForm& form, const form_description::FormDescription* description);
