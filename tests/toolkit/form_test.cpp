/*
 * Holds the building of forms from their descriptions to what the Qt widgets then show and do. The
 * FormDescription tests call CreateForm, MakeComponent and the vocabulary table directly and cover
 * what must be refused; the FormTest ones take the fixture's form and compare component values,
 * widget geometry, pixels and handler calls with the description. Handlers leave their traces in
 * the form's call list, which the event tests read back as one comma-separated string. That list
 * grows over a test, so each expected string holds everything raised since the form was made.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_form.h"
#include "toolkit/application.h"
#include "toolkit/qt/bevel.h"
#include "toolkit/qt/bit_btn.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_builder.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/image.h"
#include "toolkit/qt/spin_edit.h"
#include "toolkit/vocabulary.h"

namespace {

// Leaves the form unshown: the call list is then still empty when a test begins, and a test that
// needs the window on screen shows it itself and expects FormShow in the list.
class FormTest : public TestFormFixture {
 protected:
  FormTest() : TestFormFixture(/*shown=*/false) {}
};

TEST(FormDescription, MissingDescriptionIsAnErrorOnlyWhenRequired) {
  struct Case {
    bool required;
    bool throws;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    // A global flag, read by CreateForm: the same class throws with it set and gives an empty
    // window without it.
    RequireFormDescription = c.required;
    TNoDescriptionForm* form = nullptr;
    std::string message;
    try {
      // CreateForm reports through the reference it is given. Both outcomes are judged after the
      // try block: a throw fills the message and leaves the form null, success does the reverse.
      Application->CreateForm(form);
    } catch (const EResNotFound& error) {
      message = error.what();
    }
    if (c.throws) {
      EXPECT_EQ(message, "form resource of class TNoDescriptionForm not found");
      EXPECT_EQ(form, nullptr);
    } else {
      EXPECT_EQ(message, "");
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(FaceWindow(form)->centralWidget(), nullptr) << "an empty window";
      delete form;
    }
  }
  // The flag outlives this test; left at true, it would make CreateForm throw for a later form
  // that has no description.
  RequireFormDescription = false;
}

// A binding that cannot be made fails the form, and the reference is emptied.
template <class T>
void ExpectCreateFormFails(const std::string& expected) {
  T* form = nullptr;
  try {
    Application->CreateForm(form);
    // Records the missing exception without leaving the function, so the pointer is still checked
    // below. An exception that is no std::runtime_error passes through and fails the test in
    // GoogleTest itself.
    ADD_FAILURE() << "no exception, expected " << expected;
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), expected);
  }
  EXPECT_EQ(form, nullptr) << expected;
}

// Three ways a binding can fail: the component exists but is of another class, no component has
// the name, or the handler named for an event does not exist. The messages are compared in full,
// since they are what tells the author of a form which binding to mend.
TEST(FormDescription, BindingsThatCannotBeMadeFailTheForm) {
  ExpectCreateFormFails<TMisboundForm>(
      "component SpinEdit1 of TMisboundForm not found (it is a TSpinEdit, not a TCheckBox)");
  ExpectCreateFormFails<TUnboundForm>("component Label9 of TUnboundForm not found");
  ExpectCreateFormFails<TUnhandledForm>(
      "event binding Form1 OnShow() -> Form1 FormShow(): no such handler");
}

// A face that made a second component of a name would have the first freed
// while its own tables still point at it: the form refuses the second.
TEST(FormDescription, SecondComponentOfANameIsRefusedAndTheFirstKept) {
  TForm form;
  std::unique_ptr<TComponent> first = MakeComponent(vocabulary::Kind::MenuItem, "MenuItem2",
                                                    std::make_unique<QtFaceObject>(nullptr));
  // Taken before the move below, which leaves the unique_ptr empty. The pointer stays valid as
  // long as the form owns the component, so it can show afterwards that the first one survived.
  const TComponent* kept = first.get();
  form.InsertComponent(std::move(first));
  EXPECT_THROW(form.InsertComponent(MakeComponent(vocabulary::Kind::MenuItem, "MenuItem2",
                                                  std::make_unique<QtFaceObject>(nullptr))),
               std::logic_error);
  EXPECT_EQ(form.FindComponent("MenuItem2"), kept);
  EXPECT_EQ(kept->Name(), "MenuItem2");
}

