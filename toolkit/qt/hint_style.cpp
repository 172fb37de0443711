#include "toolkit/qt/hint_style.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

int HintDisplayTime(const QString& text) {
  return HintDisplayTime(std::string_view(text.toStdString()));
}

int THintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return kHintPauseMs;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool THintTimer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
    return QObject::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  // The wake-up timer may fire after the control was hidden under the pointer.
  if (!widget->isVisible()) {
    QToolTip::hideText();
    return true;
  }
  const QString text = widget->toolTip();
  if (text.isEmpty()) return false;  // Qt offers the event to the parent next
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), text, widget, QRect(), HintDisplayTime(text));
  return true;
}
