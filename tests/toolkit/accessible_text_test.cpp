#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QWidget>

#include "toolkit/qt/qt64_workarounds/accessible_edit.h"
#include "toolkit/qt/qt64_workarounds/accessible_text.h"
#include "toolkit/qt/spin_edit.h"

namespace {

constexpr auto kChar = QAccessible::CharBoundary;
constexpr auto kWord = QAccessible::WordBoundary;
constexpr auto kSentence = QAccessible::SentenceBoundary;
constexpr auto kLine = QAccessible::LineBoundary;

struct AtOffsetCase {
  const char16_t* text;
  QAccessible::TextBoundaryType boundary;
  int offset;
  const char16_t* want;
  int wantStart, wantEnd;
};

// Inside the text Qt's rule: the item that begins or ends at or before the
// offset, up to the next item's edge (so at a word's end, the gap after it).
// At the end of the text (offset -1 means the end) nothing is left: empty, at
// the end. Outside the text: empty at -1.
const AtOffsetCase kAtOffsetCases[] = {
    {u"abc def", kChar, 0, u"a", 0, 1},
    {u"abc def", kChar, 6, u"f", 6, 7},
    {u"abc def", kChar, 7, u"", 7, 7},
    {u"abc def", kChar, -1, u"", 7, 7},
    {u"abc def", kChar, 8, u"", -1, -1},
    {u"abc def", kChar, -3, u"", -1, -1},
    {u"abc def", kWord, 0, u"abc", 0, 3},
    {u"abc def", kWord, 2, u"abc", 0, 3},
    {u"abc def", kWord, 3, u" ", 3, 4},
    {u"abc def", kWord, 5, u"def", 4, 7},
    {u"abc def", kWord, 6, u"def", 4, 7},
    {u"abc def", kWord, 7, u"", 7, 7},
    {u"abc def", kWord, -1, u"", 7, 7},
    {u"abc def", kWord, 8, u"", -1, -1},
    {u"abc def", kSentence, 3, u"abc def", 0, 7},
    {u"abc def", kSentence, 7, u"", 7, 7},
    {u"Go. Now", kSentence, 5, u"Now", 4, 7},
    {u"abc def", kLine, 0, u"abc def", 0, 7},
    {u"abc def", kLine, 7, u"abc def", 0, 7},
    {u"abc def", kLine, 8, u"", -1, -1},
    {u"abc ", kWord, 4, u"", 4, 4},
    {u"abc ", kWord, 3, u" ", 3, 4},
    // A text that begins with a gap: Qt's own loop runs off the start here.
    {u" abc", kWord, 0, u" ", 0, 1},
    {u"", kChar, 0, u"", 0, 0},
    {u"", kWord, -1, u"", 0, 0},
    {u"", kLine, 0, u"", 0, 0},
    {u"", kChar, 1, u"", -1, -1},
    {u"x", kWord, 0, u"x", 0, 1},
    {u"x", kWord, 1, u"", 1, 1},
    // Positions count UTF-16 units: the emoji takes two and is never split.
    {u"\u00e9\U0001F600", kChar, 1, u"\U0001F600", 1, 3},
    {u"\u00e9\U0001F600", kChar, 2, u"\U0001F600", 1, 3},
    {u"\u00e9\U0001F600", kChar, 3, u"", 3, 3},
    {u"e\u0301x", kChar, 0, u"e\u0301", 0, 2},
};

TEST(AccessibleText, TextAtOffset) {
  for (const AtOffsetCase& c : kAtOffsetCases) {
    const QString text = QString::fromUtf16(c.text);
    const TTextRange want{QString::fromUtf16(c.want), c.wantStart, c.wantEnd};
    const TTextRange got = TextAtOffset(text, c.boundary, c.offset);
    EXPECT_EQ(got, want) << "text '" << text.toStdString() << "' boundary " << c.boundary
                         << " offset " << c.offset << ": got '" << got.text.toStdString() << "' "
                         << got.start << ".." << got.end;
  }
}

// Asked through the interfaces a screen reader gets, each of the controls
// answers at the end of its text; -2 stands for the caret.
TEST(AccessibleText, EditsAnswerAtTheEnd) {
  QWidget window;
  auto* edit = new QLineEdit(QStringLiteral("abcdef"), &window);
  auto* spin = new SpinEditWidget(&window);
  spin->setMaxValue(1000);
  spin->setValue(123);
  for (QWidget* control : {static_cast<QWidget*>(edit), static_cast<QWidget*>(spin)}) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr) << control->metaObject()->className();
    const int length = text->characterCount();
    text->setCursorPosition(length);
    for (const auto boundary : {kChar, kWord, kSentence}) {
      for (const int offset : {length, -1, -2}) {
        int start = 0, end = 0;
        EXPECT_EQ(text->textAtOffset(offset, boundary, &start, &end), QString());
        EXPECT_EQ(start, length) << control->metaObject()->className() << " offset " << offset;
        EXPECT_EQ(end, length) << control->metaObject()->className() << " offset " << offset;
      }
    }
  }
}

