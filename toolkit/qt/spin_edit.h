#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

#include "toolkit/spin_edit_rules.h"

class QLineEdit;

// An integer edit field with up/down arrows at its right end, keeping
// TSpinEdit's value rules (toolkit/spin_edit_rules.h).
//
// Its bounds are set before its Value whatever order a description writes
// them in: the builder applies properties in the vocabulary's order
// (toolkit/vocabulary.cpp), which lists the bounds first.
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
  int minValue() const { return rules_.MinValue(); }
  void setMinValue(int min);
  int maxValue() const { return rules_.MaxValue(); }
  void setMaxValue(int max);
  int increment() const { return rules_.Increment(); }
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
  void rewriteText(int32_t value);
  void announceValue();

  SpinEditRules rules_;
  int announced_ = 0;
};
