// The Win32 face of TForm: a FormWindow built from the description found as
// the executable's raw-data resource named by the class in capitals.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "toolkit/application.h"
#include "toolkit/face.h"
#include "toolkit/form.h"
#include "toolkit/form_description.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/form_window.h"

namespace {

// The description's bytes, or nothing when the program carries none.
std::optional<std::string_view> FormResource(const std::string& formClass) {
  const HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, Wide(FormResourceName(formClass)).c_str(), RT_RCDATA);
  if (found == nullptr) return std::nullopt;
  const void* bytes = LockResource(LoadResource(module, found));
  if (bytes == nullptr) return std::nullopt;
  return std::string_view(static_cast<const char*>(bytes), SizeofResource(module, found));
}

}  // namespace

void TFaceObjectDeleter::operator()(TFaceObject* face) const {
  delete face;
}

std::optional<std::string> FormDescriptionText(const std::string& formClass) {
  const std::optional<std::string_view> resource = FormResource(formClass);
  if (!resource) return std::nullopt;
  return std::string(*resource);
}

void BuildFormFace(TForm& form, const form_description::FormDescription* description) {
  FormWindow& window = *form.Face()->formWindow;
  if (description == nullptr)
    window.CreateEmpty();
  else
    window.Build(*description);
}

UniqueFaceObject MakeFormFace(TForm& form) {
  UniqueFaceObject face(new TFaceObject);
  face->formWindow = std::make_unique<FormWindow>(&form);
  return face;
}

void DestroyFormFace(TForm& form) {
  // The window goes before the components its procedure reaches.
  form.Face()->formWindow.reset();
}

void ShowFormFace(TForm& form) {
  form.Face()->formWindow->Show();
}

std::string TForm::Caption() const {
  return WindowText(Face()->formWindow->Handle());
}

void TForm::SetCaption(const std::string& caption) {
  SetWindowTextUtf8(Face()->formWindow->Handle(), caption);
}
