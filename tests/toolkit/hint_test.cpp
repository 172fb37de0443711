/*
 * Checks the hints that controls show: how long they stay, how soon they appear, and which
 * controls have one. The display time is tested as a plain function; the rest goes through the
 * form's widgets and their style. Qt has one tooltip for the whole application, so the tests must
 * clear it between cases and after themselves.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <string>
#include <vector>

#include "test_form.h"
#include "toolkit/application.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/hint_style.h"
#include "toolkit/qt/image.h"

namespace {

TEST(Hints, DisplayTimeGrowsWithTheText) {
  struct Case {
    const char* text;
    int ms;
  };
  // The times fit 2500 ms plus 200 ms for each character: "abc" gives 2500 + 3 * 200 = 3100, and
  // the sentence of 25 characters 7500. A count of bytes or of UTF-16 units would give 2900 for
  // one of the last two rows.
  const std::vector<Case> cases = {
      {"", 2500},
      {"abc", 3100},
      {"Your characters goes here", 7500},
      {"\xC3\xA9", 2700},          // one character, two UTF-8 bytes
      {"\xF0\x9F\x94\x92", 2700},  // one character, two UTF-16 units
  };
  for (const Case& c : cases) EXPECT_EQ(HintDisplayTime(QString::fromUtf8(c.text)), c.ms) << c.text;
}

class HintTest : public TestFormFixture {
 protected:
  // Hides the hint while the form still exists, before the base class takes its turn.
  void TearDown() override {
    QToolTip::hideText();
    TestFormFixture::TearDown();
  }
};

TEST_F(HintTest, ShownAfterHalfASecond) {
  const auto* edit = FaceObject<QLineEdit>(TestForm->Edit2);
  EXPECT_EQ(edit->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, edit), 500);
}

TEST_F(HintTest, OnlyVisibleControlsWithAHintShowOne) {
  struct Case {
    const char* name;
    bool hidden;
    const char* shown;  // nullptr: no hint
  };
  const std::vector<Case> cases = {
      {"CheckBox1", false, nullptr},
      {"Image1", true, nullptr},
      {"Image1", false, "At least 8 character recommended!"},
      {"Edit2", false, "Your characters goes here"},
      {"CheckBox2", false, "No similar character will be generated"},
  };
  for (const Case& c : cases) {
    QToolTip::hideText();
    // Hiding fades out; wait until the previous hint is gone.
    for (int i = 0; i < 200 && QToolTip::isVisible(); ++i) QTest::qWait(10);
    ASSERT_FALSE(QToolTip::isVisible()) << c.name;
    auto* widget = TestForm->Window()->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr) << c.name;
    widget->setVisible(!c.hidden);
    const QPoint local(2, 2);
    // Sent straight to the widget, this event stands for the mouse having rested there, so no case
    // has to wait out the wake-up delay.
    QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &event);
    if (c.shown == nullptr) {
      EXPECT_FALSE(QToolTip::isVisible()) << c.name << (c.hidden ? " hidden" : "");
    } else {
      EXPECT_TRUE(QToolTip::isVisible()) << c.name;
      EXPECT_EQ(QToolTip::text().toStdString(), c.shown) << c.name;
    }
  }
}

}  // namespace
