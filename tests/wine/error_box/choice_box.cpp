// The error box as it is where Windows has no task dialog, shown on its own
// for choice_box.sh, which wine (having the task dialog) never shows through
// the application. Ends with status 1 when the user chose to end the program,
// 0 when to go on.
#include "toolkit/win32/choice_box.h"
#include "toolkit/application.h"
#include "toolkit/translation.h"

int main() {
  // The choices as the application hands them over: in the user's language.
  return AskEndProgramInMessageBox(nullptr, "Choice Box Test", "Disk full",
                                   Translated(TApplication::kEndProgramText),
                                   Translated(TApplication::kContinueText))
             ? 1
             : 0;
}
