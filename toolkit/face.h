#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/application.h"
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
//   form.h         TForm::Caption/SetCaption
//   application.h  TApplication::SetProgramName, Initialize, MessageBox,
//                  ShowStartupError
//   clipboard.h    TClipboard::SetAsText
//   shell.h        OpenURL

class TForm;

// And, declared in components.h: TFaceObject, what the face keeps for a
// component, and TFaceObjectDeleter::operator(), which frees it.

// ---- The application

// Starts what the face needs before any form is made (its library, the
// thread's COM); where the program cannot start at all, ends it with a line on
// the error channel and TApplication::kExitAfterError.
void StartApplicationFace(int& argc, char** argv);

// Ends what StartApplicationFace started, once every form is gone.
void EndApplicationFace();

// Runs the message loop until the main form's window closes (returns 0) or
// QuitMessageLoop ends it (returns its code).
int RunMessageLoop();

// Ends the message loop with `code`.
void QuitMessageLoop(int code);

// The user's answer to the error box.
enum class ErrorBoxChoice { Continue, EndProgram };

// Shows the error box, modal, with the error icon, owned by the main form once
// it is on screen (else by the active window), and returns once the user has
// chosen; Esc and closing the box go on.
ErrorBoxChoice ShowErrorBox(const ErrorBox& box);

// The error box as the face hands it to the system, read back from the native
// box it builds for `box` without showing it: what the contract tests compare.
struct NativeErrorBox {
  std::string title;
  std::string message;
  bool errorIcon = false;
  // Shown as written: no markup, no links.
  bool plainText = false;
  // The choices in the order shown, and those Enter and Esc choose.
  std::vector<std::string> choices;
  std::string defaultChoice;
  std::string escapeChoice;
};
NativeErrorBox ErrorBoxAsHandedOver(const ErrorBox& box);

// ---- Forms

// What the face keeps for a form: its window, not yet built, made while the
// form itself is being made (only its address may be kept).
UniqueFaceObject MakeFormFace(TForm& form);

// Takes the form's window off screen and frees it, before the form's
// components go; no handler of the form runs from here on.
void DestroyFormFace(TForm& form);

// Puts the form's window on screen.
void ShowFormFace(TForm& form);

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
