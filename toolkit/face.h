#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/components.h"
#include "toolkit/form_description.h"

// What a face must do: the whole contract between the toolkit's core and the
// code that puts it on screen (toolkit/qt/, toolkit/win32/, the tests'
// headless face). The program makes one face and hands it to TApplication,
// which owns it; the core reaches the screen only through it and through the
// face objects it makes (TFaceObject, components.h). The core decides; a face
// only turns its decisions into native controls and native input into the
// core's events. The same contract tests run against each face
// (tests/toolkit/).

class TForm;
struct ErrorBox;

// The user's answer to the error box.
enum class ErrorBoxChoice { Continue, EndProgram };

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

class TFace {
 public:
  TFace() = default;
  TFace(const TFace&) = delete;
  TFace& operator=(const TFace&) = delete;
  // Ends what the face started (its library, the thread's COM), once every
  // form is gone.
  virtual ~TFace() = default;

  // ---- The application

  // Installs what holds for every window: the hint timing, the application
  // icon, what screen readers read of the edits; `title` names the program
  // where the system shows it apart from any window (Windows' task bar).
  virtual void Initialize(const std::string& title) = 0;

  // Runs the message loop until the main form's window closes (returns 0) or
  // QuitMessageLoop ends it (returns its code).
  virtual int RunMessageLoop() = 0;
  // Ends the message loop with `code`.
  virtual void QuitMessageLoop(int code) = 0;

  // Shows the error box, modal, with the error icon, owned by the main form
  // once it is on screen (else by the active window), and returns once the
  // user has chosen; Esc and closing the box go on.
  virtual ErrorBoxChoice ShowErrorBox(const ErrorBox& box) = 0;
  virtual NativeErrorBox ErrorBoxAsHandedOver(const ErrorBox& box) = 0;

  // The standard message box: titled, no icon, one OK button; returns once
  // the user has closed it.
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
  // A plain system message box with the error icon, before any form is
  // shown (and, where there is a terminal, a line on the error channel).
  virtual void ShowStartupError(const std::string& title, const std::string& message) = 0;

  // Replaces the clipboard's contents with the text, marked as a secret
  // where the desktop knows such a mark (TClipboard).
  virtual void SetClipboardText(const std::string& text) = 0;
  // Hands the address to the desktop's default program for it, not waiting.
  virtual void OpenURL(const std::string& url) = 0;

  // ---- Forms

  // What the face keeps for a form: its window, not yet built, made while the
  // form itself is being made (only its address may be kept).
  virtual UniqueFaceObject MakeFormFace(TForm& form) = 0;

  // Takes the form's window off screen and frees it, before the form's
  // components go; no handler of the form runs from here on.
  virtual void DestroyFormFace(TForm& form) = 0;

  // Puts the form's window on screen.
  virtual void ShowFormFace(TForm& form) = 0;

  // The bytes of the form description of a form class ("TForm1"), found by
  // the class name in capitals among the program's resources; nothing when
  // the program carries none.
  virtual std::optional<std::string> FormDescriptionText(const std::string& formClass) = 0;

  // Puts the form's window on screen as the description says, creating a
  // component for each control (TForm::InsertComponent, MakeComponent) and
  // binding each connection to the handler the form publishes
  // (TForm::MethodAddress); `description` is nullptr for a form without one,
  // which stays an empty window. No handler runs while it builds. Throws
  // std::runtime_error naming a binding that cannot be made.
  virtual void BuildFormFace(TForm& form, const form_description::FormDescription* description) = 0;
};
