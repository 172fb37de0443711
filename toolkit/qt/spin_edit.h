#pragma once

#include <QAbstractSpinBox>

class QLineEdit;

// An integer edit field with up/down arrows at its right end.
//
// The text belongs to the user: it is left as typed, and the value follows it
// whenever it reads as a number, limited to [MinValue, MaxValue]. A fraction
// can only arrive by pasting; it is held as pasted and read rounded half to
// even. Only the arrows, the Up/Down keys and setValue rewrite the text.
//
// Choices of our own: raising MinValue above the value (or lowering MaxValue
// below it) moves the value into the range at once; with equal bounds the
// value stays at that bound whatever is typed; should MinValue exceed MaxValue,
// MinValue wins.
//
// Bounds must precede Value in a .ui: properties are set in file order.
//
// Qt's accessibility layer reads and sets a spin box through the properties
// value, minimum and maximum, as QSpinBox names them; they are the same
// numbers under Qt's names, so a screen reader sees and sets the value.
class SpinEditWidget : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(int MinValue READ minValue WRITE setMinValue)
  Q_PROPERTY(int MaxValue READ maxValue WRITE setMaxValue)
  Q_PROPERTY(int Increment READ increment WRITE setIncrement)
  Q_PROPERTY(int Value READ value WRITE setValue)
  Q_PROPERTY(int value READ value WRITE setValue DESIGNABLE false STORED false)
  Q_PROPERTY(int minimum READ minValue WRITE setMinValue DESIGNABLE false STORED false)
  Q_PROPERTY(int maximum READ maxValue WRITE setMaxValue DESIGNABLE false STORED false)

 public:
  explicit SpinEditWidget(QWidget* parent = nullptr);

  int value() const;
  void setValue(int value);
  int minValue() const { return min_; }
  void setMinValue(int min);
  int maxValue() const { return max_; }
  void setMaxValue(int max);
  int increment() const { return increment_; }
  void setIncrement(int increment);

  using QAbstractSpinBox::lineEdit;

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 signals:
  // After every change of the displayed text, with the value already updated.
  void OnChange();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  StepEnabled stepEnabled() const override;

 private:
  void followText(const QString& text);
  double limited(double value) const;
  void rewriteText(double value);
  void announceValue();

  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  // Unrounded, so that a pasted fraction is read rounded half to even.
  double held_ = 0;
  int announced_ = 0;
};
