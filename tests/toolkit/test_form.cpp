#include "test_form.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>

#include "toolkit/qt/application.h"
#include "toolkit/qt/bevel.h"
#include "toolkit/qt/bit_btn.h"
#include "toolkit/qt/image.h"
#include "toolkit/qt/spin_edit.h"

TTestForm* TestForm = nullptr;

void TestFormFixture::SetUp() {
  RequireDerivedFormResource = true;
  Application->CreateForm(TestForm);
  if (!shown_) return;
  TestForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(TestForm));
}

void TestFormFixture::TearDown() {
  delete TestForm;
  TestForm = nullptr;
  RequireDerivedFormResource = false;
}

void TTestForm::BindComponents() {
  ReferenceSetWhileBuilding = TestForm == this;
  GroupBox1 = Component<QGroupBox>("GroupBox1");
  GroupBox2 = Component<QGroupBox>("GroupBox2");
  SpinEdit1 = Component<TSpinEdit>("SpinEdit1");
  Label1 = Component<QLabel>("Label1");
  Label2 = Component<QLabel>("Label2");
  CheckBox1 = Component<QCheckBox>("CheckBox1");
  CheckBox2 = Component<QCheckBox>("CheckBox2");
  Edit1 = Component<QLineEdit>("Edit1");
  Edit2 = Component<QLineEdit>("Edit2");
  Image1 = Component<TImage>("Image1");
  Bevel1 = Component<TBevel>("Bevel1");
  BitBtn1 = Component<TBitBtn>("BitBtn1");
  BitBtn2 = Component<TBitBtn>("BitBtn2");
  MenuItem5 = Component<QAction>("MenuItem5");
}

void TTestForm::FormShow(QObject*) {
  Calls << QStringLiteral("FormShow");
}

void TTestForm::FormActivate(QObject*) {
  Calls << QStringLiteral("FormActivate");
}

void TTestForm::SpinEdit1Change(QObject*) {
  Calls << QStringLiteral("SpinEdit1Change %1").arg(SpinEdit1->value());
}

void TTestForm::CheckBox1Change(QObject*) {
  Calls << QStringLiteral("CheckBox1Change %1").arg(CheckBox1->isChecked());
}

void TTestForm::BitBtn1Click(QObject*) {
  Calls << QStringLiteral("BitBtn1Click");
  Edit1->setText(QStringLiteral("half done"));
  throw std::runtime_error("disk full while saving the result");
}

void TTestForm::BitBtn2Click(QObject* Sender) {
  Calls << QStringLiteral("BitBtn2Click from %1")
               .arg(Sender != nullptr ? Sender->objectName() : QStringLiteral("nobody"));
}

void TTestForm::MenuItem5Click(QObject*) {
  Calls << QStringLiteral("MenuItem5Click");
}

void TMisboundForm::BindComponents() {
  Component<QCheckBox>("SpinEdit1");
}

void TUnboundForm::BindComponents() {
  Component<QLabel>("Label9");
}
