/*
 * Lets screen readers read and change line edits and spin boxes through Qt's accessibility
 * interfaces. The factory picks an interface for each widget: a line edit gets the plain one, and
 * a spin box gets the derived one, which works on the edit inside it and adds the numeric value.
 * Callers give and receive offsets in characters, while QLineEdit works in UTF-16 units, so
 * offsets are converted on the way in and again on the way out. Methods that hand out pieces of
 * the text first check that the echo mode shows it.
 */
#include "toolkit/qt/qt64_workarounds/accessible_edit.h"

#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

#include "toolkit/qt/qt64_workarounds/accessible_text.h"

namespace {

// The edit a spin box shows its text in, which it creates itself.
QLineEdit* EditOf(QAbstractSpinBox* spin) {
  // Direct children only, so an edit nested deeper in some other child is not mistaken for the
  // spin box's own.
  return spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// The edit inside a spin box is read through the spin box, never on its own.
bool InsideSpinBox(const QLineEdit* edit) {
  const auto* spin = qobject_cast<QAbstractSpinBox*>(edit->parentWidget());
  return spin != nullptr && EditOf(const_cast<QAbstractSpinBox*>(spin)) == edit;
}

// Screen readers count characters (code points), Qt's strings UTF-16 units:
// an emoji is one character and two units. Offsets before the start (-1, -2
// stand for the end and the caret) and past the end keep their distance.
int ToCharacters(const QString& text, int units) {
  // In "a😀b" the emoji takes units 1 and 2, so 3 units are 2 characters and all 4 are 3. The low
  // half of a pair is not counted, but a lone surrogate is. Past the end the excess is added: 6
  // units give 3 + 2 = 5.
  if (units <= 0) return units;
  const int size = static_cast<int>(text.size());
  const int within = std::min(units, size);
  int characters = 0;
  for (int i = 0; i < within; ++i)
    if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate()) ++characters;
  return characters + (units - within);
}

// The inverse of ToCharacters, stepping two units over a surrogate pair. In "a😀b", 2 characters
// are 3 units. For 5 characters the loop stops at the end with 4 units, which are 3 characters,
// and the 2 left over make the result 6.
int ToUnits(const QString& text, int characters) {
  if (characters <= 0) return characters;
  const int size = static_cast<int>(text.size());
  int units = 0;
  for (int left = characters; left > 0 && units < size; --left)
    units += text[units].isHighSurrogate() && units + 1 < size && text[units + 1].isLowSurrogate()
                 ? 2
                 : 1;
  return units + (characters - ToCharacters(text, units));
}

}  // namespace

TAccessibleLineEdit::TAccessibleLineEdit(QLineEdit* edit)
    : TAccessibleLineEdit(edit, edit, QAccessible::EditableText) {
  addControllingSignal(QStringLiteral("textChanged(const QString&)"));
  addControllingSignal(QStringLiteral("returnPressed()"));
}

// The control is the widget presented to screen readers and the edit is where the text lives. They
// are the same for a line edit, but differ for a spin box.
TAccessibleLineEdit::TAccessibleLineEdit(QWidget* control, QLineEdit* edit, QAccessible::Role role)
    : QAccessibleWidget(control, role), edit_(edit) {}

QLineEdit* TAccessibleLineEdit::edit() const {
  return edit_;
}

bool TAccessibleLineEdit::readable() const {
  // Each echo mode but Normal counts as unreadable, including the one that shows the text only
  // while it is being edited.
  return edit()->echoMode() == QLineEdit::Normal;
}

// A password "abc" has the value "***", so its length can be spoken but not its text; with NoEcho
// not even the length is given. An empty result falls back to the base class, and a description
// still empty then becomes the placeholder text.
QString TAccessibleLineEdit::text(QAccessible::Text t) const {
  QString text;
  if (t == QAccessible::Value) {
    if (readable())
      text = edit()->text();
    else if (edit()->echoMode() != QLineEdit::NoEcho)
      text = QString(edit()->text().size(), u'*');
  }
  if (text.isEmpty()) text = QAccessibleWidget::text(t);
  if (text.isEmpty() && t == QAccessible::Description) text = edit()->placeholderText();
  return text;
}

void TAccessibleLineEdit::setText(QAccessible::Text t, const QString& text) {
  if (t != QAccessible::Value) {
    QAccessibleWidget::setText(t, text);
    return;
  }
  // A copy, because a validator may rewrite its input; the rewritten text is what gets set. Text
  // that is only Intermediate is refused like invalid text, and the edit keeps what it had.
  QString newText = text;
  int position = 0;
  if (edit()->validator() != nullptr &&
      edit()->validator()->validate(newText, position) != QValidator::Acceptable)
    return;
  edit()->setText(newText);
}

