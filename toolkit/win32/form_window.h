#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "toolkit/form_description.h"

class TForm;
struct TFaceObject;

// The window behind a TForm, built from the form's description out of native
// controls, placed in pixels as the description gives them:
//   - the client area below the menu bar is the size of the description's
//     central widget, and its vertical box layout places the group boxes;
//   - children of a group box are placed relative to its contents area below
//     the caption, but made children of the form, which gets their
//     notifications (a group box forwards none);
//   - labels and check boxes take the size their text needs;
//   - z-order is tab order, each control preceded by the label that names it
//     for screen readers (its buddy label, or an empty-sized one holding the
//     description's accessibleName).
// Properties of the root: BorderStyle bsSizeable/bsSingle, BorderIcons
// biSystemMenu,biMinimize,biMaximize, Position poDesigned/poScreenCenter.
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

  HWND Handle() const { return window_; }
  void Show();

  // The form that last became the application's active form.
  static FormWindow* Active();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void Command(WPARAM wParam, LPARAM lParam);
  void Notify(const NMHDR& header);

  void CreateWindowHandle(const form_description::Widget& root, SIZE client, bool withMenu);
  HWND CreateControl(const form_description::Widget& widget, RECT place);
  void BuildMenu(const form_description::FormDescription& description,
                 const form_description::Widget& menuBar);
  void AddHint(HWND control, const std::string& text);
  void BindEvents(const std::vector<form_description::Connection>& connections,
                  const std::string& rootName);

  TForm* form_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  // The description's windowIcon, small (title bar) and large (Alt+Tab).
  HICON smallIcon_ = nullptr;
  HICON largeIcon_ = nullptr;
  std::vector<HWND> hints_;
  std::map<HWND, TFaceObject*> controls_;
  std::map<UINT, TFaceObject*> commands_;
  std::wstring className_;
  std::string borderStyle_ = "bsSizeable";
  std::string borderIcons_ = "biSystemMenu,biMinimize,biMaximize";
  std::string position_ = "poDesigned";
  HWND focus_ = nullptr;
  bool placed_ = false;
  bool closing_ = false;
};
