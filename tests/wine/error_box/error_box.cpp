// A Windows program for the error box's end-to-end test: the toolkit tests'
// own form, whose "Fail halfway" button throws with a message outside ASCII,
// so that the box shows what the UTF-8 message becomes in UTF-16.
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/components.h"
#include "toolkit/form.h"
#include "toolkit/win32/win32_face.h"

namespace {

// The same text is in error_box.sh.
constexpr const char* kFailure = "Écriture impossible → disque plein (é, ü, 🔒)";

}  // namespace

class TTestForm : public TForm {
 public:
  TTestForm() {
    // The description names these handlers; only the failing one matters.
    Publish("FormShow", &TTestForm::Ignore);
    Publish("FormActivate", &TTestForm::Ignore);
    Publish("SpinEdit1Change", &TTestForm::Ignore);
    Publish("CheckBox1Change", &TTestForm::Ignore);
    Publish("BitBtn1Click", &TTestForm::BitBtn1Click);
    Publish("BitBtn2Click", &TTestForm::Ignore);
    Publish("MenuItem5Click", &TTestForm::Ignore);
  }

  void Ignore(TObject*) {}
  void BitBtn1Click(TObject*) { throw std::runtime_error(kFailure); }
};

TTestForm* TestForm = nullptr;

int main() {
  TApplication App(MakeWin32Face());
  RequireFormDescription = true;
  Application->SetTitle("Error Box Test");
  Application->Initialize();
  try {
    Application->CreateForm(TestForm);
  } catch (const std::exception& error) {
    Application->ShowStartupError(error.what());
    return EXIT_FAILURE;
  }
  return Application->Run();
}
