/*
 * Checks how the toolkit's edit controls cut text that is too long, whether it arrives from the
 * clipboard or through SetText. One table of cases runs against both Edit1 and Edit2. Each row
 * first puts text and cursor straight into the QLineEdit, then hands over the long text, and
 * compares the result in the native widget as well as through the component's own Text().
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>
#include <string>

#include "test_form.h"
#include "toolkit/qt/face.h"

namespace {

using EditTest = TestFormFixture;

QString Emojis(int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += QString::fromUtf8("\U0001F600");
  return text;
}

// More than the edit holds (32767 UTF-16 units), in two-unit characters: the
// cut falls between two characters, never inside one.
TEST_F(EditTest, TextTooLongIsCutBetweenCharacters) {
  enum class Way { PasteAtCursor, SetByProgram };
  struct Case {
    const char* name;
    QString before;  // the field's text beforehand
    int cursor;      // where the paste goes
    Way way;
    QString given;
    QString want;
  };
  const QString many = Emojis(20000);
  // After "ab" 32765 units remain: 16382 pairs fit and the odd unit stays empty. After "a" 32766
  // remain, which 16383 pairs fill exactly.
  const Case kCases[] = {
      {"pasted after two letters", "ab", 2, Way::PasteAtCursor, many, "ab" + Emojis(16382)},
      {"pasted after one letter: no half at the limit", "a", 1, Way::PasteAtCursor, many,
       "a" + Emojis(16383)},
      {"pasted between two letters", "ab", 1, Way::PasteAtCursor, many, "a" + Emojis(16382) + "b"},
      {"set by the program", "", 0, Way::SetByProgram, "ab" + many, "ab" + Emojis(16382)},
  };
  for (TEdit* component : {TestForm->Edit1, TestForm->Edit2}) {
    auto* edit = FaceObject<QLineEdit>(component);
    for (const Case& c : kCases) {
      const std::string row = component->Name() + ", " + c.name;
      edit->setText(c.before);
      edit->setCursorPosition(c.cursor);
      if (c.way == Way::PasteAtCursor) {
        QGuiApplication::clipboard()->setText(c.given);
        edit->paste();
      } else {
        component->SetText(c.given.toStdString());
      }
      // EXPECT_TRUE with the sizes, because EXPECT_EQ would print both texts of some 32767 units
      // on a failure.
      EXPECT_TRUE(edit->text() == c.want)
          << row << ": " << edit->text().size() << " units, want " << c.want.size();
      EXPECT_TRUE(component->Text() == c.want.toStdString()) << row;
    }
  }
}

}  // namespace
