#include <cstdlib>
#include <exception>
#include <iostream>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include "generator/random_source.h"
#include "platform/process_guard.h"
#include "toolkit/application.h"
#include "window/main.h"

int main(int argc, char** argv) {
  platform::ForbidCoreDumps();
  // Fixes WM_CLASS and the desktop-file id, so the desktop entry finds the window.
  QCoreApplication::setApplicationName("password-generator");
  QGuiApplication::setDesktopFileName("password-generator");

  TApplication App(argc, argv);
  SeedFromClock();
  RequireDerivedFormResource = true;
  Application->SetTitle("Password Generator");
  Application->Initialize();
  try {
    Application->CreateForm(Form1);
  } catch (const std::exception& error) {
    // Nothing has been shown yet: say why on both channels and give up.
    std::cerr << "password-generator: " << error.what() << '\n';
    QMessageBox::critical(nullptr, Application->Title(), QString::fromUtf8(error.what()));
    return EXIT_FAILURE;
  }
  return Application->Run();
}
