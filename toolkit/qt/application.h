#pragma once

#include <QApplication>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/face.h"

// The Qt application behind TApplication: it catches exceptions escaping
// event delivery and ends the loop when the main form's window closes.
class QtApplication : public QApplication {
  Q_OBJECT

 public:
  // Where Initialize() finds the application icon, if the program has one.
  static constexpr const char* kIconResource = ":/app/icon.svg";

  // The tests' programs draw on the offscreen platform, which the program
  // refuses (see PlatformProblem); they set this before the application is made.
  static inline bool headlessAllowed = false;

  QtApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// The Qt face; its members are defined where they belong (application.cpp,
// form.cpp, clipboard.cpp, shell.cpp).
class QtFace final : public TFace {
 public:
  QtFace(int& argc, char** argv, const std::string& programName);
  ~QtFace() override;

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

 private:
  std::unique_ptr<QtApplication> app_;
};