// A kind that is no component still hands its face object over: nothing of
// it may be left behind (LeakSanitizer fails the run otherwise).
TEST(FormDescription, KindsThatAreNoComponentFreeTheirFaceObject) {
  for (const vocabulary::Kind kind :
       {vocabulary::Kind::Form, vocabulary::Kind::ClientArea, vocabulary::Kind::BoxLayout})
    EXPECT_EQ(MakeComponent(kind, "Kind", std::make_unique<QtFaceObject>(nullptr)), nullptr);
}

// What the reader admits, the Qt face puts on screen: every property of
// every class reaches the object the face makes, and every event is one of
// its signals. (The window's own description reads only through this table.)
TEST(FormDescription, QtFaceHonoursTheWholeVocabulary) {
  // Driven by the table itself, so a class, property or event added to the vocabulary is checked
  // here without a change to the test, and fails until the Qt face handles it.
  for (const vocabulary::Class& type : vocabulary::Classes()) {
    for (const vocabulary::Property& property : type.properties)
      EXPECT_TRUE(QtFaceHonours(type.kind, property.name))
          << type.name << " " << vocabulary::PropertyName(property.name);
    for (const vocabulary::Event event : type.events)
      EXPECT_TRUE(QtFaceRaises(type.kind, vocabulary::EventName(event)))
          << type.name << " " << vocabulary::EventName(event);
  }
}

TEST_F(FormTest, BuildsTheDescriptionIntoTheFormItself) {
  FormWindow* window = TestForm->Window();
  EXPECT_TRUE(TestForm->ReferenceSetWhileBuilding);
  EXPECT_EQ(TestForm->Name(), "Form1");
  EXPECT_EQ(window->objectName().toStdString(), "Form1");
  EXPECT_EQ(TestForm->Caption(), "Toolkit Test");
  EXPECT_EQ(TestForm->SpinEdit1->Value(), 15);
  // The widget's parent, not just the component, must be the group box: Qt places a child relative
  // to its parent, and the stored position counts from there.
  EXPECT_EQ(FaceObject<QWidget>(TestForm->SpinEdit1)->parentWidget(),
            FaceObject<QWidget>(TestForm->GroupBox1));
  EXPECT_TRUE(TestForm->CheckBox1->Checked());
  EXPECT_EQ(FaceObject<BevelWidget>(TestForm->Bevel1)->shape().toStdString(), "bsLeftLine");
  EXPECT_EQ(FaceObject<BevelWidget>(TestForm->Bevel1)->bevelStyle().toStdString(), "bsLowered");
  EXPECT_FALSE(window->frame().sizeable) << "BorderStyle bsSingle";
  ASSERT_NE(window->menuBar(), nullptr);
  EXPECT_EQ(window->menuBar()->objectName().toStdString(), "MainMenu1");
}

// The kind of each component follows the class the description names.
TEST_F(FormTest, EachControlBecomesAComponentOfItsKind) {
  struct Case {
    const char* name;
    const char* kind;
  };
  const Case cases[] = {
      {"GroupBox1", "TGroupBox"}, {"SpinEdit1", "TSpinEdit"}, {"Label1", "TLabel"},
      {"CheckBox1", "TCheckBox"}, {"Edit2", "TEdit"},         {"Image1", "TImage"},
      {"Bevel1", "TBevel"},       {"BitBtn1", "TBitBtn"},     {"MainMenu1", "TMainMenu"},
      {"MenuItem1", "TMenuItem"}, {"MenuItem5", "TMenuItem"},
  };
  for (const Case& c : cases) {
    const TComponent* component = TestForm->FindComponent(c.name);
    // ASSERT, because the lines below dereference the component; a missing one ends the test here
    // instead of crashing it.
    ASSERT_NE(component, nullptr) << c.name;
    EXPECT_EQ(component->ClassName(), c.kind) << c.name;
    EXPECT_EQ(component->Name(), c.name);
  }
  // The scaffolding of the Qt layout is no component.
  EXPECT_EQ(TestForm->FindComponent("ClientArea"), nullptr);
  // Qt itself gives this name to the line edit inside a spin box, so a search that took in every
  // named widget would find it.
  EXPECT_EQ(TestForm->FindComponent("qt_spinbox_lineedit"), nullptr);
}

