#pragma once

#include <windows.h>

#include <string>

#include "toolkit/form_description.h"
#include "toolkit/win32/form_builder.h"
#include "toolkit/win32/handles.h"
#include "toolkit/window_frame.h"

class TForm;
struct Win32Object;

// The window behind a TForm: made from the description's root (caption,
// icon, border, position, the client area's size), filled by the form
// builder, and run by its window procedure, which turns Windows' messages
// into the components' events.
// Its frame and first place are the core's (toolkit/window_frame.h).
class FormWindow {
 public:
  explicit FormWindow(TForm* form);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // An empty window, for a form without a description.
  void CreateEmpty();
  // Builds the description into the window, with a component for each
  // control, and binds its events. Throws std::runtime_error.
  void Build(const form_description::FormDescription& description);

  HWND Handle() const { return window_.get(); }
  // The font its controls are drawn and measured in.
  HFONT Font() const { return font_.get(); }
  void Show();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Command(WPARAM wParam, LPARAM lParam);
  void Activated(WPARAM wParam, LPARAM lParam);
  bool IsMainForm() const;

  // The system's message font, which the form measures and draws in.
  void MakeFont();
  void CreateWindowHandle(const form_description::Widget& root, const FormPlan& plan);

  TForm* form_;
  UniqueWindow window_;
  UniqueFont font_;
  // The description's windowIcon, small (title bar) and large (Alt+Tab).
  UniqueIcon smallIcon_;
  UniqueIcon largeIcon_;
  FormControls controls_;
  std::wstring className_;
  WindowFrame frame_;
  HWND focus_ = nullptr;
  bool placed_ = false;
  bool closing_ = false;
};
