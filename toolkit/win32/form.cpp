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
#include "toolkit/win32/win32_face.h"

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

std::optional<std::string> Win32Face::FormDescriptionText(const std::string& formClass) {
  const std::optional<std::string_view> resource = FormResource(formClass);
  if (!resource) return std::nullopt;
  return std::string(*resource);
}

void Win32Face::BuildFormFace(TForm& form, const form_description::FormDescription* description) {
  FormWindow& window = *FaceOf(&form)->formWindow;
  if (description == nullptr)
    window.CreateEmpty();
  else
    window.Build(*description);
}

UniqueFaceObject Win32Face::MakeFormFace(TForm& form) {
  auto face = std::make_unique<Win32Object>();
  face->formWindow = std::make_unique<FormWindow>(&form);
  return face;
}

void Win32Face::DestroyFormFace(TForm& form) {
  // The window goes before the components its procedure reaches.
  FaceOf(&form)->formWindow.reset();
}

void Win32Face::ShowFormFace(TForm& form) {
  FaceOf(&form)->formWindow->Show();
}
