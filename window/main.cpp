#include "window/main.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStringDecoder>
#include <QUrl>

#include "build_settings.h"
#include "generator/options.h"
#include "generator/password_generator.h"
#include "platform/version_record.h"
#include "toolkit/application.h"
#include "toolkit/bevel.h"
#include "toolkit/bit_btn.h"
#include "toolkit/image.h"
#include "toolkit/spin_edit.h"

// The pictures live in this library; naming their resource here keeps the
// linker from dropping it.
static int RegisterPictures() {
  Q_INIT_RESOURCE(pictures);
  return 0;
}
[[maybe_unused]] static const int kPicturesRegistered = RegisterPictures();

TForm1* Form1 = nullptr;

const char* const VersionCheckUrl = kVersionCheckUrl;

std::string GetVersionString(std::span<const uint8_t> record) {
  const auto block = platform::QueryRootBlock(record);
  return block ? platform::FormatFileVersion(*block) : std::string();
}

std::string GetVersionString() {
  return platform::OwnFileVersion().value_or(std::string());
}

void OpenWebPage(const QString& url) {
  QDesktopServices::openUrl(QUrl(url));
}

TForm1::TForm1(QWidget* parent) : TForm(parent) {}

void TForm1::BindComponents() {
  Bevel1 = Component<TBevel>("Bevel1");
  BitBtn1 = Component<TBitBtn>("BitBtn1");
  BitBtn2 = Component<TBitBtn>("BitBtn2");
  CheckBox1 = Component<QCheckBox>("CheckBox1");
  CheckBox2 = Component<QCheckBox>("CheckBox2");
  CheckBox3 = Component<QCheckBox>("CheckBox3");
  CheckBox4 = Component<QCheckBox>("CheckBox4");
  CheckBox5 = Component<QCheckBox>("CheckBox5");
  CheckBox6 = Component<QCheckBox>("CheckBox6");
  CheckBox7 = Component<QCheckBox>("CheckBox7");
  Edit1 = Component<QLineEdit>("Edit1");
  Edit2 = Component<QLineEdit>("Edit2");
  GroupBox1 = Component<QGroupBox>("GroupBox1");
  GroupBox2 = Component<QGroupBox>("GroupBox2");
  Image1 = Component<TImage>("Image1");
  Label1 = Component<QLabel>("Label1");
  Label2 = Component<QLabel>("Label2");
  MainMenu1 = Component<QMenuBar>("MainMenu1");
  MenuItem1 = Component<QMenu>("MenuItem1");
  MenuItem2 = Component<QAction>("MenuItem2");
  MenuItem5 = Component<QAction>("MenuItem5");
  SpinEdit1 = Component<TSpinEdit>("SpinEdit1");
  SpinEdit2 = Component<TSpinEdit>("SpinEdit2");
}

void TForm1::FormShow(QObject*) {
  SpinEdit2->setMinValue(SpinEdit1->value());
  if (CheckBox1->isChecked()) {
    Label2->setEnabled(false);
    SpinEdit2->setEnabled(false);
    SpinEdit2->setValue(SpinEdit1->value());
  }
  Image1->setVisible(SpinEdit1->value() <= 7);
}

void TForm1::CheckBox1Change(QObject*) {
  if (CheckBox1->isChecked()) {
    Label2->setEnabled(false);
    SpinEdit2->setEnabled(false);
    SpinEdit2->setValue(SpinEdit1->value());
  } else {
    Label2->setEnabled(true);
    SpinEdit2->setEnabled(true);
  }
}

void TForm1::SpinEdit1Change(QObject*) {
  SpinEdit2->setMinValue(SpinEdit1->value());
  if (CheckBox1->isChecked() && SpinEdit2->value() != SpinEdit1->value())
    SpinEdit2->setValue(SpinEdit1->value());
  if (SpinEdit1->value() > SpinEdit2->value()) SpinEdit2->setValue(SpinEdit1->value());
  Image1->setVisible(SpinEdit1->value() <= 7);
}

void TForm1::BitBtn1Click(QObject*) {
  GenOptions.UseLower = false;
  GenOptions.UseUpper = false;
  GenOptions.UseDigits = false;
  GenOptions.UseSpecial = false;
  GenOptions.CustomChars.clear();
  GenOptions.MinLen = SpinEdit1->value();
  GenOptions.MaxLen = SpinEdit2->value();
  if (CheckBox2->isChecked()) GenOptions.UseLower = true;
  if (CheckBox3->isChecked()) GenOptions.UseUpper = true;
  if (CheckBox4->isChecked()) GenOptions.UseDigits = true;
  if (CheckBox6->isChecked()) GenOptions.UseSpecial = true;
  GenOptions.Unique = CheckBox5->isChecked();
  if (CheckBox7->isChecked()) GenOptions.CustomChars = Edit2->text().toUtf8().toStdString();
  // A password may begin with U+FEFF, which QString::fromUtf8 would take for a
  // byte order mark and drop.
  QStringDecoder toUtf16(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  Edit1->setText(toUtf16(GeneratePassword(GenOptions)));
}

void TForm1::BitBtn2Click(QObject*) {
  auto* data = new QMimeData;
  data->setText(Edit1->text());
  // Clipboard managers that honour this hint (Klipper, CopyQ) keep the
  // password out of their history.
  data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
  QGuiApplication::clipboard()->setMimeData(data);
}

void TForm1::FormActivate(QObject*) {
  if (CaptionWithoutVersion.isNull()) CaptionWithoutVersion = windowTitle();
  const std::string Version = GetVersionString();
  setWindowTitle(Version.empty()
                     ? CaptionWithoutVersion
                     : CaptionWithoutVersion + " version " + QString::fromStdString(Version));
}

void TForm1::MenuItem5Click(QObject*) {
  const QString Title = Application->Title();
  const std::string Version = GetVersionString();
  QString Text = Title;
  if (!Version.empty()) Text += " version " + QString::fromStdString(Version);
  Text += "\n\nby " + QString::fromUtf8(kCompanyName);

  QMessageBox Box(QMessageBox::NoIcon, Title, Text, QMessageBox::NoButton, this);
  QPushButton* Ok = Box.addButton(tr("&OK"), QMessageBox::AcceptRole);
  Box.setDefaultButton(Ok);
  Box.setEscapeButton(Ok);
  Box.exec();
}

void TForm1::MenuItem2Click(QObject*) {
  OpenWebPage(QString::fromUtf8(VersionCheckUrl));
}
