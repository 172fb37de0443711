// What the Win32 face hands to Windows' accessibility annotation services,
// recorded at their seam: wine answers E_NOTIMPL, so no reader could hear it
// here.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/components.h"
#include "toolkit/form.h"
#include "toolkit/win32/accessible_annotations.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/win32_face.h"

// Outside the anonymous namespace: a form finds its description by its
// class's plain name.
class TDescribedForm : public TForm {
 public:
  TEdit* Edit1 = nullptr;
  TImage* Image1 = nullptr;

 protected:
  void BindComponents() override {
    Edit1 = Component<TEdit>("Edit1");
    Image1 = Component<TImage>("Image1");
  }
};

namespace {

using Call = std::tuple<HWND, std::string, std::string>;  // control, what, text

class Recorder final : public AccessibleAnnotations {
 public:
  bool SetName(HWND control, const std::string& name) override {
    calls.emplace_back(control, "name", name);
    return true;
  }
  bool SetDescription(HWND control, const std::string& description) override {
    calls.emplace_back(control, "description", description);
    return true;
  }
  std::vector<Call> calls;
};

class AnnotationsTest : public testing::Test {
 protected:
  void SetUp() override {
    RequireFormDescription = true;
    ReplaceAnnotations(&recorder);
    application.Initialize();
  }
  void TearDown() override { ReplaceAnnotations(nullptr); }

  Recorder recorder;
  TApplication application{MakeWin32Face()};
};

TEST_F(AnnotationsTest, APictureDescribesItsControlWhileShown) {
  TDescribedForm* form = nullptr;
  application.CreateForm(form);
  const HWND edit = FaceOf(form->Edit1)->window;
  form->Image1->SetVisible(false);
  form->Image1->SetVisible(true);
  const std::vector<Call> expected = {
      {edit, "name", "Length"},
      {edit, "description", "At least 8 characters"},
      {edit, "description", ""},
      {edit, "description", "At least 8 characters"},
  };
  EXPECT_EQ(recorder.calls, expected);
}

// The services, and COM with them, cost every start; only a reader asking a
// control for its accessible object brings them in.
TEST(AnnotationServicesTest, StartWhenAReaderFirstAsks) {
  RequireFormDescription = true;
  TApplication application{MakeWin32Face()};
  application.Initialize();
  TDescribedForm* form = nullptr;
  application.CreateForm(form);
  EXPECT_EQ(GetModuleHandleW(L"oleacc.dll"), nullptr) << "the services started with the form";
  SendMessageW(FaceOf(form->Edit1)->window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
  EXPECT_NE(GetModuleHandleW(L"oleacc.dll"), nullptr) << "a reader's question started nothing";
}

}  // namespace
