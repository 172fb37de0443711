#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/translation.h"
#include "toolkit/components.h"
#include "toolkit/form.h"

class TApplication;
class TFace;

// Set by TApplication's constructor, emptied by its destructor.
extern TApplication* Application;

// What the error box says of an exception that escaped a handler.
std::string ExceptionMessage(const std::exception_ptr& error);

// Shows in the error box an exception that a face caught at the edge of its
// event delivery, where it must not run on through the native library's
// frames; nothing is shown while there is no application.
void ReportException(const std::exception_ptr& error);

// What the error box shows, decided by the core; a face shows it as it is.
struct ErrorBox {
  std::string title;
  std::string message;
  // The two choices, translated: going on is the default and what Esc does.
  std::string continueText;
  std::string endProgramText;
};

// The application object: title, start-up, forms, message loop and the error
// box for exceptions that escape an event handler.
class TApplication : public TObject {
 public:
  // The error box's two choices, as written; a face shows them translated.
  static constexpr const char* kContinueText = platform::TranslatedLater("Continue");
  static constexpr const char* kEndProgramText = platform::TranslatedLater("End program");
  // The exit code when the user ends the program from the error box.
  static constexpr int kExitAfterError = 1;

  // Takes over the face the program puts itself on screen with (Qt's, the
  // Win32 one, the tests' headless one), which has started its library; the
  // face goes after every form.
  explicit TApplication(std::unique_ptr<TFace> face);
  ~TApplication() override;

  TFace& Face() const { return *face_; }

  // The title of the application's message boxes.
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& Title() const { return title_; }

  // Installs the hint timing, the application icon and what screen readers
  // read of the edits.
  void Initialize();

  // Allocates a T into `reference` (so it is set while T is built), then
  // builds it from its form description. If that throws, the form is deleted,
  // `reference` emptied and the exception passed on. The first form created
  // (while it lives) is the main form. The application owns its forms and
  // frees them, last made first; a form freed before (delete) leaves it.
  template <class T>
  void CreateForm(T*& reference);

  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Shows the main form and runs the message loop until the main form is
  // closed (returns 0) or the user ends the program from the error box
  // (returns 1).
  int Run();

  // True once the user chose to end the program from the error box.
  bool Terminated() const { return terminated_; }

  // Reports an exception that escaped an event handler in the error box:
  // modal, titled with Title(), error icon, the message, and the choice to go
  // on (default, also Esc) or to end the program.
  void HandleException(const std::string& message);

  // What the error box shows for that message.
  ErrorBox ErrorBoxFor(const std::string& message) const;

  // Shows a message in the standard message box, titled with Title(), with
  // no icon and one OK button, and returns once the user has closed it.
  void MessageBox(const std::string& text);

  // Says why the program cannot start, before any form is shown: a plain
  // system message box titled with Title(), error icon (and, where there is
  // a terminal, a line on the error channel).
  void ShowStartupError(const std::string& message);

  // A form being freed leaves the application's list, which then no longer
  // owns it.
  void RemoveForm(const TForm* form);

 private:
  void AddForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

  std::unique_ptr<TFace> face_;
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  bool terminated_ = false;
};

template <class T>
void TApplication::CreateForm(T*& reference) {
  auto form = std::make_unique<T>();
  reference = form.get();
  try {
    form->LoadFromFormDescription();
  } catch (...) {
    reference = nullptr;
    throw;
  }
  AddForm(std::move(form));
}
