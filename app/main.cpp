#include <cstdlib>
#include <exception>

#include "generator/random_source.h"
#include "platform/process_guard.h"
#include "platform/translation.h"
#include "toolkit/application.h"
#include "window/main.h"

// The program takes no arguments; the faces read none of them either.
int main(int argc, char** argv) {
  platform::ForbidCoreDumps();
  TApplication::SetProgramName("password-generator");

  TApplication App(argc, argv);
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
