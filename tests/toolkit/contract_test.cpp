// What every face must do, written against the core's interface alone
// (toolkit/face.h): no Qt and no Windows header, so that the same tests run
// for each face.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/catalog_store.h"
#include "platform/message_catalog.h"
#include "platform/translation.h"
#include "tests/toolkit/readback.h"
#include "toolkit/application.h"
#include "toolkit/components.h"
#include "toolkit/face.h"
#include "toolkit/form.h"
#include "toolkit/form_description.h"
#include "toolkit/form_plan.h"
#include "toolkit/form_texts.h"

// Outside the anonymous namespace: a form finds its description by its
// class's plain name.

// The toolkit tests' form (TTestForm.ui), bound by the core's means only.
class TContractForm : public TForm {
 public:
  TContractForm() {
    Publish("FormShow", &TContractForm::FormShow);
    Publish("FormActivate", &TContractForm::FormActivate);
    Publish("SpinEdit1Change", &TContractForm::SpinEdit1Change);
    Publish("CheckBox1Change", &TContractForm::CheckBox1Change);
    Publish("BitBtn1Click", &TContractForm::BitBtn1Click);
    Publish("BitBtn2Click", &TContractForm::BitBtn2Click);
    Publish("MenuItem5Click", &TContractForm::MenuItem5Click);
  }

  void FormShow(TObject* Sender) { Record(Sender, "FormShow"); }
  void FormActivate(TObject* Sender) { Record(Sender, "FormActivate"); }
  void SpinEdit1Change(TObject* Sender) { Record(Sender, "SpinEdit1Change"); }
  void CheckBox1Change(TObject* Sender) { Record(Sender, "CheckBox1Change"); }
  void BitBtn1Click(TObject* Sender) { Record(Sender, "BitBtn1Click"); }
  void BitBtn2Click(TObject* Sender) { Record(Sender, "BitBtn2Click"); }
  void MenuItem5Click(TObject* Sender) { Record(Sender, "MenuItem5Click"); }

  TSpinEdit* SpinEdit1 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TMenuItem* MenuItem5 = nullptr;
  std::vector<std::string> Calls;

 protected:
  void BindComponents() override {
    SpinEdit1 = Component<TSpinEdit>("SpinEdit1");
    CheckBox1 = Component<TCheckBox>("CheckBox1");
    BitBtn2 = Component<TBitBtn>("BitBtn2");
    MenuItem5 = Component<TMenuItem>("MenuItem5");
  }

 private:
  void Record(TObject* Sender, const std::string& handler) {
    const auto* component = dynamic_cast<TComponent*>(Sender);
    std::string call = handler + " from " + (component != nullptr ? component->Name() : "?");
    if (handler == "SpinEdit1Change") call += " " + std::to_string(SpinEdit1->Value());
    if (handler == "CheckBox1Change") call += " " + std::to_string(CheckBox1->Checked());
    Calls.push_back(call);
  }
};

// The same description, with something its class asks for missing.
class TContractMisboundForm : public TContractForm {
 protected:
  void BindComponents() override { Component<TCheckBox>("SpinEdit1"); }
};
class TContractUnboundForm : public TContractForm {
 protected:
  void BindComponents() override { Component<TLabel>("Label9"); }
};
class TContractUnhandledForm : public TForm {};
class TContractBareForm : public TForm {};

