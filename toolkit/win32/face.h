#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/components.h"
#include "toolkit/spin_edit_rules.h"
#include "toolkit/vocabulary.h"
#include "toolkit/win32/handles.h"

class FormWindow;

// What stands behind a component in the Win32 face: its window (for a spin
// edit, the edit beside its arrows; for a form, its FormWindow) or its menu
// entry, and the handlers the form description bound to its events.
struct Win32Object final : TFaceObject {
  HWND window = nullptr;
  HWND upDown = nullptr;
  HMENU menu = nullptr;  // a drop-down menu, or the menu bar
  UINT command = 0;      // a menu command
  UniqueIcon icon;       // the picture it shows
  std::map<vocabulary::Event, std::vector<std::function<void()>>> events;
  SpinEditRules spin;
  // While the face itself rewrites a spin edit's text.
  bool rewriting = false;
  // A form's: its window.
  std::unique_ptr<FormWindow> formWindow;
  // A picture that describes another control to screen readers while it is
  // shown: that control's window, and what it says (the picture's hint).
  HWND describes = nullptr;
  std::string description;
  // Draws an owner-drawn control.
  std::function<void(const DRAWITEMSTRUCT& item)> draw;
  // What a control's notification (WM_COMMAND's code) means for it.
  void (*onCommand)(Win32Object& face, UINT code) = nullptr;

  Win32Object();
  ~Win32Object() override;

  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  bool Visible() const override;
  void SetVisible(bool visible) override;
  bool Checked() const override;
  void SetChecked(bool checked) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  int32_t Value() const override;
  void SetValue(int32_t value) override;
  int32_t MinValue() const override;
  void SetMinValue(int32_t value) override;
  int32_t MaxValue() const override;
  void SetMaxValue(int32_t value) override;
  void Click() override;
};

// What stands behind a component of this face.
inline Win32Object* FaceOf(const TComponent* component) {
  return static_cast<Win32Object*>(component->Face());
}

// Runs the handlers bound to the event; an exception escaping one is reported
// by the application here, never thrown through Windows' own frames.
void RaiseEvent(Win32Object* face, vocabulary::Event event);

// UTF-8 to the UTF-16 that Windows takes, and back.
std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& text);

// A window's text, as UTF-8; the copies made on the way are wiped, as the
// text may be a password.
std::string WindowText(HWND window);
void SetWindowTextUtf8(HWND window, const std::string& text);

// A paste past an edit's limit is cut after so many UTF-16 units, which can
// leave half of a character before the caret; this drops that half, so the
// cut falls between characters. Called when the edit's text has changed.
void DropCutHalf(HWND edit);

// What a window or a box of the program takes on in a right-to-left
// language: the mirrored layout (children inherit it) and the box's reading
// order and alignment; none otherwise.
DWORD MirroredLayout();
UINT MessageBoxReading();
