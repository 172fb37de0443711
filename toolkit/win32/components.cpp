// The Win32 face of the component kinds: each reaches the window or menu
// entry the form description made for it.

#include "toolkit/win32/accessible_annotations.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/spin_edit.h"

bool Win32Object::Enabled() const {
  return IsWindowEnabled(window) != FALSE;
}

void Win32Object::SetEnabled(bool enabled) {
  EnableWindow(window, enabled ? TRUE : FALSE);
  if (upDown != nullptr) EnableWindow(upDown, enabled ? TRUE : FALSE);
}

bool Win32Object::Visible() const {
  return IsWindowVisible(window) != FALSE;
}

void Win32Object::SetVisible(bool visible) {
  ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
  if (upDown != nullptr) ShowWindow(upDown, visible ? SW_SHOWNA : SW_HIDE);
  // A warning beside a control is read with the control, while it is shown.
  if (describes != nullptr)
    Annotations().SetDescription(describes, visible ? description : std::string());
}

bool Win32Object::Checked() const {
  return SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Object::SetChecked(bool checked) {
  if (checked == Checked()) return;
  SendMessageW(window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  RaiseEvent(this, vocabulary::Event::Toggled);
}

std::string Win32Object::Text() const {
  // A form's caption, or an edit's text.
  return WindowText(formWindow != nullptr ? formWindow->Handle() : window);
}

void Win32Object::SetText(const std::string& text) {
  SetWindowTextUtf8(formWindow != nullptr ? formWindow->Handle() : window, text);
}

int32_t Win32Object::Value() const {
  return spin.Value();
}

void Win32Object::SetValue(int32_t value) {
  if (const std::optional<int32_t> shown = spin.SetValue(value)) RewriteSpinEdit(this, *shown);
}

int32_t Win32Object::MinValue() const {
  return spin.MinValue();
}

void Win32Object::SetMinValue(int32_t value) {
  if (const std::optional<int32_t> shown = spin.SetMinValue(value)) RewriteSpinEdit(this, *shown);
}

int32_t Win32Object::MaxValue() const {
  return spin.MaxValue();
}

void Win32Object::SetMaxValue(int32_t value) {
  if (const std::optional<int32_t> shown = spin.SetMaxValue(value)) RewriteSpinEdit(this, *shown);
}

void Win32Object::Click() {
  // A button or a menu command, as the user would choose it.
  if (command != 0)
    RaiseEvent(this, vocabulary::Event::Triggered);
  else if (window != nullptr && IsWindowEnabled(window))
    RaiseEvent(this, vocabulary::Event::Clicked);
}
