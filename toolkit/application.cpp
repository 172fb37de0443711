// What TApplication does the same in every face; the face it is given shows
// the boxes and runs the message loop (toolkit/face.h).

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

TApplication::TApplication(std::unique_ptr<TFace> face) : face_(std::move(face)) {
  Application = this;
}

TApplication::~TApplication() {
  while (!forms_.empty()) {
    // Out of the list first: the form's destructor asks to leave it.
    std::unique_ptr<TForm> last = std::move(forms_.back());
    forms_.pop_back();
    last.reset();
  }
  Application = nullptr;
  face_.reset();
}

int TApplication::Run() {
  terminated_ = false;
  if (TForm* main = MainForm()) face_->ShowFormFace(*main);
  // The error box may already have ended the program while the form was shown.
  if (terminated_) return kExitAfterError;
  const int code = face_->RunMessageLoop();
  return terminated_ ? kExitAfterError : code;
}

ErrorBox TApplication::ErrorBoxFor(const std::string& message) const {
  return {title_, message, Translated(kContinueText), Translated(kEndProgramText)};
}

void TApplication::HandleException(const std::string& message) {
  if (face_->ShowErrorBox(ErrorBoxFor(message)) != ErrorBoxChoice::EndProgram) return;
  terminated_ = true;
  face_->QuitMessageLoop(kExitAfterError);
}

void TApplication::Initialize() {
  face_->Initialize(title_);
}

void TApplication::MessageBox(const std::string& text) {
  face_->ShowMessage(title_, text);
}

void TApplication::ShowStartupError(const std::string& message) {
  face_->ShowStartupError(title_, message);
}

void TApplication::RemoveForm(const TForm* form) {
  const auto found =
      std::find_if(forms_.begin(), forms_.end(),
                   [form](const std::unique_ptr<TForm>& f) { return f.get() == form; });
  if (found == forms_.end()) return;
  // Being freed already, by whoever called delete.
  (void)found->release();
  forms_.erase(found);
}
