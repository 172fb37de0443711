/*
 * Holds back a focus-in event bound for a line edit while accessibility is active, and sends a
 * fresh one with the same reason from the event queue; redelivering_ marks that second event so
 * that the filter lets it pass.
 */
#include "toolkit/qt/qt64_workarounds/accessible_focus.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "toolkit/qt/qt64_workarounds/accessible_edit.h"

bool TFocusAnnouncer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn || !QAccessible::isActive()) return false;
  if (watched == redelivering_.data()) return false;
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit == nullptr || QApplication::focusWidget() != edit) return false;
  if (dynamic_cast<TAccessibleLineEdit*>(QAccessible::queryAccessibleInterface(edit)) == nullptr)
    return false;
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  QMetaObject::invokeMethod(
      this,
      [this, target = QPointer<QLineEdit>(edit), reason] {
        // The focus may have moved on meanwhile; then the edit never had it.
        if (target.isNull() || QApplication::focusWidget() != target.data()) return;
        QFocusEvent again(QEvent::FocusIn, reason);
        redelivering_ = target.data();
        // sendEvent comes back through this filter before it returns, so redelivering_ is set just
        // before and cleared just after; left set, it would let the edit's next focus-in through
        // undelayed.
        QCoreApplication::sendEvent(target.data(), &again);
        redelivering_ = nullptr;
      },
      Qt::QueuedConnection);
  return true;
}
