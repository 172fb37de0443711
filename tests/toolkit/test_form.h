#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "toolkit/qt/form_window.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TBevel;
class TBitBtn;
class TImage;
class TSpinEdit;

// A small form of the tests' own, built from :/forms/TTESTFORM.ui.
class TTestForm : public TForm {
  Q_OBJECT

 public:
  using TForm::TForm;

  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  TImage* Image1 = nullptr;
  TBevel* Bevel1 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  QAction* MenuItem5 = nullptr;

  // Every handler call, in order, e.g. "SpinEdit1Change 30".
  QStringList Calls;
  // Whether the global reference pointed at this form while it was being built.
  bool ReferenceSetWhileBuilding = false;

 public slots:
  void FormShow(QObject* Sender = nullptr);
  void FormActivate(QObject* Sender = nullptr);
  void SpinEdit1Change(QObject* Sender = nullptr);
  void CheckBox1Change(QObject* Sender = nullptr);
  // Changes Edit1, then fails.
  void BitBtn1Click(QObject* Sender = nullptr);
  void BitBtn2Click(QObject* Sender = nullptr);
  void MenuItem5Click(QObject* Sender = nullptr);

 protected:
  void BindComponents() override;
};

extern TTestForm* TestForm;

// Same description, asks for a component under the wrong kind.
class TMisboundForm : public TTestForm {
  Q_OBJECT

 public:
  using TTestForm::TTestForm;

 protected:
  void BindComponents() override;
};

// Same description, asks for a component it does not have.
class TUnboundForm : public TTestForm {
  Q_OBJECT

 public:
  using TTestForm::TTestForm;

 protected:
  void BindComponents() override;
};

// Same description, without the handlers it names.
class TUnhandledForm : public TForm {
  Q_OBJECT

 public:
  using TForm::TForm;
};

// No description at all.
class TNoDescriptionForm : public TForm {
  Q_OBJECT

 public:
  using TForm::TForm;
};

// Builds TestForm from its description for each test, and shows it unless
// the test asks for it hidden.
class TestFormFixture : public ::testing::Test {
 protected:
  explicit TestFormFixture(bool shown = true) : shown_(shown) {}
  void SetUp() override;
  void TearDown() override;

 private:
  bool shown_;
};
