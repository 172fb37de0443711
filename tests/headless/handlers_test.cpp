// TForm1's handlers, run through the headless face: the window's rules
// without a display, on every system, in milliseconds.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "generator/options.h"
#include "headless_face.h"
#include "platform/utf8.h"
#include "toolkit/application.h"
#include "window/main.h"

namespace {

// Gives each test a newly created and shown Form1. The application and its face come from main and
// outlive the form, so what the face has recorded isn't reset by the code here.
class HandlersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the form is created and lowered again in TearDown, so the flag covers the form's
    // whole life.
    RequireFormDescription = true;
    Application->CreateForm(Form1);
    Face().ShowFormFace(*Form1);
  }
  void TearDown() override {
    delete Form1;
    // Form1 is a global, so it is cleared to keep it from pointing at the deleted form.
    Form1 = nullptr;
    RequireFormDescription = false;
  }

  // The unchecked cast holds because main builds the application with a HeadlessFace.
  static HeadlessFace& Face() { return static_cast<HeadlessFace&>(Application->Face()); }
  // Counts code points rather than bytes: "\xC3\xA4\xE2\x82\xAC" is five bytes but two characters.
  static std::size_t Characters(const std::string& text) {
    return platform::DecodeUtf8(text).size();
  }
};

// The length controls after each step, from the shown window (minimum 15,
// fixed size ticked).
struct Lengths {
  // maxLow is the lower bound of the maximum's spin box, and picture tells whether Image1 is
  // visible.
  int32_t min, max, maxLow;
  bool fixed, maxEnabled, picture;
  friend bool operator==(const Lengths&, const Lengths&) = default;
};

TEST_F(HandlersTest, LengthControlsFollowTheRules) {
  enum class Op { None, SetMin, SetMax, ToggleFixed };
  struct Step {
    Op op;
    // Read only by SetMin and SetMax; the other steps pass 0.
    int32_t to;
    Lengths want;
  };
  struct Scenario {
    const char* name;
    std::vector<Step> steps;
  };
  // While the size is fixed, the maximum copies the minimum. Once it is free, a minimum of 5
  // leaves a maximum of 30 alone, but a minimum of 40 pushes it to 40. The picture shows at 7 and
  // is gone at 8, and 150 is cut to 100.
  const Scenario kScenarios[] = {
      {"start", {{Op::None, 0, {15, 15, 15, true, false, false}}}},
      {"picture follows the minimum",
       {{Op::SetMin, 7, {7, 7, 7, true, false, true}},
        {Op::SetMin, 8, {8, 8, 8, true, false, false}},
        {Op::SetMin, 0, {0, 0, 0, true, false, true}}}},
      {"free range keeps the larger maximum",
       {{Op::ToggleFixed, 0, {15, 15, 15, false, true, false}},
        {Op::SetMin, 10, {10, 15, 10, false, true, false}},
        {Op::SetMax, 30, {10, 30, 10, false, true, false}},
        {Op::SetMin, 5, {5, 30, 5, false, true, true}},
        {Op::SetMin, 40, {40, 40, 40, false, true, false}}}},
      {"ticking fixed size again drops the maximum",
       {{Op::ToggleFixed, 0, {15, 15, 15, false, true, false}},
        {Op::SetMax, 30, {15, 30, 15, false, true, false}},
        {Op::ToggleFixed, 0, {15, 15, 15, true, false, false}}}},
      {"above the range", {{Op::SetMin, 150, {100, 100, 100, true, false, false}}}},
      {"maximum held at the minimum",
       {{Op::ToggleFixed, 0, {15, 15, 15, false, true, false}},
        {Op::SetMax, 3, {15, 15, 15, false, true, false}}}},
  };
  for (const Scenario& scenario : kScenarios) {
    // Each scenario needs a fresh window. The framework has already run SetUp once and will run
    // TearDown after the test, so calling them in this order keeps the pairs balanced.
    TearDown();
    SetUp();
    int number = 0;
    for (const Step& step : scenario.steps) {
      ++number;
      switch (step.op) {
        case Op::None:
          break;
        case Op::SetMin:
          Form1->SpinEdit1->SetValue(step.to);
          break;
        case Op::SetMax:
          Form1->SpinEdit2->SetValue(step.to);
          break;
        case Op::ToggleFixed:
          Form1->CheckBox1->SetChecked(!Form1->CheckBox1->Checked());
          break;
      }
      const Lengths got{Form1->SpinEdit1->Value(),    Form1->SpinEdit2->Value(),
                        Form1->SpinEdit2->MinValue(), Form1->CheckBox1->Checked(),
                        Form1->SpinEdit2->Enabled(),  Form1->Image1->Visible()};
      // Lengths has no stream output, so the message spells out the main values by hand.
      EXPECT_TRUE(got == step.want) << scenario.name << ", step " << number << ": min " << got.min
                                    << " max " << got.max << " low " << got.maxLow;
      EXPECT_EQ(Form1->Label2->Enabled(), step.want.maxEnabled) << scenario.name;
    }
  }
  // Looked at once, after all scenarios, since the face keeps its records while windows come and
  // go.
  EXPECT_TRUE(Face().errors.empty());
}