TEST_F(FormTest, NoHandlerRunsWhileLoading) {
  // The description sets SpinEdit1's Value and checks CheckBox1, both wired.
  EXPECT_EQ(TestForm->CallList(), "");
}

// Raises one event by each of four routes: a value set by the program, a click on a check box, a
// click on a button, and a menu item's Click(). CheckBox1 is loaded checked, so a single click
// clears it and its handler records 0; SpinEdit1 moves from 15 to 30 and records the new value.
TEST_F(FormTest, ConnectionsBindEventsToHandlersByName) {
  TestForm->SpinEdit1->SetValue(30);
  QTest::mouseClick(FaceObject<QCheckBox>(TestForm->CheckBox1), Qt::LeftButton);
  QTest::mouseClick(FaceObject<QWidget>(TestForm->BitBtn2), Qt::LeftButton);
  TestForm->MenuItem5->Click();
  EXPECT_EQ(TestForm->CallList(),
            "SpinEdit1Change 30,CheckBox1Change 0,BitBtn2Click from BitBtn2,MenuItem5Click");
}

TEST_F(FormTest, ShowThenActivateOnceEach) {
  FormWindow* window = TestForm->Window();
  window->show();
  window->activateWindow();
  // Activation arrives through the event loop, so the test must wait for it. ASSERT, because the
  // call list says nothing about OnActivate unless the window really became active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(TestForm->CallList(), "FormShow,FormActivate");

  // Back from a window that is not a form (a message box): no second OnActivate.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(TestForm->CallList(), "FormShow,FormActivate");
}

TEST_F(FormTest, EnterInAnEditPressesNoButton) {
  TestForm->Window()->show();
  for (TEdit* component : {TestForm->Edit1, TestForm->Edit2}) {
    auto* edit = FaceObject<QLineEdit>(component);
    edit->setFocus();
    // Return and the keypad's Enter are separate key codes in Qt, and either can press a dialog's
    // default button.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
  }
  // FormShow comes from showing the window above; a pressed button with a handler would have added
  // its entry after it.
  EXPECT_EQ(TestForm->CallList(), "FormShow");
  // The flags are checked as well, because a press that no handler records would leave the call
  // list unchanged.
  for (TBitBtn* component : {TestForm->BitBtn1, TestForm->BitBtn2}) {
    const auto* button = FaceObject<BitBtnWidget>(component);
    EXPECT_FALSE(button->autoDefault() || button->isDefault()) << component->Name();
  }
}

TEST_F(FormTest, ClientAreaIsTheStoredSizeAndTheFrameIsFixed) {
  FormWindow* window = TestForm->Window();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->centralWidget()->size(), QSize(400, 250));
  // Equal minimum and maximum sizes are what keeps a Qt window from being resized, whatever the
  // window manager offers.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  const QRect screen = window->screen()->availableGeometry();
  // One pixel of slack, since QRect::center() rounds to whole pixels: a span from 0 to 799 has its
  // centre at 399, not 399.5.
  EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 1)
      << "centred on the screen";
}

TEST_F(FormTest, GroupBoxChildrenSitBelowTheCaption) {
  // As stored: positions relative to the contents area below the caption.
  struct Case {
    const char* name;
    QPoint stored;
  };
  const std::vector<Case> cases = {
      {"SpinEdit1", {81, 14}}, {"Label1", {9, 18}},   {"CheckBox2", {177, 14}},
      {"Image1", {134, 20}},   {"Bevel1", {156, 14}}, {"Edit1", {9, 8}},
  };
  for (const Case& c : cases) {
    auto* widget = TestForm->Window()->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr) << c.name;
    const auto* box = qobject_cast<QGroupBox*>(widget->parentWidget());
    ASSERT_NE(box, nullptr) << c.name;
    // Where the contents begin depends on style and font, so it is asked of the box rather than
    // written down. If it were (1, 20), SpinEdit1, stored at (81, 14), would have to sit at (82,
    // 34).
    const QPoint origin = box->contentsRect().topLeft();
    EXPECT_GT(origin.y(), 0) << c.name << ": the caption takes room";
    EXPECT_EQ(widget->pos(), c.stored + origin) << c.name;
  }
}

