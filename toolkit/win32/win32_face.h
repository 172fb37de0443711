#pragma once

#include <memory>
#include <optional>
#include <string>

#include "toolkit/face.h"

// The face of Windows' own controls, for the program to hand to TApplication.
// Ends the accessibility annotations' COM, if a screen reader started it,
// when freed.
std::unique_ptr<TFace> MakeWin32Face();

// Its members are defined where they belong (application.cpp, form.cpp,
// clipboard.cpp, shell.cpp).
class Win32Face final : public TFace {
 public:
  Win32Face();
  ~Win32Face() override;

  void Initialize(const std::string& title) override;
  int RunMessageLoop() override;
  void QuitMessageLoop(int code) override;
  ErrorBoxChoice ShowErrorBox(const ErrorBox& box) override;
  NativeErrorBox ErrorBoxAsHandedOver(const ErrorBox& box) override;
  void ShowMessage(const std::string& title, const std::string& text) override;
  void ShowStartupError(const std::string& title, const std::string& message) override;
  void SetClipboardText(const std::string& text) override;
  void OpenURL(const std::string& url) override;

  UniqueFaceObject MakeFormFace(TForm& form) override;
  void DestroyFormFace(TForm& form) override;
  void ShowFormFace(TForm& form) override;
  std::optional<std::string> FormDescriptionText(const std::string& formClass) override;
  void BuildFormFace(TForm& form, const form_description::FormDescription* description) override;
};
