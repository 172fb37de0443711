// The Win32 face of the component kinds: each reaches the window or menu
// entry the form description made for it.

#include "toolkit/components.h"
#include "toolkit/win32/accessible_annotations.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/spin_edit.h"

bool TControl::Enabled() const {
  return IsWindowEnabled(Face()->window) != FALSE;
}

void TControl::SetEnabled(bool enabled) {
  EnableWindow(Face()->window, enabled ? TRUE : FALSE);
  if (Face()->upDown != nullptr) EnableWindow(Face()->upDown, enabled ? TRUE : FALSE);
}

bool TControl::Visible() const {
  return IsWindowVisible(Face()->window) != FALSE;
}

void TControl::SetVisible(bool visible) {
  ShowWindow(Face()->window, visible ? SW_SHOWNA : SW_HIDE);
  if (Face()->upDown != nullptr) ShowWindow(Face()->upDown, visible ? SW_SHOWNA : SW_HIDE);
  // A warning beside a control is read with the control, while it is shown.
  if (Face()->describes != nullptr)
    Annotations().SetDescription(Face()->describes, visible ? Face()->description : std::string());
}

bool TCheckBox::Checked() const {
  return SendMessageW(Face()->window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == Checked()) return;
  SendMessageW(Face()->window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  RaiseEvent(Face(), vocabulary::Event::Toggled);
}

std::string TEdit::Text() const {
  return WindowText(Face()->window);
}

void TEdit::SetText(const std::string& text) {
  SetWindowTextUtf8(Face()->window, text);
}

int32_t TSpinEdit::Value() const {
  return Face()->spin.Value();
}

void TSpinEdit::SetValue(int32_t value) {
  if (const std::optional<int32_t> shown = Face()->spin.SetValue(value))
    RewriteSpinEdit(Face(), *shown);
}

int32_t TSpinEdit::MinValue() const {
  return Face()->spin.MinValue();
}

void TSpinEdit::SetMinValue(int32_t value) {
  if (const std::optional<int32_t> shown = Face()->spin.SetMinValue(value))
    RewriteSpinEdit(Face(), *shown);
}

int32_t TSpinEdit::MaxValue() const {
  return Face()->spin.MaxValue();
}

void TSpinEdit::SetMaxValue(int32_t value) {
  if (const std::optional<int32_t> shown = Face()->spin.SetMaxValue(value))
    RewriteSpinEdit(Face(), *shown);
}

void TBitBtn::Click() {
  if (IsWindowEnabled(Face()->window)) RaiseEvent(Face(), vocabulary::Event::Clicked);
}

void TMenuItem::Click() {
  if (Face()->command != 0) RaiseEvent(Face(), vocabulary::Event::Triggered);
}