TEST_F(FormTest, AutoSizeFitsCaptionsAndFontHeights) {
  // How a control's final size follows from the stored one: both sides from the size hint, the
  // stored width with the hinted height, or the stored size untouched. Edit2, stored as 107 x 10,
  // keeps its width of 107 and takes the height its font needs. Size hints are read from the
  // widget, so the expectations hold for any font.
  enum Rule { kWholeSizeHint, kHeightOnly, kStored };
  struct Case {
    const char* name;
    Rule rule;
    QSize stored;
  };
  const std::vector<Case> cases = {
      {"Label1", kWholeSizeHint, {20, 15}},    {"CheckBox1", kWholeSizeHint, {20, 19}},
      {"CheckBox2", kWholeSizeHint, {30, 19}}, {"Edit2", kHeightOnly, {107, 10}},
      {"SpinEdit1", kHeightOnly, {50, 23}},    {"Label2", kStored, {20, 15}},  // AutoSize off
      {"Image1", kStored, {20, 20}},           {"Bevel1", kStored, {8, 94}},
      {"BitBtn1", kStored, {150, 58}},         {"GroupBox1", kStored, {390, 130}},
  };
  for (const Case& c : cases) {
    auto* widget = TestForm->Window()->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr) << c.name;
    switch (c.rule) {
      case kWholeSizeHint:
        EXPECT_EQ(widget->size(), widget->sizeHint()) << c.name;
        break;
      case kHeightOnly:
        EXPECT_EQ(widget->size(), QSize(c.stored.width(), widget->sizeHint().height())) << c.name;
        break;
      case kStored:
        EXPECT_EQ(widget->size(), c.stored) << c.name;
        break;
    }
  }
  // The long caption is not cut.
  const auto* box = FaceObject<QCheckBox>(TestForm->CheckBox2);
  // Strictly wider than the text alone, because the check mark's box takes room beside it.
  EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->text()));
}

TEST_F(FormTest, PicturesAreDrawnUnscaled) {
  const auto* image = FaceObject<ImageWidget>(TestForm->Image1);
  EXPECT_EQ(image->picture().size(), QSize(16, 16));
  EXPECT_FALSE(image->hasScaledContents());
  EXPECT_EQ(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
  // Glyph given as a pixmap: the icon is drawn at the pixmap's own size.
  const auto* button = FaceObject<BitBtnWidget>(TestForm->BitBtn2);
  // Compared in pixels with the icon size: an icon size other than the pixmap's would leave Qt to
  // scale the glyph or pad it.
  EXPECT_EQ(button->glyph().size(), QSize(16, 16));
  EXPECT_EQ(button->iconSize(), QSize(16, 16));
  EXPECT_FALSE(button->icon().isNull());
}

TEST_F(FormTest, BevelDrawsOneEtchedLineAlongItsLeftEdge) {
  auto* bevel = FaceObject<BevelWidget>(TestForm->Bevel1);
  // grab() renders the widget into a pixmap without the window having to be on screen.
  const QImage image = bevel->grab().toImage();
  const QPalette& palette = bevel->palette();
  // The middle row stays clear of the line's ends, so what is read there is the line alone.
  const int middle = image.height() / 2;
  EXPECT_EQ(image.pixel(0, middle), palette.color(QPalette::Dark).rgb());
  EXPECT_EQ(image.pixel(1, middle), palette.color(QPalette::Light).rgb());
  // From the third column on no dark pixel may follow: a frame drawn round the whole bevel, or a
  // second line at the right edge, would be caught here.
  for (int x = 2; x < image.width(); ++x)
    EXPECT_NE(image.pixel(x, middle), palette.color(QPalette::Dark).rgb()) << "x " << x;
}

}  // namespace
