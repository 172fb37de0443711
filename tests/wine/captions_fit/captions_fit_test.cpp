// Every caption of the window fits the room its control gives it on the
// Win32 face, measured in the control's own font under wine. The language is
// the one the system chose (captions_fit.sh runs this once per language of
// po/, under that language's locale, so that wine picks the fonts a user of
// it gets). A failure names the language, the control and the overflow in
// pixels.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/translation.h"
#include "toolkit/application.h"
#include "toolkit/face.h"
#include "toolkit/form_description.h"
#include "toolkit/vocabulary.h"
#include "toolkit/win32/face.h"
#include "toolkit/win32/form_window.h"
#include "toolkit/win32/win32_face.h"
#include "window/main.h"

namespace fd = form_description;

namespace {

using vocabulary::Kind;

// Windows draws a group box's title this far in from each side of the frame.
constexpr int kGroupBoxTitleInset = 7;
// The gap Windows leaves between a check box's box and its caption.
constexpr int kCheckCaptionGap = 4;

// The catalog the system's language should have chosen: the script's
// PG_EXPECTED_CATALOG, empty for English.
std::string ExpectedCatalog() {
  const char* expected = std::getenv("PG_EXPECTED_CATALOG");
  return expected != nullptr ? expected : "";
}

std::string LanguageName() {
  return platform::CatalogInUse().empty() ? "en" : platform::CatalogInUse();
}

// The text's size as the control draws it, in the control's own font; a
// caption of several lines as DrawText lays it out.
SIZE TextExtent(HWND control, const std::wstring& text) {
  HDC dc = GetDC(control);
  const HGDIOBJ oldFont =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{0, 0};
  if (text.find(L'\n') != std::wstring::npos) {
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_NOPREFIX);
    size = SIZE{r.right - r.left, r.bottom - r.top};
  } else {
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  }
  SelectObject(dc, oldFont);
  ReleaseDC(control, dc);
  return size;
}

// A window's place in its form's client area.
RECT PlaceOf(HWND window, HWND form) {
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::vector<HWND> ChildrenOf(HWND form) {
  std::vector<HWND> children;
  EnumChildWindows(
      form,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

bool IsGroupBox(HWND window) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  return std::wstring(className) == L"Button" &&
         (GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// Labels and check boxes size themselves to their text; what they may take
// is the row up to the next control on their right, or the inside of the
// group box around them, or the form's.
int RoomToTheRight(HWND control, HWND form) {
  const RECT own = PlaceOf(control, form);
  RECT client{};
  GetClientRect(form, &client);
  int right = client.right;
  for (HWND other : ChildrenOf(form)) {
    if (other == control) continue;
    const RECT r = PlaceOf(other, form);
    if (r.right <= r.left || r.bottom <= r.top) continue;
    const bool inside =
        r.left <= own.left && r.top <= own.top && r.right >= own.right && r.bottom >= own.bottom;
    if (IsGroupBox(other) && inside) {
      right = std::min(right, static_cast<int>(r.right) - GetSystemMetrics(SM_CXEDGE));
      continue;
    }
    const bool sameRow = r.top < own.bottom && r.bottom > own.top;
    if (sameRow && r.left > own.left) right = std::min(right, static_cast<int>(r.left));
  }
  return right - own.left;
}

// What a captioned control needs and what it has.
struct Fit {
  SIZE needed;
  SIZE room;
};

Fit Measure(Kind kind, HWND control, HWND form, const std::wstring& text) {
  const SIZE extent = TextExtent(control, text);
  const RECT place = PlaceOf(control, form);
  const SIZE own{place.right - place.left, place.bottom - place.top};
  switch (kind) {
    case Kind::Label:
      return {extent, {RoomToTheRight(control, form), own.cy}};
    case Kind::CheckBox: {
      const int box = GetSystemMetrics(SM_CXMENUCHECK);
      return {{box + kCheckCaptionGap + extent.cx, extent.cy},
              {RoomToTheRight(control, form), own.cy}};
    }
    case Kind::GroupBox:
      return {{extent.cx + 2 * kGroupBoxTitleInset, extent.cy}, own};
    default: {
      // A push button knows what its picture and caption need together.
      SIZE ideal{0, 0};
      if (!SendMessageW(control, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)))
        ideal = extent;
      return {ideal, own};
    }
  }
}

// The captioned controls of the description, by the names it gives them.
void ForEachCaptioned(const fd::Widget& widget,
                      const std::function<void(const fd::Widget&, Kind)>& visit) {
  const vocabulary::Class* known = vocabulary::FindClass(widget.className);
  const std::string text =
      fd::Get<std::string>(widget.properties, vocabulary::Prop::Text).value_or("");
  const std::string title =
      fd::Get<std::string>(widget.properties, vocabulary::Prop::Title).value_or("");
  if (known != nullptr && !(text.empty() && title.empty())) visit(widget, known->kind);
  for (const fd::Widget& child : widget.children) ForEachCaptioned(child, visit);
  for (const fd::Layout& layout : widget.layouts)
    for (const fd::Widget& item : layout.items) ForEachCaptioned(item, visit);
}

TEST(Captions, FitTheirControls) {
  platform::Translate("");
  ASSERT_EQ(platform::CatalogInUse(), ExpectedCatalog())
      << "the window is not in the language the system asks for";
  TForm1* form = nullptr;
  Application->CreateForm(form);
  const HWND window = FaceOf(form)->formWindow->Handle();
  const std::optional<std::string> text = Application->Face().FormDescriptionText("TForm1");
  ASSERT_TRUE(text);
  const fd::FormDescription description = fd::Read(*text);
  int captions = 0;
  ForEachCaptioned(description.root, [&](const fd::Widget& widget, Kind kind) {
    const TComponent* component = form->FindComponent(widget.name);
    if (component == nullptr || FaceOf(component)->window == nullptr) return;  // a menu entry
    const HWND control = FaceOf(component)->window;
    const std::wstring caption = Wide(WindowText(control));
    const Fit fit = Measure(kind, control, window, caption);
    ++captions;
    const std::string name = LanguageName() + ": " + widget.name + " \"" + Narrow(caption) + "\"";
    EXPECT_LE(fit.needed.cx, fit.room.cx)
        << name << " overflows by " << fit.needed.cx - fit.room.cx << " px";
    EXPECT_LE(fit.needed.cy, fit.room.cy)
        << name << " is " << fit.needed.cy - fit.room.cy << " px too tall";
  });
  EXPECT_GE(captions, 12) << "fewer captions than the window has";
  delete form;
  Form1 = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TApplication application(MakeWin32Face());
  application.SetTitle("Password Generator");
  application.Initialize();
  return RUN_ALL_TESTS();
}
