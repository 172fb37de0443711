#pragma once

// A plain QSpinBox under the form's spin edit's class and property names, so
// that uic's code for the form sets it as the program's builder does.
#include <QSpinBox>

class TSpinEdit : public QSpinBox {
  Q_OBJECT
  Q_PROPERTY(int MinValue READ minimum WRITE setMinimum)
  Q_PROPERTY(int MaxValue READ maximum WRITE setMaximum)
  Q_PROPERTY(int Increment READ singleStep WRITE setSingleStep)
  Q_PROPERTY(int Value READ value WRITE setValue)

 public:
  using QSpinBox::lineEdit;
  using QSpinBox::QSpinBox;

 signals:
  void OnChange();

 protected:
  // As on the program's spin edits both arrows stay live; the bounds stop
  // the value, not the arrows.
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};
