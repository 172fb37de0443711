#include "toolkit/win32/choice_box.h"

#include "platform/translation.h"
#include "toolkit/translation.h"
#include "toolkit/win32/face.h"

namespace {

// TRANSLATORS: the error box where Windows has no task dialog: OK and Cancel
// are the names Windows gives its message box's buttons in this language,
// %1 and %2 are "End program" and "Continue".
constexpr const char* kOkCancelChoices = platform::TranslatedLater("OK: %1    Cancel: %2");

}  // namespace

bool AskEndProgramInMessageBox(HWND owner, const std::string& title, const std::string& message,
                               const std::string& endProgramText, const std::string& continueText) {
  const std::wstring text =
      Wide(message + "\n\n" +
           platform::Format(Translated(kOkCancelChoices), {endProgramText, continueText}));
  return MessageBoxW(owner, text.c_str(), Wide(title).c_str(),
                     MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONERROR | MB_TASKMODAL |
                         MessageBoxReading()) == IDOK;
}
