#include "toolkit/qt/hint_style.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionButton>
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

void THintStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element != CE_PushButtonLabel || button == nullptr || button->direction != Qt::RightToLeft ||
      button->icon.isNull() || button->text.isEmpty()) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // Qt's own drawing aligns the caption right of its room beside the picture
  // and the painter then flips that to the left, so the caption lands at the
  // button's far edge. Drawn as Qt draws it left to right, mirrored: picture
  // and caption centred together, the picture on the right.
  constexpr int kSpacing = 4;
  int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget)) flags |= Qt::TextHideMnemonic;
  const QRect room = button->rect;
  const int textWidth = button->fontMetrics.boundingRect(room, flags, button->text).width();
  const QSize iconSize = button->iconSize;
  const int left = room.x() + (room.width() - iconSize.width() - kSpacing - textWidth) / 2;
  const QRect iconPlace(left + textWidth + kSpacing,
                        room.y() + (room.height() - iconSize.height()) / 2, iconSize.width(),
                        iconSize.height());
  const bool enabled = (button->state & State_Enabled) != 0;
  const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
  const QIcon::State state = (button->state & State_On) != 0 ? QIcon::On : QIcon::Off;
  const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
  proxy()->drawItemPixmap(painter, iconPlace, Qt::AlignCenter,
                          button->icon.pixmap(iconSize, ratio, mode, state));
  proxy()->drawItemText(painter, QRect(left, room.y(), textWidth, room.height()), flags,
                        button->palette, enabled, button->text, QPalette::ButtonText);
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
