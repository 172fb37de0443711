// The error box as it is where Windows has no task dialog, shown on its own
// for choice_box.sh, which wine (having the task dialog) never shows through
// the application. Ends with status 1 when the user chose to end the program,
// 0 when to go on.
#include "toolkit/win32/choice_box.h"
#include "toolkit/application.h"
#include "toolkit/win32/win32_face.h"

int main() {
  TApplication App(MakeWin32Face());
  Application->SetTitle("Choice Box Test");
  // The box as the application makes it, choices and all: an untranslated
  // choice there shows here.
  const ErrorBox box = Application->ErrorBoxFor("Disk full");
  return AskEndProgramInMessageBox(nullptr, box.title, box.message, box.endProgramText,
                                   box.continueText)
             ? 1
             : 0;
}
