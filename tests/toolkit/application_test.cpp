/*
 * Checks how the application shows an exception to the user and what follows from the answer. A
 * test first arms a timer that waits for a message box, then provokes the error; the timer runs
 * inside the box's loop, copies what the box shows into a record and answers it, so control comes
 * back and the test can compare the record. The error box tests check that going on leaves form
 * and program as they were, the run tests check the exit code of the main loop.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_form.h"
#include "toolkit/application.h"
#include "toolkit/qt/bit_btn.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"

namespace {

// Filled in by AnswerNextBox before it answers, since the box may be gone afterwards. A button
// text stays empty when the box has no such button.
struct BoxSeen {
  bool seen = false;
  bool modal = false;
  QWidget* owner = nullptr;
  std::string title, text, defaultButton, escapeButton;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<std::string> buttons;
};

// The match is on the exact text, so a mnemonic's ampersand would count as a difference. Gives
// null if no button matches.
QAbstractButton* ButtonNamed(QMessageBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons())
    if (button->text() == text) return button;
  return nullptr;
}

// Waits (inside the box's own loop) for a message box, notes what it shows and
// answers it, so that the test never blocks on it.
void AnswerNextBox(BoxSeen* seen, std::function<void(QMessageBox*)> answer) {
  auto* timer = new QTimer(qApp);
  // On the heap because the count must outlive this function and the lambda's copies are const.
  // Whichever branch ends the waiting deletes it, after stopping the timer so that no later tick
  // touches it.
  auto* tries = new int(0);
  QObject::connect(timer, &QTimer::timeout, [=] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      // A hidden box may still be among the top-level widgets and must not be taken for the one
      // awaited.
      if (box == nullptr || !box->isVisible()) continue;
      timer->stop();
      delete tries;
      seen->seen = true;
      seen->modal = QApplication::activeModalWidget() == box;
      seen->owner = box->parentWidget();
      seen->title = box->windowTitle().toStdString();
      seen->text = box->text().toStdString();
      seen->icon = box->icon();
      if (box->defaultButton() != nullptr)
        seen->defaultButton = box->defaultButton()->text().toStdString();
      if (box->escapeButton() != nullptr)
        seen->escapeButton = box->escapeButton()->text().toStdString();
      for (QAbstractButton* button : box->buttons())
        seen->buttons.push_back(button->text().toStdString());
      answer(box);
      timer->deleteLater();
      return;
    }
    // Gives up on tick 1001, about five seconds at 5 ms a tick. The record's seen flag then stays
    // false, which is how the test learns that no box came.
    if (++*tries > 1000) {
      timer->stop();
      delete tries;
      timer->deleteLater();
    }
  });
  timer->start(5);
}

using ErrorBoxTest = TestFormFixture;

TEST_F(ErrorBoxTest, GoingOnKeepsTheStateTheHandlerLeft) {
  struct Case {
    const char* name;
    std::function<void(QMessageBox*)> answer;
  };
  const std::vector<Case> cases = {
      {"Esc", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
      {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
      {"Continue clicked",
       [](QMessageBox* box) {
         QTest::mouseClick(ButtonNamed(box, TApplication::kContinueText), Qt::LeftButton);
       }},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the "half done" expected below must come from this click and
    // not from the case before.
    TestForm->Edit1->SetText("");
    BoxSeen seen;
    // Must come before the click, which returns only once the box is answered.
    AnswerNextBox(&seen, c.answer);
    QTest::mouseClick(FaceObject<QWidget>(TestForm->BitBtn1), Qt::LeftButton);
    ASSERT_TRUE(seen.seen) << c.name;
    EXPECT_TRUE(seen.modal) << c.name;
    EXPECT_EQ(seen.owner, static_cast<QWidget*>(TestForm->Window())) << c.name;
    EXPECT_EQ(seen.title, "Toolkit Test") << c.name;
    EXPECT_EQ(seen.text, "disk full while saving the result") << c.name;
    EXPECT_EQ(seen.icon, QMessageBox::Critical) << c.name;
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Continue", "End program"})) << c.name;
    EXPECT_EQ(seen.defaultButton, "Continue") << c.name;
    EXPECT_EQ(seen.escapeButton, "Continue") << c.name;
    EXPECT_EQ(TestForm->Edit1->Text(), "half done") << c.name;
    EXPECT_FALSE(Application->Terminated()) << c.name;
    EXPECT_TRUE(TestForm->Window()->isVisible()) << c.name;
  }
  // The window still works after the error.
  QTest::mouseClick(FaceObject<QWidget>(TestForm->BitBtn2), Qt::LeftButton);
  EXPECT_EQ(TestForm->Calls.back(), "BitBtn2Click from BitBtn2");
}

// Not a bound handler: an event override that throws is caught by the loop.
class TThrowingWidget : public QWidget {
 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("out of memory");
    return QWidget::event(event);
  }
};

TEST_F(ErrorBoxTest, ExceptionFromAnEventOverrideIsCaughtByTheLoop) {
  TThrowingWidget widget;
  BoxSeen seen;
  AnswerNextBox(&seen, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  QEvent event(QEvent::User);
  // sendEvent delivers at once, without a running loop, and the event that threw counts as not
  // handled.
  EXPECT_FALSE(QApplication::sendEvent(&widget, &event));
  EXPECT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, "out of memory");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(ErrorBoxTest, TitleIsNotTheDisplayName) {
  // xcb appends the display name to every window title.
  EXPECT_NE(QGuiApplication::applicationDisplayName().toStdString(), "Toolkit Test");
}

// Creates the form through the application, because Run needs it as the main form.
class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RequireFormDescription = true;
    Application->CreateForm(TestForm);
    ASSERT_EQ(Application->MainForm(), TestForm);
  }
  void TearDown() override {
    delete TestForm;
    TestForm = nullptr;
    RequireFormDescription = false;
  }
};

TEST_F(RunTest, ShowsTheMainFormAndReturnsZeroWhenItCloses) {
  // Queued now but fired only once Run's loop turns, so the window is closed after it was shown.
  QTimer::singleShot(0, TestForm->Window(), [] { TestForm->Window()->close(); });
  EXPECT_EQ(Application->Run(), 0);
  ASSERT_FALSE(TestForm->Calls.empty());
  EXPECT_EQ(TestForm->Calls.front(), "FormShow");
}

TEST_F(RunTest, EndingTheProgramFromTheErrorBoxReturnsOne) {
  BoxSeen seen;
  AnswerNextBox(&seen, [](QMessageBox* box) {
    QTest::mouseClick(ButtonNamed(box, TApplication::kEndProgramText), Qt::LeftButton);
  });
  QTimer::singleShot(0, TestForm->Window(), [] {
    QTest::mouseClick(FaceObject<QWidget>(TestForm->BitBtn1), Qt::LeftButton);
  });
  EXPECT_EQ(Application->Run(), 1);
  EXPECT_TRUE(seen.seen);
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace
