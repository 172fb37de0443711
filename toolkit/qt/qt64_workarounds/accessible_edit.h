#pragma once

// Works around Qt 6.4 (Debian 12's Qt): its accessible line edit and spin
// box hang at the end of the text (see accessible_text.h) and count offsets
// in UTF-16 units where AT-SPI counts characters. Goes when Debian's Qt
// answers both as AT-SPI asks.

#include <QAccessibleWidget>

class QAbstractSpinBox;
class QLineEdit;

// What a screen reader reads of a one-line edit, and of a spin edit through
// the edit inside it. Qt's own interfaces for these controls hang when asked
// for the character, word or sentence at the end of the text (Qt 6.4); these
// answer as Qt does everywhere else and promptly at the end. Offsets count
// characters, as AT-SPI does, where Qt's count UTF-16 units (an emoji is two),
// and the text is one run without attributes, from its start to its end.
class TAccessibleLineEdit : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit TAccessibleLineEdit(QLineEdit* edit);

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 protected:
  // For a control that shows its text in `edit` but is not that edit.
  TAccessibleLineEdit(QWidget* control, QLineEdit* edit, QAccessible::Role role);

  QLineEdit* edit() const;

 private:
  // Whether the text may be read out: not while it is shown as dots.
  bool readable() const;

  QLineEdit* edit_;
};

// A spin edit: its value through the properties value, minimum and maximum,
// as Qt reads every spin box, and its text through its edit.
class TAccessibleSpinEdit : public TAccessibleLineEdit, public QAccessibleValueInterface {
 public:
  explicit TAccessibleSpinEdit(QAbstractSpinBox* spin);

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;
};

// The accessibility factory for these controls; installed after Qt's own,
// so that it is asked first.
QAccessibleInterface* AccessibleEditFactory(const QString& className, QObject* object);
void InstallAccessibleEdits();
