#pragma once

#include <QApplication>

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
