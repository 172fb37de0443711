/*
 * Forwards what handlers ask of a component to the face object it owns, and turns a kind of the
 * vocabulary into its component class. The components keep no copy of what is on screen: getters
 * and setters alike go through Face(), so a value read back is whatever the face made of it. These
 * members need a component that was made with a face object.
 */
#include "toolkit/components.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string ReadableClassName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. When it fails,
  // the mangled name is returned instead.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string TObject::ClassName() const {
  // typeid looks at the dynamic type because TObject is polymorphic; while a constructor or
  // destructor runs, that is the class being built or torn down, not the derived one.
  return ReadableClassName(typeid(*this));
}

bool TControl::Enabled() const {
  return Face()->Enabled();
}

void TControl::SetEnabled(bool enabled) {
  Face()->SetEnabled(enabled);
}

bool TControl::Visible() const {
  return Face()->Visible();
}

void TControl::SetVisible(bool visible) {
  Face()->SetVisible(visible);
}

bool TCheckBox::Checked() const {
  return Face()->Checked();
}

void TCheckBox::SetChecked(bool checked) {
  Face()->SetChecked(checked);
}

std::string TEdit::Text() const {
  return Face()->Text();
}

void TEdit::SetText(const std::string& text) {
  Face()->SetText(text);
}

int32_t TSpinEdit::Value() const {
  return Face()->Value();
}

void TSpinEdit::SetValue(int32_t value) {
  Face()->SetValue(value);
}

int32_t TSpinEdit::MinValue() const {
  return Face()->MinValue();
}

void TSpinEdit::SetMinValue(int32_t value) {
  Face()->SetMinValue(value);
}

int32_t TSpinEdit::MaxValue() const {
  return Face()->MaxValue();
}

void TSpinEdit::SetMaxValue(int32_t value) {
  Face()->SetMaxValue(value);
}

void TBitBtn::Click() {
  Face()->Click();
}

void TMenuItem::Click() {
  Face()->Click();
}

std::unique_ptr<TComponent> MakeComponent(vocabulary::Kind kind, std::string name,
                                          UniqueFaceObject face) {
  using vocabulary::Kind;
  switch (kind) {
    case Kind::GroupBox:
      return std::make_unique<TGroupBox>(std::move(name), std::move(face));
    case Kind::Label:
      return std::make_unique<TLabel>(std::move(name), std::move(face));
    case Kind::CheckBox:
      return std::make_unique<TCheckBox>(std::move(name), std::move(face));
    case Kind::Edit:
      return std::make_unique<TEdit>(std::move(name), std::move(face));
    case Kind::SpinEdit:
      return std::make_unique<TSpinEdit>(std::move(name), std::move(face));
    case Kind::Image:
      return std::make_unique<TImage>(std::move(name), std::move(face));
    case Kind::Bevel:
      return std::make_unique<TBevel>(std::move(name), std::move(face));
    case Kind::BitBtn:
      return std::make_unique<TBitBtn>(std::move(name), std::move(face));
    case Kind::MainMenu:
      return std::make_unique<TMainMenu>(std::move(name), std::move(face));
    // A drop-down and a single command share one class.
    case Kind::Menu:
    case Kind::MenuItem:
      return std::make_unique<TMenuItem>(std::move(name), std::move(face));
    // These kinds leave `face` unmoved, so it is freed on return.
    case Kind::Form:
    case Kind::ClientArea:
    case Kind::BoxLayout:
      break;
  }
  return nullptr;
}