// Which box feeds which field of the options record.
TEST_F(HandlersTest, GenerateCopiesTheBoxesIntoTheOptions) {
  struct Case {
    TCheckBox* TForm1::*box;
    bool TDadIzi::*field;
  };
  // The box numbers don't follow the order of the fields: CheckBox6 feeds UseSpecial and CheckBox5
  // feeds Unique.
  const Case kCases[] = {{&TForm1::CheckBox2, &TDadIzi::UseLower},
                         {&TForm1::CheckBox3, &TDadIzi::UseUpper},
                         {&TForm1::CheckBox4, &TDadIzi::UseDigits},
                         {&TForm1::CheckBox6, &TDadIzi::UseSpecial},
                         {&TForm1::CheckBox5, &TDadIzi::Unique}};
  for (const Case& c : kCases) {
    // Unticked comes first, so every box is left ticked. The last click therefore draws with all
    // five on, and its password is the one counted below.
    for (const bool ticked : {false, true}) {
      (Form1->*c.box)->SetChecked(ticked);
      Form1->BitBtn1->Click();
      EXPECT_EQ(GenOptions.*c.field, ticked) << (Form1->*c.box)->Name();
    }
  }
  EXPECT_EQ(GenOptions.MinLen, 15);
  EXPECT_EQ(GenOptions.MaxLen, 15);
  EXPECT_EQ(Characters(Form1->Edit1->Text()), 15u);
}

TEST_F(HandlersTest, OwnCharactersCountOnlyWhileTheirBoxIsTicked) {
  // With these four off, only the user's own characters can fill the pool. The first click must
  // give nothing although Edit2 holds text, because CheckBox7 is still unticked.
  for (TCheckBox* box : {Form1->CheckBox2, Form1->CheckBox3, Form1->CheckBox4, Form1->CheckBox6})
    box->SetChecked(false);
  Form1->Edit2->SetText("xyz");
  Form1->BitBtn1->Click();
  EXPECT_EQ(Form1->Edit1->Text(), "") << "nothing to draw from";
  Form1->CheckBox7->SetChecked(true);
  Form1->BitBtn1->Click();
  EXPECT_EQ(GenOptions.CustomChars, "xyz");
  const std::string password = Form1->Edit1->Text();
  // Bytes equal characters here, as x, y and z are ASCII.
  EXPECT_EQ(password.size(), 15u);
  EXPECT_EQ(password.find_first_not_of("xyz"), std::string::npos) << password;
}

TEST_F(HandlersTest, CopyHandsTheResultToTheClipboard) {
  // The text is put in directly, so copying can't depend on a password having been generated. The
  // empty string comes second to show that it replaces what the clipboard already held.
  for (const char* text : {"generated elsewhere", "", "\xC3\xA4\xE2\x82\xAC"}) {
    Form1->Edit1->SetText(text);
    Form1->BitBtn2->Click();
    EXPECT_EQ(Face().clipboard, text);
  }
}

TEST_F(HandlersTest, MenuCommandsShowTheAboutBoxAndOpenThePage) {
  Form1->MenuItem5->Click();
  // Stops the test here if no message arrived, because front() on an empty vector is undefined.
  ASSERT_EQ(Face().messages.size(), 1u);
  const std::string& about = Face().messages.front();
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(about.rfind("Password Generator version " PG_TEST_PROJECT_VERSION, 0), 0u) << about;
  EXPECT_NE(about.find("\n\nby "), std::string::npos) << about;
  Form1->MenuItem2->Click();
  EXPECT_EQ(Face().openedUrls, std::vector<std::string>{VersionCheckUrl});
}

TEST_F(HandlersTest, TitleCarriesTheVersionOnce) {
  const std::string want = "Password Generator version " PG_TEST_PROJECT_VERSION;
  EXPECT_EQ(Form1->Caption(), want);
  // Another form takes the focus and gives it back.
  TForm other;
  // Showing the form a second time must not add the version to the caption again.
  Face().ShowFormFace(other);
  Face().ShowFormFace(*Form1);
  EXPECT_EQ(Form1->Caption(), want);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto face = std::make_unique<HeadlessFace>();
  // Filled in while the pointer is still ours: the move into the application below leaves it null.
  face->descriptionFiles["TForm1"] = PG_WINDOW_FORM;
  TApplication application(std::move(face));
  application.SetTitle("Password Generator");
  return RUN_ALL_TESTS();
}
