// What TApplication does the same in every face; the face starts and ends
// its library, shows the boxes and runs the message loop (toolkit/face.h).

#include "toolkit/application.h"

#include <algorithm>

#include "toolkit/face.h"
#include "toolkit/translation.h"

TApplication* Application = nullptr;

std::string ExceptionMessage(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return caught.what();
  } catch (...) {
    return "unknown error";
  }
}

void ReportException(const std::exception_ptr& error) {
  if (Application != nullptr) Application->HandleException(ExceptionMessage(error));
}

TApplication::TApplication(int& argc, char** argv) {
  StartApplicationFace(argc, argv);
  Application = this;
}

TApplication::~TApplication() {
  // Each form leaves the list as it is freed.
  while (!forms_.empty()) delete forms_.back();
  Application = nullptr;
  EndApplicationFace();
}

int TApplication::Run() {
  terminated_ = false;
  if (TForm* main = MainForm()) ShowFormFace(*main);
  // The error box may already have ended the program while the form was shown.
  if (terminated_) return kExitAfterError;
  const int code = RunMessageLoop();
  return terminated_ ? kExitAfterError : code;
}

ErrorBox TApplication::ErrorBoxFor(const std::string& message) const {
  return {title_, message, Translated(kContinueText), Translated(kEndProgramText)};
}

void TApplication::HandleException(const std::string& message) {
  if (ShowErrorBox(ErrorBoxFor(message)) != ErrorBoxChoice::EndProgram) return;
  terminated_ = true;
  QuitMessageLoop(kExitAfterError);
}

void TApplication::RemoveForm(const TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}
