/*
 * Drives a SpinEditWidget through keys, clipboard, mouse, setters and Qt's accessibility
 * interface, and checks three things that can differ: the text shown, the value read and the
 * number of OnChange emissions. Most rules stand in a table whose rows are played step by step on
 * a new widget, so no row inherits text or range from another. The remaining tests pin the default
 * range, the arrow buttons and the accessible value. The tests use real widgets and the
 * application's clipboard, so a QApplication must exist before they run.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "toolkit/qt/spin_edit.h"

namespace {

// One user action or setter call, kept as data so that a row can list several. Which members count
// depends on kind: text serves typing and pasting, while number is a key code for kKey and a plain
// value for the two setters.
struct Step {
  enum Kind { kType, kKey, kPaste, kSetValue, kSetMinValue } kind;
  QString text;
  int number = 0;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Step Type(const char* text) {
  return {Step::kType, QString::fromUtf8(text)};
}
Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The key code shares number with the setters' values; Apply casts it back to Qt::Key before
  // sending it.
  return {Step::kKey, {}, key, modifiers};
}
Step SelectAll() {
  return Key(Qt::Key_A, Qt::ControlModifier);
}
Step Paste(const char* text) {
  return {Step::kPaste, QString::fromUtf8(text)};
}
Step SetValue(int value) {
  return {Step::kSetValue, {}, value};
}
Step SetMinValue(int value) {
  return {Step::kSetMinValue, {}, value};
}

// Plays one step on the widget. Key events are delivered straight to the widget passed in, which
// is why the table test can run without showing it.
void Apply(SpinEditWidget& spin, const Step& step) {
  switch (step.kind) {
    case Step::kType:
      // keyClicks sends one press and release per character, so "150" passes through "1" and "15"
      // and is counted as three changes.
      QTest::keyClicks(&spin, step.text);
      break;
    case Step::kKey:
      QTest::keyClick(&spin, static_cast<Qt::Key>(step.number), step.modifiers);
      break;
    case Step::kPaste:
      // The clipboard is shared by the whole application, so the text is put there right before
      // the shortcut. The paste then arrives as one edit however long it is, unlike typing.
      QApplication::clipboard()->setText(step.text);
      QTest::keyClick(&spin, Qt::Key_V, Qt::ControlModifier);
      break;
    case Step::kSetValue:
      spin.setValue(step.number);
      break;
    case Step::kSetMinValue:
      spin.setMinValue(step.number);
      break;
  }
}

// One row: the range, increment and value to begin with, the steps, and what must hold afterwards.
// The text is compared apart from the value because an edit may leave "150" showing while 100 is
// read.
struct SpinCase {
  const char* name;
  int min, max, increment, start;
  std::vector<Step> steps;
  const char* text;  // shown afterwards
  int value;         // read afterwards
  int changes;       // OnChange emissions during the steps
};

// In these rows changes counts rewritten texts, not new values. Typing "50" with both bounds at
// 100 gives two emissions although the value stays 100, and Up after a typed "150" adds a fourth
// by turning the text into "100". A setter is compared with the value read before it is limited:
// after "150", SetValue(100) leaves the text alone, while SetValue(150) differs from 100 and
// rewrites it. Up from a held 2.5 starts at the value read, 2, and gives 3.
const std::vector<SpinCase> kCases = {
    // Typed text stays as typed; the value is limited to the range.
    {"typed 150", 0, 100, 1, 15, {SelectAll(), Type("150")}, "150", 100, 3},
    {"typed -5", 0, 100, 1, 15, {SelectAll(), Type("-5")}, "-5", 0, 2},
    {"typed +7", 0, 100, 1, 15, {SelectAll(), Type("+7")}, "+7", 7, 2},
    {"typed below a raised minimum", 10, 20, 1, 15, {SelectAll(), Type("5")}, "5", 10, 1},
    {"equal bounds hold the value", 100, 100, 1, 100, {SelectAll(), Type("50")}, "50", 100, 2},
    // Text that is not a number keeps the value it had.
    {"emptied", 0, 100, 1, 15, {SelectAll(), Key(Qt::Key_Backspace)}, "", 15, 1},
    {"lone minus", 0, 100, 1, 15, {SelectAll(), Type("-")}, "-", 15, 1},
    {"emptied, then typed",
     0,
     100,
     1,
     15,
     {SelectAll(), Key(Qt::Key_Delete), Type("4")},
     "4",
     4,
     2},
    {"backspace", 0, 100, 1, 15, {Key(Qt::Key_End), Key(Qt::Key_Backspace)}, "1", 1, 1},
    {"pasted abc", 0, 100, 1, 15, {SelectAll(), Paste("abc")}, "abc", 15, 1},
    {"pasted 12abc", 0, 100, 1, 15, {SelectAll(), Paste("12abc")}, "12abc", 15, 1},
    // Typed characters other than digits and signs are dropped.
    {"typed letter", 0, 100, 1, 15, {Key(Qt::Key_End), Type("a")}, "15", 15, 0},
    {"typed point", 0, 100, 1, 15, {Key(Qt::Key_End), Type(".")}, "15", 15, 0},
    {"typed comma", 0, 100, 1, 15, {Key(Qt::Key_End), Type(",")}, "15", 15, 0},
    {"typed blank", 0, 100, 1, 15, {Key(Qt::Key_End), Type(" ")}, "15", 15, 0},
    {"typed 2.5 drops the point", 0, 100, 1, 15, {SelectAll(), Type("2.5")}, "25", 25, 2},
    // Pasting is not filtered; a fraction is held and read half to even.
    {"pasted 2.5", 0, 100, 1, 15, {SelectAll(), Paste("2.5")}, "2.5", 2, 1},
    {"pasted 3.5", 0, 100, 1, 15, {SelectAll(), Paste("3.5")}, "3.5", 4, 1},
    {"pasted 2.6", 0, 100, 1, 15, {SelectAll(), Paste("2.6")}, "2.6", 3, 1},
    {"pasted 100.5", 0, 100, 1, 15, {SelectAll(), Paste("100.5")}, "100.5", 100, 1},
    {"pasted -0.5", 0, 100, 1, 15, {SelectAll(), Paste("-0.5")}, "-0.5", 0, 1},
    {"pasted huge",
     0,
     100,
     1,
     15,
     {SelectAll(), Paste("123456789012345678901234567890")},
     "123456789012345678901234567890",
     100,
     1},
    {"pasted with blanks", 0, 100, 1, 15, {SelectAll(), Paste(" 42 ")}, " 42 ", 42, 1},
    {"pasted 1e3", 0, 100, 1, 15, {SelectAll(), Paste("1e3")}, "1e3", 15, 1},
    {"stepped from a held 2.5",
     0,
     100,
     1,
     15,
     {SelectAll(), Paste("2.5"), Key(Qt::Key_Up)},
     "3",
     3,
     2},
    // Up and Down step by Increment within the range and rewrite the text.
    {"up", 0, 100, 1, 15, {Key(Qt::Key_Up)}, "16", 16, 1},
    {"down", 0, 100, 1, 15, {Key(Qt::Key_Down)}, "14", 14, 1},
    {"up by 5", 0, 100, 5, 15, {Key(Qt::Key_Up), Key(Qt::Key_Up)}, "25", 25, 2},
    {"up at the maximum", 0, 100, 1, 100, {Key(Qt::Key_Up)}, "100", 100, 0},
    {"down at the minimum", 0, 100, 1, 0, {Key(Qt::Key_Down)}, "0", 0, 0},
    {"up over the maximum", 0, 100, 5, 98, {Key(Qt::Key_Up)}, "100", 100, 1},
    {"up after typed 150",
     0,
     100,
     1,
     15,
     {SelectAll(), Type("150"), Key(Qt::Key_Up)},
     "100",
     100,
     4},
    // Setting the value it already reads changes nothing, not even the text.
    {"set to the value read",
     0,
     100,
     1,
     15,
     {SelectAll(), Type("150"), SetValue(100)},
     "150",
     100,
     3},
    {"set to the held value", 0, 100, 1, 15, {SelectAll(), Paste("2.5"), SetValue(2)}, "2.5", 2, 1},
    {"set, text unchanged", 0, 100, 1, 100, {SetValue(150)}, "100", 100, 0},
    {"set, limited", 0, 100, 1, 15, {SetValue(150)}, "100", 100, 1},
    {"set", 0, 100, 1, 15, {SetValue(42)}, "42", 42, 1},
    {"set rewrites a typed text",
     0,
     100,
     1,
     15,
     {SelectAll(), Type("150"), SetValue(150)},
     "100",
     100,
     4},
    {"minimum raised past the value", 0, 100, 1, 15, {SetMinValue(20)}, "20", 20, 1},
    {"minimum raised below the value", 0, 100, 1, 15, {SetMinValue(10)}, "15", 15, 0},
};

TEST(SpinEditValueRules, KeySequencesAndPastes) {
  // The range is set before the start value, which would otherwise be limited by the default 0 to
  // 100 or by bounds of the wrong row.
  for (const SpinCase& c : kCases) {
    SpinEditWidget spin;
    spin.setMinValue(c.min);
    spin.setMaxValue(c.max);
    spin.setIncrement(c.increment);
    spin.setValue(c.start);
    int changes = 0;
    // No row has a minimum below 0, so -1 cannot be mistaken for a value the handler read.
    int valueSeen = -1;
    // Connected only after the setup, whose own emissions must not be counted: raising the minimum
    // to 10 already moves the initial 0. The captured locals and the widget end with the same
    // iteration, so no later row can reach this handler.
    QObject::connect(&spin, &SpinEditWidget::OnChange, [&] {
      ++changes;
      valueSeen = spin.value();
    });
    for (const Step& step : c.steps) Apply(spin, step);
    EXPECT_EQ(spin.lineEdit()->text().toStdString(), c.text) << c.name;
    EXPECT_EQ(spin.value(), c.value) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
    // The handler already sees the recomputed value.
    if (c.changes > 0) {
      EXPECT_EQ(valueSeen, c.value) << c.name;
    }
  }
}

// The tests below lean on these defaults: the arrow test sets no range or increment, and the
// accessibility test sets only the maximum.
TEST(SpinEditValueRules, StartsAtZeroInZeroToHundred) {
  SpinEditWidget spin;
  EXPECT_EQ(spin.lineEdit()->text().toStdString(), "0");
  EXPECT_EQ(spin.value(), 0);
  EXPECT_EQ(spin.minValue(), 0);
  EXPECT_EQ(spin.maxValue(), 100);
  EXPECT_EQ(spin.increment(), 1);
}

TEST(SpinEditValueRules, ArrowButtonsStep) {
  SpinEditWidget spin;
  spin.resize(50, 23);
  spin.setValue(15);
  spin.show();
  // The clicks are aimed at places in the laid-out widget, so the test stops here if the window
  // never appears.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&spin));
  // The arrows sit at the right end, up above down.
  const QPoint up(spin.width() - 4, spin.height() / 4);
  // Both points are worked out after showing, from the size the widget really has. At 50 x 23 they
  // are (46, 5) for up and (46, 17) for down.
  const QPoint down(spin.width() - 4, spin.height() * 3 / 4);
  QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, up);
  EXPECT_EQ(spin.value(), 16);
  // Two clicks take 16 down to 14, past the starting 15, so the result shows more than an undone
  // step up.
  QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, down);
  QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, down);
  EXPECT_EQ(spin.value(), 14);
  EXPECT_EQ(spin.lineEdit()->text().toStdString(), "14");
}

TEST(SpinEditAccessibility, ValueIsReadAndSetUnderQtsNames) {
  SpinEditWidget spin;
  // A maximum other than the default 100 shows that the interface reports this widget's range.
  spin.setMaxValue(50);
  spin.setValue(15);
  int changes = 0;
  QObject::connect(&spin, &SpinEditWidget::OnChange, [&] { ++changes; });
  // Qt keeps the accessible interface and owns it, so it is not deleted here.
  QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(&spin)->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 15);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 50);
  // What an AT-SPI client sends is a double; out of range it is limited.
  value->setCurrentValue(30.0);
  EXPECT_EQ(spin.value(), 30);
  EXPECT_EQ(spin.lineEdit()->text().toStdString(), "30");
  // 80 is limited to 50, which still differs from the 30 before it, so this counts as the second
  // change.
  value->setCurrentValue(80.0);
  EXPECT_EQ(spin.value(), 50);
  EXPECT_EQ(changes, 2);
}

}  // namespace
