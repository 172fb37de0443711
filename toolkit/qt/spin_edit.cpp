#include "toolkit/qt/spin_edit.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <optional>

SpinEditWidget::SpinEditWidget(QWidget* parent) : QAbstractSpinBox(parent) {
  lineEdit()->setText(QStringLiteral("0"));
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEditWidget::followText);
}

int SpinEditWidget::value() const {
  return rules_.Value();
}

void SpinEditWidget::setValue(int value) {
  if (const std::optional<int32_t> text = rules_.SetValue(value)) rewriteText(*text);
}

void SpinEditWidget::setMinValue(int min) {
  if (const std::optional<int32_t> text = rules_.SetMinValue(min)) rewriteText(*text);
}

void SpinEditWidget::setMaxValue(int max) {
  if (const std::optional<int32_t> text = rules_.SetMaxValue(max)) rewriteText(*text);
}

void SpinEditWidget::setIncrement(int increment) {
  rules_.SetIncrement(increment);
}

void SpinEditWidget::stepBy(int steps) {
  rewriteText(rules_.StepBy(steps));
}

QValidator::State SpinEditWidget::validate(QString&, int&) const {
  // The text is the user's; numbers are read from it, nothing is refused.
  return QValidator::Acceptable;
}

void SpinEditWidget::fixup(QString&) const {}

void SpinEditWidget::keyPressEvent(QKeyEvent* event) {
  // With Ctrl, Alt or Meta held a key is a command (Ctrl+V pastes), not a
  // character; the edit inserts nothing for it.
  const bool command =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const QString text = event->text();
  const bool refused = !command && std::any_of(text.begin(), text.end(), [](QChar c) {
    return c.isPrint() && !IsSpinEditTypeable(c.unicode());
  });
  if (refused) {
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

QAbstractSpinBox::StepEnabled SpinEditWidget::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

void SpinEditWidget::followText(const QString& text) {
  rules_.FollowText(text.toStdString(), QLocale().decimalPoint().toStdString());
  announceValue();
  emit OnChange();
}

void SpinEditWidget::announceValue() {
  // A screen reader speaks a new value only when told, as Qt's own spin boxes do.
  if (value() == announced_) return;
  announced_ = value();
  QAccessibleValueChangeEvent event(this, announced_);
  QAccessible::updateAccessibility(&event);
}

void SpinEditWidget::rewriteText(int32_t value) {
  // Unchanged text emits no textChanged, hence no OnChange.
  lineEdit()->setText(QString::number(value));
  announceValue();
}