// Offsets count characters: an emoji is one, as a screen reader counts it.
TEST(AccessibleText, OffsetsCountCharacters) {
  QWidget window;
  auto* edit = new QLineEdit(QString::fromUtf16(u"a\U0001F600b\U0001F600"), &window);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(edit)->textInterface();
  EXPECT_EQ(text->characterCount(), 4);
  EXPECT_EQ(text->text(1, 3), QString::fromUtf16(u"\U0001F600b"));
  int start = 0, end = 0;
  EXPECT_EQ(text->textAtOffset(3, kChar, &start, &end), QString::fromUtf16(u"\U0001F600"));
  EXPECT_EQ(start, 3);
  EXPECT_EQ(end, 4);
  EXPECT_EQ(text->textAtOffset(4, kChar, &start, &end), QString());
  EXPECT_EQ(start, 4);
  EXPECT_EQ(text->textAtOffset(5, kChar, &start, &end), QString());
  EXPECT_EQ(start, -1);
  EXPECT_EQ(text->textBeforeOffset(2, kChar, &start, &end), QString::fromUtf16(u"\U0001F600"));
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 2);

  text->setSelection(0, 1, 3);
  EXPECT_EQ(edit->selectedText(), QString::fromUtf16(u"\U0001F600b"));
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 3);
  text->setCursorPosition(2);
  EXPECT_EQ(edit->cursorPosition(), 3);
  EXPECT_EQ(text->cursorPosition(), 2);
  QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->replaceText(
      3, 4, QStringLiteral("c"));
  EXPECT_EQ(edit->text(), QString::fromUtf16(u"a\U0001F600bc"));
}

// What Qt's own interfaces give stays: roles, values, the spin edit's value
// interface, with the spin edit editable as the edit is; the edit inside a spin edit has no text
// interface of its own, and a password shown as dots is not read out.
TEST(AccessibleText, ControlsKeepWhatQtGives) {
  QWidget window;
  auto* edit = new QLineEdit(QStringLiteral("secret"), &window);
  auto* spin = new SpinEditWidget(&window);
  spin->setValue(42);

  QAccessibleInterface* editIface = QAccessible::queryAccessibleInterface(edit);
  EXPECT_EQ(editIface->role(), QAccessible::EditableText);
  EXPECT_EQ(editIface->text(QAccessible::Value), QStringLiteral("secret"));
  EXPECT_TRUE(editIface->state().editable);
  EXPECT_TRUE(editIface->state().selectableText);
  ASSERT_NE(editIface->editableTextInterface(), nullptr);
  editIface->editableTextInterface()->insertText(0, QStringLiteral(">"));
  EXPECT_EQ(edit->text(), QStringLiteral(">secret"));

  edit->setEchoMode(QLineEdit::Password);
  EXPECT_EQ(editIface->text(QAccessible::Value), QStringLiteral("*******"));
  EXPECT_TRUE(editIface->state().passwordEdit);
  EXPECT_EQ(editIface->textInterface()->text(0, 7), QString());
  int start = 0, end = 0;
  EXPECT_EQ(editIface->textInterface()->textAtOffset(1, kChar, &start, &end), QString());

  QAccessibleInterface* spinIface = QAccessible::queryAccessibleInterface(spin);
  EXPECT_EQ(spinIface->role(), QAccessible::SpinBox);
  // Typed into, so its text is never taken for fixed.
  EXPECT_TRUE(spinIface->state().editable);
  spin->setReadOnly(true);
  EXPECT_FALSE(spinIface->state().editable);
  EXPECT_TRUE(spinIface->state().readOnly);
  spin->setReadOnly(false);
  EXPECT_EQ(spinIface->text(QAccessible::Value), QStringLiteral("42"));
  ASSERT_NE(spinIface->valueInterface(), nullptr);
  spinIface->valueInterface()->setCurrentValue(57);
  EXPECT_EQ(spin->value(), 57);
  EXPECT_EQ(spinIface->textInterface()->text(0, 2), QStringLiteral("57"));
  spin->lineEdit()->selectAll();
  spinIface->textInterface()->selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 2);

  QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(spin->lineEdit());
  EXPECT_TRUE(inner == nullptr || inner->textInterface() == nullptr);
}

}  // namespace
