/*
 * Runs the password window: it turns the state of the controls into generator options, shows the
 * generated password and copies it on request. The constructor registers the handlers by name and
 * BindComponents fills the control pointers; both must be done before an event arrives, since the
 * handlers use the pointers unchecked. SpinEdit1 and SpinEdit2 hold the minimum and maximum
 * length, and the show and change handlers keep the two in step. The title and the About text
 * share one version lookup, where an empty string means that no version is known.
 */
#include "window/main.h"

#include "build_settings.h"
#include "generator/options.h"
#include "generator/password_generator.h"
#include "platform/translation.h"
#include "platform/version_record.h"
#include "platform/wipe.h"
#include "toolkit/application.h"
#include "toolkit/clipboard.h"
#include "toolkit/shell.h"
#include "toolkit/translation.h"

namespace {

// Below this minimum length the warning picture shows; its hint says so.
constexpr int32_t kRecommendedLength = 8;

// A password leaves no copy of ours in freed memory.
void WipeText(std::string& text) {
  platform::Wipe(text.data(), text.size());
}

}  // namespace

TForm1* Form1 = nullptr;

const char* const VersionCheckUrl = kVersionCheckUrl;

// A record without a readable version becomes an empty string, which the callers test before they
// add a version to a text.
std::string GetVersionString(std::span<const uint8_t> record) {
  return platform::FileVersion(record).value_or(std::string());
}

std::string GetVersionString() {
  return platform::OwnFileVersion().value_or(std::string());
}

void OpenWebPage(const std::string& url) {
  OpenURL(url);
}

TForm1::TForm1() {
  // Each string must match the handler name in the form description, so renaming a handler means
  // changing both.
  Publish("BitBtn1Click", &TForm1::BitBtn1Click);
  Publish("BitBtn2Click", &TForm1::BitBtn2Click);
  Publish("CheckBox1Change", &TForm1::CheckBox1Change);
  Publish("FormActivate", &TForm1::FormActivate);
  Publish("FormShow", &TForm1::FormShow);
  Publish("MenuItem2Click", &TForm1::MenuItem2Click);
  Publish("MenuItem5Click", &TForm1::MenuItem5Click);
  Publish("SpinEdit1Change", &TForm1::SpinEdit1Change);
}

// The pointers are null until this has run. Each name must match the control's name in the form
// description.
void TForm1::BindComponents() {
  Bevel1 = Component<TBevel>("Bevel1");
  BitBtn1 = Component<TBitBtn>("BitBtn1");
  BitBtn2 = Component<TBitBtn>("BitBtn2");
  CheckBox1 = Component<TCheckBox>("CheckBox1");
  CheckBox2 = Component<TCheckBox>("CheckBox2");
  CheckBox3 = Component<TCheckBox>("CheckBox3");
  CheckBox4 = Component<TCheckBox>("CheckBox4");
  CheckBox5 = Component<TCheckBox>("CheckBox5");
  CheckBox6 = Component<TCheckBox>("CheckBox6");
  CheckBox7 = Component<TCheckBox>("CheckBox7");
  Edit1 = Component<TEdit>("Edit1");
  Edit2 = Component<TEdit>("Edit2");
  GroupBox1 = Component<TGroupBox>("GroupBox1");
  GroupBox2 = Component<TGroupBox>("GroupBox2");
  Image1 = Component<TImage>("Image1");
  Label1 = Component<TLabel>("Label1");
  Label2 = Component<TLabel>("Label2");
  MainMenu1 = Component<TMainMenu>("MainMenu1");
  MenuItem1 = Component<TMenuItem>("MenuItem1");
  MenuItem2 = Component<TMenuItem>("MenuItem2");
  MenuItem5 = Component<TMenuItem>("MenuItem5");
  SpinEdit1 = Component<TSpinEdit>("SpinEdit1");
  SpinEdit2 = Component<TSpinEdit>("SpinEdit2");
}

void TForm1::FormShow(TObject*) {
  SpinEdit2->SetMinValue(SpinEdit1->Value());
  if (CheckBox1->Checked()) {
    Label2->SetEnabled(false);
    SpinEdit2->SetEnabled(false);
    SpinEdit2->SetValue(SpinEdit1->Value());
  }
  // The comparison is strict: a minimum of 7 shows the picture, 8 hides it.
  Image1->SetVisible(SpinEdit1->Value() < kRecommendedLength);
}