QAccessible::State TAccessibleLineEdit::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.readOnly = edit()->isReadOnly();
  state.passwordEdit = !readable();
  state.selectableText = true;
  return state;
}

void* TAccessibleLineEdit::interface_cast(QAccessible::InterfaceType type) {
  // The cast to the exact interface must come before the conversion to void*: with several base
  // classes, each base may lie at its own address within the object.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// A line edit has at most one selection, index 0. Any other index, or no selection, gives the
// empty range 0 to 0.
void TAccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
  const QString text = edit()->text();
  const int start = edit()->selectionStart();
  *startOffset = ToCharacters(text, start);
  *endOffset = ToCharacters(text, start + static_cast<int>(edit()->selectedText().size()));
}

int TAccessibleLineEdit::selectionCount() const {
  return edit()->hasSelectedText() ? 1 : 0;
}

void TAccessibleLineEdit::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TAccessibleLineEdit::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) edit()->deselect();
}

void TAccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const QString text = edit()->text();
  const int start = ToUnits(text, startOffset);
  // QLineEdit wants a start and a length, both in units. Characters 1 to 2 of "a😀b" become start 1
  // and length 3 - 1 = 2.
  edit()->setSelection(start, ToUnits(text, endOffset) - start);
}

int TAccessibleLineEdit::cursorPosition() const {
  return ToCharacters(edit()->text(), edit()->cursorPosition());
}

void TAccessibleLineEdit::setCursorPosition(int position) {
  edit()->setCursorPosition(ToUnits(edit()->text(), position));
}

QString TAccessibleLineEdit::text(int startOffset, int endOffset) const {
  if (startOffset > endOffset || !readable()) return QString();
  const QString text = edit()->text();
  const int start = ToUnits(text, startOffset);
  return text.mid(start, ToUnits(text, endOffset) - start);
}

QString TAccessibleLineEdit::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
  if (!readable()) {
    *startOffset = *endOffset = -1;
    return QString();
  }
  if (offset == -2) offset = cursorPosition();
  // Qt's rule, on the whole text, in units.
  const QString text = edit()->text();
  // Qt writes its range in units, so both ends are converted afterwards. An end of -1, for nothing
  // found, stays -1.
  const QString found = QAccessibleTextInterface::textBeforeOffset(
      ToUnits(text, offset), boundaryType, startOffset, endOffset);
  *startOffset = ToCharacters(text, *startOffset);
  *endOffset = ToCharacters(text, *endOffset);
  return found;
}

QString TAccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  if (!readable()) {
    *startOffset = *endOffset = -1;
    return QString();
  }
  if (offset == -2) offset = cursorPosition();
  const QString text = edit()->text();
  const QString found = QAccessibleTextInterface::textAfterOffset(
      ToUnits(text, offset), boundaryType, startOffset, endOffset);
  *startOffset = ToCharacters(text, *startOffset);
  *endOffset = ToCharacters(text, *endOffset);
  return found;
}

QString TAccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
  if (!readable()) {
    *startOffset = *endOffset = -1;
    return QString();
  }
  const QString text = edit()->text();
  // The caret's position is already in units and needs no conversion, unlike an offset from the
  // caller.
  const int units = offset == -2 ? edit()->cursorPosition() : ToUnits(text, offset);
  const TTextRange range = TextAtOffset(text, boundaryType, units);
  *startOffset = ToCharacters(text, range.start);
  *endOffset = ToCharacters(text, range.end);
  return range.text;
}

int TAccessibleLineEdit::characterCount() const {
  const QString text = edit()->text();
  return ToCharacters(text, static_cast<int>(text.size()));
}

QRect TAccessibleLineEdit::characterRect(int offset) const {
  // Empty at the end of the text and for unreadable edits, which therefore get no rectangle. This
  // call must stay above the local variable `text`, which hides the method.
  const QString character = text(offset, offset + 1);
  if (character.isEmpty()) return QRect();
  // Only the caret's place is public; the other characters lie at their
  // advance from it, which also takes the edit's scrolling into account.
  const QFontMetrics metrics(edit()->font());
  const QString text = edit()->text();
  const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // With the caret at x 40, 30 pixels of text before the caret and 10 before the character, the
  // character starts at 40 + 10 - 30 = 20. The result is then moved to screen coordinates.
  const int x = caret.left() + metrics.horizontalAdvance(text.left(ToUnits(text, offset))) -
                metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
  const QRect rect(x, caret.top(), metrics.horizontalAdvance(character), metrics.height());
  return QRect(edit()->mapToGlobal(rect.topLeft()), rect.size());
}

