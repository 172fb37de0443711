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
#include <string>
#include <vector>

#include "test_form.h"
#include "toolkit/qt/application.h"
#include "toolkit/qt/bevel.h"
#include "toolkit/qt/bit_btn.h"
#include "toolkit/qt/image.h"
#include "toolkit/qt/spin_edit.h"

namespace {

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
    RequireDerivedFormResource = c.required;
    TNoDescriptionForm* form = nullptr;
    std::string message;
    try {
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
      EXPECT_EQ(form->centralWidget(), nullptr) << "an empty window";
      delete form;
    }
  }
  RequireDerivedFormResource = false;
}

// A binding that cannot be made fails the form, and the reference is emptied.
template <class T>
void ExpectCreateFormFails(const std::string& expected) {
  T* form = nullptr;
  try {
    Application->CreateForm(form);
    ADD_FAILURE() << "no exception, expected " << expected;
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), expected);
  }
  EXPECT_EQ(form, nullptr) << expected;
}

TEST(FormDescription, BindingsThatCannotBeMadeFailTheForm) {
  ExpectCreateFormFails<TMisboundForm>(
      "component SpinEdit1 of TMisboundForm not found (it is a TSpinEdit, not a QCheckBox)");
  ExpectCreateFormFails<TUnboundForm>("component Label9 of TUnboundForm not found");
  ExpectCreateFormFails<TUnhandledForm>(
      "event binding Form1 OnShow() -> Form1 FormShow(): no such handler");
}

TEST_F(FormTest, BuildsTheDescriptionIntoTheFormItself) {
  EXPECT_TRUE(TestForm->ReferenceSetWhileBuilding);
  EXPECT_EQ(TestForm->objectName().toStdString(), "Form1");
  EXPECT_EQ(TestForm->windowTitle().toStdString(), "Toolkit Test");
  EXPECT_EQ(TestForm->SpinEdit1->value(), 15);
  EXPECT_EQ(TestForm->SpinEdit1->parentWidget(), TestForm->GroupBox1);
  EXPECT_TRUE(TestForm->CheckBox1->isChecked());
  EXPECT_EQ(TestForm->Bevel1->shape().toStdString(), "bsLeftLine");
  EXPECT_EQ(TestForm->Bevel1->bevelStyle().toStdString(), "bsLowered");
  EXPECT_EQ(TestForm->borderStyle().toStdString(), "bsSingle");
  ASSERT_NE(TestForm->menuBar(), nullptr);
  EXPECT_EQ(TestForm->menuBar()->objectName().toStdString(), "MainMenu1");
}

TEST_F(FormTest, NoHandlerRunsWhileLoading) {
  // The description sets SpinEdit1's Value and checks CheckBox1, both wired.
  EXPECT_EQ(TestForm->Calls.join(u',').toStdString(), "");
}

TEST_F(FormTest, ConnectionsBindEventsToHandlersByName) {
  TestForm->SpinEdit1->setValue(30);
  QTest::mouseClick(TestForm->CheckBox1, Qt::LeftButton);
  QTest::mouseClick(TestForm->BitBtn2, Qt::LeftButton);
  TestForm->MenuItem5->trigger();
  EXPECT_EQ(TestForm->Calls.join(u',').toStdString(),
            "SpinEdit1Change 30,CheckBox1Change 0,BitBtn2Click from BitBtn2,MenuItem5Click");
}

TEST_F(FormTest, ShowThenActivateOnceEach) {
  TestForm->show();
  TestForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(TestForm));
  EXPECT_EQ(TestForm->Calls.join(u',').toStdString(), "FormShow,FormActivate");

  // Back from a window that is not a form (a message box): no second OnActivate.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  TestForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(TestForm));
  EXPECT_EQ(TestForm->Calls.join(u',').toStdString(), "FormShow,FormActivate");
}

TEST_F(FormTest, EnterInAnEditPressesNoButton) {
  TestForm->show();
  for (QLineEdit* edit : {TestForm->Edit1, TestForm->Edit2}) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
  }
  EXPECT_EQ(TestForm->Calls.join(u',').toStdString(), "FormShow");
  EXPECT_FALSE(TestForm->BitBtn1->autoDefault() || TestForm->BitBtn1->isDefault());
  EXPECT_FALSE(TestForm->BitBtn2->autoDefault() || TestForm->BitBtn2->isDefault());
}

TEST_F(FormTest, ClientAreaIsTheStoredSizeAndTheFrameIsFixed) {
  TestForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(TestForm));
  EXPECT_EQ(TestForm->centralWidget()->size(), QSize(400, 250));
  EXPECT_EQ(TestForm->minimumSize(), TestForm->maximumSize());
  const Qt::WindowFlags flags = TestForm->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  const QRect screen = TestForm->screen()->availableGeometry();
  EXPECT_LE((TestForm->frameGeometry().center() - screen.center()).manhattanLength(), 1)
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
    auto* widget = TestForm->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr) << c.name;
    const auto* box = qobject_cast<QGroupBox*>(widget->parentWidget());
    ASSERT_NE(box, nullptr) << c.name;
    const QPoint origin = box->contentsRect().topLeft();
    EXPECT_GT(origin.y(), 0) << c.name << ": the caption takes room";
    EXPECT_EQ(widget->pos(), c.stored + origin) << c.name;
  }
}

TEST_F(FormTest, AutoSizeFitsCaptionsAndFontHeights) {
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
    auto* widget = TestForm->findChild<QWidget*>(QString::fromLatin1(c.name));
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
  const QCheckBox* box = TestForm->CheckBox2;
  EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->text()));
}

TEST_F(FormTest, PicturesAreDrawnUnscaled) {
  EXPECT_EQ(TestForm->Image1->picture().size(), QSize(16, 16));
  EXPECT_FALSE(TestForm->Image1->hasScaledContents());
  EXPECT_EQ(TestForm->Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
  // Glyph given as a pixmap: the icon is drawn at the pixmap's own size.
  EXPECT_EQ(TestForm->BitBtn2->glyph().size(), QSize(16, 16));
  EXPECT_EQ(TestForm->BitBtn2->iconSize(), QSize(16, 16));
  EXPECT_FALSE(TestForm->BitBtn2->icon().isNull());
}

TEST_F(FormTest, BevelDrawsOneEtchedLineAlongItsLeftEdge) {
  const QImage image = TestForm->Bevel1->grab().toImage();
  const QPalette& palette = TestForm->Bevel1->palette();
  const int middle = image.height() / 2;
  EXPECT_EQ(image.pixel(0, middle), palette.color(QPalette::Dark).rgb());
  EXPECT_EQ(image.pixel(1, middle), palette.color(QPalette::Light).rgb());
  for (int x = 2; x < image.width(); ++x)
    EXPECT_NE(image.pixel(x, middle), palette.color(QPalette::Dark).rgb()) << "x " << x;
}

}  // namespace