void TForm1::CheckBox1Change(TObject*) {
  if (CheckBox1->Checked()) {
    Label2->SetEnabled(false);
    SpinEdit2->SetEnabled(false);
    SpinEdit2->SetValue(SpinEdit1->Value());
  } else {
    // Unchecking only unlocks the maximum; its value stays where the minimum last put it.
    Label2->SetEnabled(true);
    SpinEdit2->SetEnabled(true);
  }
}

void TForm1::SpinEdit1Change(TObject*) {
  SpinEdit2->SetMinValue(SpinEdit1->Value());
  // While CheckBox1 is checked the maximum follows the minimum both ways: with both at 12,
  // lowering the minimum to 10 takes the maximum to 10 as well.
  if (CheckBox1->Checked() && SpinEdit2->Value() != SpinEdit1->Value())
    SpinEdit2->SetValue(SpinEdit1->Value());
  // With CheckBox1 unchecked the maximum is only ever pushed up: from 12, a minimum of 15 raises
  // it to 15, while a minimum of 10 leaves it at 12.
  if (SpinEdit1->Value() > SpinEdit2->Value()) SpinEdit2->SetValue(SpinEdit1->Value());
  Image1->SetVisible(SpinEdit1->Value() < kRecommendedLength);
}

void TForm1::BitBtn1Click(TObject*) {
  // GenOptions outlives the click and the checks below only switch options on, so without this
  // reset a box unchecked since the last click would still count.
  GenOptions.UseLower = false;
  GenOptions.UseUpper = false;
  GenOptions.UseDigits = false;
  GenOptions.UseSpecial = false;
  GenOptions.CustomChars.clear();
  GenOptions.MinLen = SpinEdit1->Value();
  GenOptions.MaxLen = SpinEdit2->Value();
  if (CheckBox2->Checked()) GenOptions.UseLower = true;
  if (CheckBox3->Checked()) GenOptions.UseUpper = true;
  if (CheckBox4->Checked()) GenOptions.UseDigits = true;
  if (CheckBox6->Checked()) GenOptions.UseSpecial = true;
  GenOptions.Unique = CheckBox5->Checked();
  // Text in Edit2 counts only while CheckBox7 is checked; otherwise the custom characters stay
  // cleared.
  if (CheckBox7->Checked()) GenOptions.CustomChars = Edit2->Text();
  std::string Password = GeneratePassword(GenOptions);
  Edit1->SetText(Password);
  // Wiping has to come last, once the edit box has been given the text.
  WipeText(Password);
}

void TForm1::BitBtn2Click(TObject*) {
  std::string Text = Edit1->Text();
  Clipboard()->SetAsText(Text);
  WipeText(Text);
}

void TForm1::FormActivate(TObject*) {
  // Taken on the first activation only, before the caption is changed below; later activations
  // build the title from this stored text again.
  if (!CaptionWithoutVersion) CaptionWithoutVersion = Caption();
  const std::string Version = GetVersionString();
  if (Version.empty()) {
    SetCaption(*CaptionWithoutVersion);
    return;
  }
  // xgettext takes a comment only from the line just above the text's own.
  // TRANSLATORS: the window's title and the About box's first line: %1 is the
  // program's name, %2 its version ("2.0.0.7").
  const std::string Title = platform::Translate("%1 version %2");
  SetCaption(platform::Format(Title, {*CaptionWithoutVersion, LeftToRightRun(Version)}));
}

void TForm1::MenuItem5Click(TObject*) {
  const std::string Version = GetVersionString();
  // Starts from the application's title, not the window's caption, which may already carry the
  // version.
  std::string Text = Application->Title();
  if (!Version.empty())
    Text = platform::Format(platform::Translate("%1 version %2"), {Text, LeftToRightRun(Version)});
  // TRANSLATORS: the About box's last line: %1 is the maker ("Quorvane").
  Text += "\n\n" + platform::Format(platform::Translate("by %1"), {kCompanyName});
  Application->MessageBox(Text);
}

void TForm1::MenuItem2Click(TObject*) {
  OpenWebPage(VersionCheckUrl);
}
