#include <cstdlib>
#include <exception>
#include <memory>

#include "generator/random_source.h"
#include "platform/process_guard.h"
#include "platform/translation.h"
#include "toolkit/application.h"
#include "window/main.h"
#ifdef _WIN32
#include "toolkit/win32/win32_face.h"
#else
#include "toolkit/qt/qt_face.h"
#endif

namespace {

// The face this system's build puts the window on screen with.
std::unique_ptr<TFace> MakeFace([[maybe_unused]] int& argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
  return MakeWin32Face();
#else
  // Its windows carry the program's name, for the desktop entry to find them.
  return MakeQtFace(argc, argv, "password-generator");
#endif
}

}  // namespace

// The program takes no arguments; the faces read none of them either.
int main(int argc, char** argv) {
  platform::ForbidCoreDumps();
  TApplication App(MakeFace(argc, argv));
  SeedFromClock();
  RequireFormDescription = true;
  Application->SetTitle(platform::Translate("Password Generator"));
  Application->Initialize();
  try {
    Application->CreateForm(Form1);
  } catch (const std::exception& error) {
    // Nothing has been shown yet: say why and give up.
    Application->ShowStartupError(error.what());
    return EXIT_FAILURE;
  }
  return Application->Run();
}
