#include "toolkit/qt/spin_edit.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

// What may be typed; pasting bypasses this on purpose.
bool IsTypeable(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
}

// An optional sign, decimal digits and at most one decimal separator of the
// user's locale, blanks around it allowed. Anything else is not a number.
std::optional<double> ParseNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  const QString separator = QLocale().decimalPoint();
  std::string ascii;
  bool anyDigit = false;
  bool nonZeroBeforeSeparator = false;
  bool separatorSeen = false;
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    const QChar c = trimmed[i];
    if (i == 0 && (c == u'+' || c == u'-')) {
      if (c == u'-') ascii += '-';
    } else if (c >= u'0' && c <= u'9') {
      ascii += static_cast<char>(c.unicode());
      anyDigit = true;
      if (!separatorSeen && c != u'0') nonZeroBeforeSeparator = true;
    } else if (!separatorSeen && !separator.isEmpty() &&
               trimmed.mid(i, separator.size()) == separator) {
      ascii += '.';
      separatorSeen = true;
      i += separator.size() - 1;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  double value = 0;
  const char* end = ascii.data() + ascii.size();
  const auto [ptr, error] = std::from_chars(ascii.data(), end, value);
  if (error == std::errc::result_out_of_range) {
    // Far beyond any bound, or so tiny that it is zero.
    if (!nonZeroBeforeSeparator) return 0.0;
    return ascii.front() == '-' ? -HUGE_VAL : HUGE_VAL;
  }
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

double RoundHalfToEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;
  if (rest < 0.5) return down;
  if (rest > 0.5) return down + 1;
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

}  // namespace

SpinEditWidget::SpinEditWidget(QWidget* parent) : QAbstractSpinBox(parent) {
  lineEdit()->setText(QStringLiteral("0"));
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEditWidget::followText);
}

int SpinEditWidget::value() const {
  return static_cast<int>(RoundHalfToEven(held_));
}

void SpinEditWidget::setValue(int value) {
  if (value == this->value()) return;
  rewriteText(limited(value));
}

void SpinEditWidget::setMinValue(int min) {
  min_ = min;
  setValue(static_cast<int>(limited(value())));
}

void SpinEditWidget::setMaxValue(int max) {
  max_ = max;
  setValue(static_cast<int>(limited(value())));
}

void SpinEditWidget::setIncrement(int increment) {
  increment_ = increment;
}

void SpinEditWidget::stepBy(int steps) {
  // Rewritten even when the value stays, so that "150" becomes the "100" it reads.
  rewriteText(limited(static_cast<double>(value()) + static_cast<double>(steps) * increment_));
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
    return c.isPrint() && !IsTypeable(c);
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
  if (const std::optional<double> number = ParseNumber(text)) held_ = limited(*number);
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

double SpinEditWidget::limited(double value) const {
  return std::max<double>(min_, std::min<double>(value, max_));
}

void SpinEditWidget::rewriteText(double value) {
  held_ = value;
  // Unchanged text emits no textChanged, hence no OnChange.
  lineEdit()->setText(QString::number(static_cast<int>(RoundHalfToEven(value))));
  announceValue();
}
