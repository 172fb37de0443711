// The error box as it is where Windows has no task dialog, shown on its own
// for choice_box.sh, which wine (having the task dialog) never shows through
// the application. Ends with status 1 when the user chose to end the program,
// 0 when to go on.
#include "toolkit/win32/choice_box.h"

int main() {
  return AskEndProgramInMessageBox(nullptr, L"Choice Box Test", L"Disk full") ? 1 : 0;
}
