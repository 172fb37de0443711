/*
 * Copies a widget's tooltip to another control as its accessible description when the widget is
 * shown, and empties that description when it is hidden. One dynamic property drives both halves:
 * the event filter reads the control's object name from it, and the factory takes its presence as
 * the sign to make a notification interface. The filter returns false throughout, so the events
 * still reach their widgets.
 */
#include "toolkit/qt/qt64_workarounds/accessible_description.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QWidget>
#include <string>

#include "toolkit/vocabulary.h"

namespace {

// The dynamic property the form builder sets, under the vocabulary's name.
const char* LendingProperty() {
  // Static, because callers keep using the pointer from c_str() after the function returns.
  static const std::string name(
      vocabulary::PropertyName(vocabulary::Prop::AccessibleDescriptionFor));
  return name.c_str();
}

}  // namespace

bool TDescriptionLender::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::DynamicPropertyChange &&
      static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == LendingProperty()) {
    // The form description sets the property after others that may have made
    // the widget's interface already, a plain picture's.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(watched);
    // Qt caches one interface per object, so the old one must go before the factory is asked
    // again. One that is already a notification is kept.
    if (made != nullptr && made->role() != QAccessible::Notification)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    return false;
  }
  if (type != QEvent::ShowToParent && type != QEvent::HideToParent) return false;
  if (!watched->isWidgetType()) return false;
  const QString name = watched->property(LendingProperty()).toString();
  if (name.isEmpty()) return false;
  auto* lender = static_cast<QWidget*>(watched);
  auto* control = lender->window()->findChild<QWidget*>(name);
  if (control == nullptr) return false;
  const QString description = type == QEvent::ShowToParent ? lender->toolTip() : QString();
  control->setAccessibleDescription(description);
  return false;
}

QAccessibleInterface* AccessibleWarningFactory(const QString&, QObject* object) {
  // Only the property's presence counts here, not whether the name in it finds a control.
  if (!object->isWidgetType() || !object->property(LendingProperty()).isValid()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

void InstallDescriptionLender(QObject* application) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  application->installEventFilter(new TDescriptionLender(application));
  QAccessible::installFactory(AccessibleWarningFactory);
}
