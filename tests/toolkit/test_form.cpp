/*
 * Supplies the form that the toolkit's tests build, operate and inspect. The constructor registers
 * the handlers by name, BindComponents then looks up the components by name and kind, and the
 * handlers log their calls in Calls for a test to compare. The fixture creates the form through
 * Application before each test and deletes it afterwards, resetting the two globals it set.
 */
#include "test_form.h"

#include <QTest>
#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"

TTestForm* TestForm = nullptr;

void TestFormFixture::SetUp() {
  // Must be on before CreateForm builds the form. It is global, so TearDown switches it off again
  // for tests outside this fixture.
  RequireFormDescription = true;
  Application->CreateForm(TestForm);
  if (!shown_) return;
  TestForm->Window()->show();
  // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(TestForm->Window()));
}

void TestFormFixture::TearDown() {
  delete TestForm;
  TestForm = nullptr;
  RequireFormDescription = false;
}

TTestForm::TTestForm() {
  Publish("FormShow", &TTestForm::FormShow);
  Publish("FormActivate", &TTestForm::FormActivate);
  Publish("SpinEdit1Change", &TTestForm::SpinEdit1Change);
  Publish("CheckBox1Change", &TTestForm::CheckBox1Change);
  Publish("BitBtn1Click", &TTestForm::BitBtn1Click);
  Publish("BitBtn2Click", &TTestForm::BitBtn2Click);
  Publish("MenuItem5Click", &TTestForm::MenuItem5Click);
}

void TTestForm::BindComponents() {
  // Compared during binding because afterwards it would be too late to tell: it is true only if
  // the global was assigned before the components were bound.
  ReferenceSetWhileBuilding = TestForm == this;
  GroupBox1 = Component<TGroupBox>("GroupBox1");
  GroupBox2 = Component<TGroupBox>("GroupBox2");
  SpinEdit1 = Component<TSpinEdit>("SpinEdit1");
  Label1 = Component<TLabel>("Label1");
  Label2 = Component<TLabel>("Label2");
  CheckBox1 = Component<TCheckBox>("CheckBox1");
  CheckBox2 = Component<TCheckBox>("CheckBox2");
  Edit1 = Component<TEdit>("Edit1");
  Edit2 = Component<TEdit>("Edit2");
  Image1 = Component<TImage>("Image1");
  Bevel1 = Component<TBevel>("Bevel1");
  BitBtn1 = Component<TBitBtn>("BitBtn1");
  BitBtn2 = Component<TBitBtn>("BitBtn2");
  MenuItem5 = Component<TMenuItem>("MenuItem5");
}

// Gives, for example, "FormShow,FormActivate", and an empty string when nothing was called.
std::string TTestForm::CallList() const {
  std::string list;
  for (const std::string& call : Calls) list += (list.empty() ? "" : ",") + call;
  return list;
}

FormWindow* TTestForm::Window() const {
  return FaceWindow(this);
}

void TTestForm::FormShow(TObject*) {
  Calls.push_back("FormShow");
}

void TTestForm::FormActivate(TObject*) {
  Calls.push_back("FormActivate");
}

void TTestForm::SpinEdit1Change(TObject*) {
  Calls.push_back("SpinEdit1Change " + std::to_string(SpinEdit1->Value()));
}

void TTestForm::CheckBox1Change(TObject*) {
  // std::to_string has no overload for bool, so a bool is logged as 1 or 0.
  Calls.push_back("CheckBox1Change " + std::to_string(CheckBox1->Checked()));
}

void TTestForm::BitBtn1Click(TObject*) {
  // Logged before the throw, so a failing click still leaves its entry, and the text set next
  // stays in Edit1.
  Calls.push_back("BitBtn1Click");
  Edit1->SetText("half done");
  throw std::runtime_error("disk full while saving the result");
}

void TTestForm::BitBtn2Click(TObject* Sender) {
  // The cast gives null both for a null Sender and for one that is no component; either is logged
  // as "nobody".
  const auto* component = dynamic_cast<TComponent*>(Sender);
  Calls.push_back("BitBtn2Click from " + (component != nullptr ? component->Name() : "nobody"));
}

void TTestForm::MenuItem5Click(TObject*) {
  Calls.push_back("MenuItem5Click");
}

// Does not call the base version, so the component pointers stay null, while the handlers
// published by the base constructor remain.
void TMisboundForm::BindComponents() {
  Component<TCheckBox>("SpinEdit1");
}

void TUnboundForm::BindComponents() {
  Component<TLabel>("Label9");
}
