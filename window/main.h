#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <QString>

#include "toolkit/qt/form_window.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class TBevel;
class TBitBtn;
class TImage;
class TSpinEdit;

// The program's one window. Its layout, captions and event wiring come from
// the form description TFORM1.ui; the class holds the references to the
// controls and the handlers the description binds by name.
class TForm1 : public TForm {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  TBevel* Bevel1 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QCheckBox* CheckBox5 = nullptr;
  QCheckBox* CheckBox6 = nullptr;
  QCheckBox* CheckBox7 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  TImage* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* MenuItem1 = nullptr;
  QAction* MenuItem2 = nullptr;
  QAction* MenuItem5 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  TSpinEdit* SpinEdit2 = nullptr;

  // The sender is not looked at; the default lets the form description bind
  // the handlers to signals that carry no sender.
 public slots:
  void BitBtn1Click(QObject* Sender = nullptr);
  void BitBtn2Click(QObject* Sender = nullptr);
  void CheckBox1Change(QObject* Sender = nullptr);
  void FormActivate(QObject* Sender = nullptr);
  void FormShow(QObject* Sender = nullptr);
  void MenuItem2Click(QObject* Sender = nullptr);
  void MenuItem5Click(QObject* Sender = nullptr);
  void SpinEdit1Change(QObject* Sender = nullptr);

 protected:
  void BindComponents() override;

 private:
  // The caption the version is appended to: activation comes again after
  // every dialog of our own, and the title is to carry one suffix only.
  QString CaptionWithoutVersion;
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
void OpenWebPage(const QString& url);
