#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/components.h"
#include "toolkit/form.h"

class FormWindow;

// A small form of the tests' own, built from :/forms/TTESTFORM.ui.
class TTestForm : public TForm {
 public:
  TTestForm();

  TGroupBox* GroupBox1 = nullptr;
  TGroupBox* GroupBox2 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TImage* Image1 = nullptr;
  TBevel* Bevel1 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TMenuItem* MenuItem5 = nullptr;

  // Every handler call, in order, e.g. "SpinEdit1Change 30".
  std::vector<std::string> Calls;
  // Whether the global reference pointed at this form while it was being built.
  bool ReferenceSetWhileBuilding = false;

  void FormShow(TObject* Sender);
  void FormActivate(TObject* Sender);
  void SpinEdit1Change(TObject* Sender);
  void CheckBox1Change(TObject* Sender);
  // Changes Edit1, then fails.
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void MenuItem5Click(TObject* Sender);

  // The calls joined by commas.
  std::string CallList() const;
  // The Qt window behind the form.
  FormWindow* Window() const;

 protected:
  void BindComponents() override;
};

extern TTestForm* TestForm;

// Same description, asks for a component under the wrong kind.
class TMisboundForm : public TTestForm {
 protected:
  void BindComponents() override;
};

// Same description, asks for a component it does not have.
class TUnboundForm : public TTestForm {
 protected:
  void BindComponents() override;
};

// Same description, without the handlers it names.
class TUnhandledForm : public TForm {};

// No description at all.
class TNoDescriptionForm : public TForm {};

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