int TAccessibleLineEdit::offsetAtPoint(const QPoint& point) const {
  return ToCharacters(edit()->text(), edit()->cursorPositionAt(edit()->mapFromGlobal(point)));
}

void TAccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex) {
  const QString text = edit()->text();
  // The edit scrolls to keep its caret visible, so visiting the end first and the start last
  // favours the start when the range is too wide to fit. The caret stays at the start.
  edit()->setCursorPosition(ToUnits(text, endIndex));
  edit()->setCursorPosition(ToUnits(text, startIndex));
}

QString TAccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const {
  // One run without attributes, the whole text. Qt gives an empty run at each
  // offset, from which Orca pieces the line together one character short.
  const int count = characterCount();
  // The offset just past the last character still belongs to the run: "abc" answers 0 to 3 for
  // offsets 0 to 3, and the empty range 4 to 4 for offset 4.
  if (offset < 0 || offset > count) {
    *startOffset = *endOffset = offset;
  } else {
    *startOffset = 0;
    *endOffset = count;
  }
  return QString();
}

void TAccessibleLineEdit::deleteText(int startOffset, int endOffset) {
  QString text = edit()->text();
  const int start = ToUnits(text, startOffset);
  // Both ends are converted against the old text, before remove() changes it. QLineEdit::setText
  // then puts the caret at the end and clears the undo history, as it also does for insertText and
  // replaceText.
  edit()->setText(text.remove(start, ToUnits(text, endOffset) - start));
}

void TAccessibleLineEdit::insertText(int offset, const QString& text) {
  QString old = edit()->text();
  edit()->setText(old.insert(ToUnits(old, offset), text));
}

void TAccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text) {
  QString old = edit()->text();
  const int start = ToUnits(old, startOffset);
  edit()->setText(old.replace(start, ToUnits(old, endOffset) - start, text));
}

// The inner edit is looked up once, here, and the other methods use it without a null check, so
// the spin box must already have one. AccessibleEditFactory tests for that first.
TAccessibleSpinEdit::TAccessibleSpinEdit(QAbstractSpinBox* spin)
    : TAccessibleLineEdit(spin, EditOf(spin), QAccessible::SpinBox) {}

QString TAccessibleSpinEdit::text(QAccessible::Text t) const {
  // The text as displayed, so it follows the edit's echo mode without the asterisks made by the
  // base class.
  if (t == QAccessible::Value) return edit()->displayText();
  return QAccessibleWidget::text(t);
}

void TAccessibleSpinEdit::setText(QAccessible::Text t, const QString& text) {
  QAccessibleWidget::setText(t, text);
}

QAccessible::State TAccessibleSpinEdit::state() const {
  // Typed into as well as stepped. Orca 48 keeps the text of a field it
  // takes for fixed for two seconds and read a value stepped since.
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !edit()->isReadOnly();
  state.readOnly = edit()->isReadOnly();
  return state;
}

void* TAccessibleSpinEdit::interface_cast(QAccessible::InterfaceType type) {
  // Only the numeric interface is added here; the text interfaces come from the line edit's
  // version.
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return TAccessibleLineEdit::interface_cast(type);
}

QVariant TAccessibleSpinEdit::currentValue() const {
  // Read by property name because QAbstractSpinBox itself has no value. The same code thus serves
  // integer and floating-point spin boxes, and a class without the property yields an invalid
  // QVariant.
  return object()->property("value");
}

void TAccessibleSpinEdit::setCurrentValue(const QVariant& value) {
  object()->setProperty("value", value);
}

QVariant TAccessibleSpinEdit::maximumValue() const {
  return object()->property("maximum");
}

QVariant TAccessibleSpinEdit::minimumValue() const {
  return object()->property("minimum");
}

QVariant TAccessibleSpinEdit::minimumStepSize() const {
  return object()->property("stepSize");
}

QAccessibleInterface* AccessibleEditFactory(const QString&, QObject* object) {
  // Asked once per class up the object's hierarchy; answering for the most
  // derived one covers our own subclasses too.
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(object)) {
    // Null leaves the object to other factories. That happens for a spin box without an inner
    // edit, and below for the edit inside a spin box, which would otherwise be presented twice.
    if (EditOf(spin) != nullptr) return new TAccessibleSpinEdit(spin);
  } else if (auto* edit = qobject_cast<QLineEdit*>(object)) {
    if (!InsideSpinBox(edit)) return new TAccessibleLineEdit(edit);
  }
  return nullptr;
}

void InstallAccessibleEdits() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Qt keeps an interface once it is made, so this affects widgets whose interface is first asked
  // for afterwards.
  QAccessible::installFactory(AccessibleEditFactory);
}