namespace {

// Creates the form through the application, as start-up does, and frees it.
template <class T>
struct Created {
  Created() {
    RequireFormDescription = true;
    Application->CreateForm(form);
  }
  ~Created() {
    delete form;
    RequireFormDescription = false;
  }
  T* form = nullptr;
};

TEST(FaceContract, AMissingDescriptionIsAnErrorOnlyWhenRequired) {
  for (const bool required : {true, false}) {
    RequireFormDescription = required;
    TContractBareForm* form = nullptr;
    std::string message;
    try {
      Application->CreateForm(form);
    } catch (const EResNotFound& error) {
      message = error.what();
    }
    if (required) {
      EXPECT_EQ(message, "form resource of class TContractBareForm not found");
      EXPECT_EQ(form, nullptr) << "the reference is emptied";
    } else {
      EXPECT_EQ(message, "");
      EXPECT_NE(form, nullptr) << "an empty window";
      delete form;
    }
  }
  RequireFormDescription = false;
}

template <class T>
std::string CreateFormError() {
  RequireFormDescription = true;
  T* form = nullptr;
  std::string message = "no error";
  try {
    Application->CreateForm(form);
  } catch (const std::runtime_error& error) {
    message = error.what();
  }
  RequireFormDescription = false;
  EXPECT_EQ(form, nullptr) << message;
  delete form;
  return message;
}

TEST(FaceContract, BindingsThatCannotBeMadeFailTheForm) {
  EXPECT_EQ(CreateFormError<TContractMisboundForm>(),
            "component SpinEdit1 of TContractMisboundForm not found (it is a TSpinEdit, not a "
            "TCheckBox)");
  EXPECT_EQ(CreateFormError<TContractUnboundForm>(),
            "component Label9 of TContractUnboundForm not found");
  EXPECT_EQ(CreateFormError<TContractUnhandledForm>(),
            "event binding Form1 OnShow() -> Form1 FormShow(): no such handler");
}

TEST(FaceContract, EachControlBecomesAComponentOfItsKind) {
  const Created<TContractForm> created;
  struct Case {
    const char* name;
    const char* kind;
  };
  const Case kCases[] = {
      {"GroupBox1", "TGroupBox"}, {"SpinEdit1", "TSpinEdit"}, {"Label1", "TLabel"},
      {"CheckBox1", "TCheckBox"}, {"Edit2", "TEdit"},         {"Image1", "TImage"},
      {"Bevel1", "TBevel"},       {"BitBtn1", "TBitBtn"},     {"MainMenu1", "TMainMenu"},
      {"MenuItem1", "TMenuItem"}, {"MenuItem5", "TMenuItem"},
  };
  for (const Case& c : kCases) {
    const TComponent* component = created.form->FindComponent(c.name);
    ASSERT_NE(component, nullptr) << c.name;
    EXPECT_EQ(component->ClassName(), c.kind) << c.name;
    EXPECT_EQ(component->Name(), c.name);
  }
  EXPECT_EQ(created.form->Name(), "Form1");
  EXPECT_EQ(created.form->Caption(), "Toolkit Test");
  // The client area is the window's, no component.
  EXPECT_EQ(created.form->FindComponent("ClientArea"), nullptr);
}

// The stored state arrives without a handler running; afterwards each event
// reaches the handler the description names, with its sender.
TEST(FaceContract, EventsReachTheirHandlersOnlyOnceBuilt) {
  const Created<TContractForm> created;
  TContractForm& form = *created.form;
  EXPECT_TRUE(form.Calls.empty()) << form.Calls.front();
  EXPECT_EQ(form.SpinEdit1->Value(), 15);
  EXPECT_TRUE(form.CheckBox1->Checked());

  form.SpinEdit1->SetValue(30);
  form.CheckBox1->SetChecked(false);
  form.CheckBox1->SetChecked(false);  // no change, no event
  form.BitBtn2->Click();
  form.MenuItem5->Click();
  EXPECT_EQ(form.Calls, (std::vector<std::string>{
                            "SpinEdit1Change from SpinEdit1 30", "CheckBox1Change from CheckBox1 0",
                            "BitBtn2Click from BitBtn2", "MenuItem5Click from MenuItem5"}));
}

#ifdef _WIN32
constexpr bool kWin32Face = true;
#else
constexpr bool kWin32Face = false;
#endif

// Each face puts the core's plan on screen: every control where the plan
// says, Tab in the plan's order, an edit named by the label the plan gives
// it and described by the picture that lends it its hint. Read back from
// the native controls. Allowed to differ, each face's own:
//   - names of pictures, frames and group boxes, of an edit that neither a
//     label nor the description names, and descriptions nothing lends: each
//     face's default (Qt names such an edit after its group box and
//     describes a control by its hint);
//   - on Win32 under wine, descriptions: the face hands them to Windows'
//     annotation services, for which wine has no implementation
//     (tests/wine/annotations checks what the face hands them);
//   - on Win32, a bevel's size: Windows draws an etched line as a window of
//     the line alone, at the planned place's edge, and sizes it itself.
TEST(FaceContract, ThePlanIsWhatIsShown) {
  const Created<TContractForm> created;
  TForm& form = *created.form;
  Application->Face().ShowFormFace(form);
  const std::optional<std::string> text = Application->Face().FormDescriptionText(form.ClassName());
  ASSERT_TRUE(text);
  form_description::FormDescription description = form_description::Read(*text);
  TranslateTexts(description);
  const FormPlan plan = PlanForm(description, *MetricsOf(form));
  ASSERT_FALSE(plan.controls.empty());
  auto text_of = [](const PlannedControl& control, vocabulary::Prop property) {
    return form_description::Get<std::string>(control.widget->properties, property).value_or("");
  };
  for (const PlannedControl& control : plan.controls) {
    const std::string& name = control.widget->name;
    const ShownControl shown = ReadBack(form, name);
    if (kWin32Face && control.kind == vocabulary::Kind::Bevel) {
      EXPECT_EQ(shown.place.x, DrawnPlace(plan, control).x) << name;
      EXPECT_EQ(shown.place.y, DrawnPlace(plan, control).y) << name;
    } else {
      EXPECT_EQ(shown.place, DrawnPlace(plan, control)) << name;
    }
    EXPECT_EQ(shown.tabIndex, control.tabIndex) << name;
    std::string wantedName;
    switch (control.kind) {
      case vocabulary::Kind::Label:
      case vocabulary::Kind::CheckBox:
      case vocabulary::Kind::BitBtn:
        wantedName = text_of(control, vocabulary::Prop::Text);
        break;
      case vocabulary::Kind::Edit:
      case vocabulary::Kind::SpinEdit:
        wantedName = text_of(control, vocabulary::Prop::AccessibleName);
        for (const PlannedControl& label : plan.controls)
          if (label.names >= 0 && plan.controls[label.names].widget == control.widget)
            wantedName = text_of(label, vocabulary::Prop::Text);
        break;
      default:
        continue;
    }
    if (!wantedName.empty()) {
      EXPECT_EQ(shown.accessibleName, wantedName) << name;
    }
    for (const PlannedControl& lender : plan.controls) {
      if (lender.describes >= 0 && plan.controls[lender.describes].widget == control.widget &&
          !kWin32Face) {
        EXPECT_EQ(shown.accessibleDescription, text_of(lender, vocabulary::Prop::ToolTip)) << name;
      }
    }
  }
}

// The spin edit keeps its value within its bounds, whichever way they move.
TEST(FaceContract, SpinEditKeepsItsValueWithinItsBounds) {
  const Created<TContractForm> created;
  TSpinEdit& spin = *created.form->SpinEdit1;
  struct Step {
    const char* what;
    void (TSpinEdit::*set)(int32_t);
    int32_t to;
    int32_t min, max, value;
  };
  const Step kSteps[] = {
      {"value past the maximum", &TSpinEdit::SetValue, 150, 0, 100, 100},
      {"value below the minimum", &TSpinEdit::SetValue, -5, 0, 100, 0},
      {"minimum raised past the value", &TSpinEdit::SetMinValue, 40, 40, 100, 40},
      {"maximum lowered past the value", &TSpinEdit::SetMaxValue, 20, 40, 20, 40},
  };
  for (const Step& step : kSteps) {
    (spin.*step.set)(step.to);
    EXPECT_EQ(spin.MinValue(), step.min) << step.what;
    EXPECT_EQ(spin.MaxValue(), step.max) << step.what;
    EXPECT_EQ(spin.Value(), step.value) << step.what;
  }
}

// The record of the active form changes only to another form, and forgets a
// form that is freed: the face raises OnActivate only when it changes.
TEST(FaceContract, ActivationIsNewOnlyForAnotherForm) {
  auto* first = new TContractBareForm;
  auto* second = new TContractBareForm;
  EXPECT_TRUE(first->RecordActivation());
  EXPECT_FALSE(first->RecordActivation()) << "back from a message box or another program";
  EXPECT_EQ(TForm::ActiveForm(), first);
  EXPECT_TRUE(second->RecordActivation());
  EXPECT_TRUE(first->RecordActivation());
  delete first;
  EXPECT_EQ(TForm::ActiveForm(), nullptr);
  EXPECT_TRUE(second->RecordActivation());
  delete second;
  EXPECT_EQ(TForm::ActiveForm(), nullptr);
}

// The application owns the forms it created and frees those left at its
// end; one freed before leaves its list, and the next is the main form.
TEST(FaceContract, AFormFreedByHandLeavesTheApplication) {
  TContractBareForm* first = nullptr;
  TContractBareForm* second = nullptr;
  Application->CreateForm(first);
  Application->CreateForm(second);
  EXPECT_EQ(Application->MainForm(), first);
  delete first;
  EXPECT_EQ(Application->MainForm(), second);
  delete second;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

// What the error box says and offers, as the face hands it to the system: the
// message whole, whatever its characters, and going on as both the default
// and Esc's answer.
TEST(FaceContract, ErrorBoxHandsOverTheMessageAndBothChoices) {
  const char* const kMessages[] = {
      "disk full while saving the result",
      "Größe ungültig: \xF0\x9F\x94\x92 außerhalb der Ebene 0",  // a pair of UTF-16 units
      "first line\nsecond line",
      // Outside text in a message stays text: no picture, no link.
      "cannot read '<img src=\"/tmp/x.png\"><a href=\"file:///etc/passwd\">list</a>'",
  };
  for (const char* message : kMessages) {
    const NativeErrorBox box =
        Application->Face().ErrorBoxAsHandedOver(Application->ErrorBoxFor(message));
    EXPECT_EQ(box.title, "Toolkit Test") << message;
    EXPECT_EQ(box.message, message);
    EXPECT_TRUE(box.errorIcon) << message;
    EXPECT_TRUE(box.plainText) << message;
    EXPECT_EQ(box.choices, (std::vector<std::string>{"Continue", "End program"})) << message;
    EXPECT_EQ(box.defaultChoice, "Continue") << message;
    EXPECT_EQ(box.escapeChoice, "Continue") << message;
  }
}

// The Spanish catalog the build made: from the build tree on Linux, from the
// program's own resources on Windows.
std::optional<platform::MessageCatalog> SpanishCatalog() {
#ifdef PG_BUILD_PREFIX
  const auto bytes = platform::ReadCatalogFile(platform::CatalogPath(PG_BUILD_PREFIX, "es"));
#else
  const auto bytes = platform::ReadCatalog("es");
#endif
  if (!bytes) return std::nullopt;
  return platform::MessageCatalog::Parse(*bytes);
}

// The two choices in the user's language, as the catalog gives them: the core
// translates them and the face shows them as handed over.
TEST(FaceContract, ErrorBoxHandsOverTheChoicesInTheUsersLanguage) {
  std::optional<platform::MessageCatalog> catalog = SpanishCatalog();
  ASSERT_TRUE(catalog) << "the build has no Spanish catalog";
  const std::string goOn(catalog->Find("Continue").value_or(""));
  const std::string end(catalog->Find("End program").value_or(""));
  ASSERT_FALSE(goOn.empty() || end.empty()) << "the Spanish catalog lacks the choices";
  ASSERT_NE(end, "End program") << "a choice the catalog leaves English proves nothing";
  platform::UseCatalog(std::move(catalog), "es");
  const NativeErrorBox box =
      Application->Face().ErrorBoxAsHandedOver(Application->ErrorBoxFor("disco lleno"));
  platform::UseCatalog(std::nullopt, "");
  EXPECT_EQ(box.choices, (std::vector<std::string>{goOn, end}));
  EXPECT_EQ(box.defaultChoice, goOn);
  EXPECT_EQ(box.escapeChoice, goOn);
}

}  // namespace
