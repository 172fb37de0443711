#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "toolkit/components.h"
#include "toolkit/form.h"

// The program's one window. Its layout, captions and event wiring come from
// the form description TFORM1.ui; the class holds the references to the
// controls and the handlers the description binds by name.
class TForm1 : public TForm {
 public:
  TForm1();

  TBevel* Bevel1 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TCheckBox* CheckBox3 = nullptr;
  TCheckBox* CheckBox4 = nullptr;
  TCheckBox* CheckBox5 = nullptr;
  TCheckBox* CheckBox6 = nullptr;
  TCheckBox* CheckBox7 = nullptr;
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TGroupBox* GroupBox2 = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* MenuItem1 = nullptr;
  TMenuItem* MenuItem2 = nullptr;
  TMenuItem* MenuItem5 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  TSpinEdit* SpinEdit2 = nullptr;

  // Published: the form description binds them by name.
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void CheckBox1Change(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormShow(TObject* Sender);
  void MenuItem2Click(TObject* Sender);
  void MenuItem5Click(TObject* Sender);
  void SpinEdit1Change(TObject* Sender);

 protected:
  void BindComponents() override;

 private:
  // The caption the version is appended to. Activation comes again when the
  // focus comes back from another form of the program (not from a message
  // box), and the title is to carry one suffix only.
  std::optional<std::string> CaptionWithoutVersion;
};

extern TForm1* Form1;

// The web page "Check for new version" opens; set at build time.
extern const char* const VersionCheckUrl;

// The running executable's file version ("2.0.0.7"), read afresh from its own
// version record; empty when the record can't be read.
std::string GetVersionString();
// The same for a record given as bytes.
std::string GetVersionString(std::span<const uint8_t> record);

// Hands the address to the desktop's default browser and does not wait.
void OpenWebPage(const std::string& url);
