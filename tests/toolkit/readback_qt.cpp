/*
 * Reads a control's place, tab position and accessible texts back from the live Qt widgets, which
 * are found by object name through the form's window. The values come from Qt itself rather than
 * from the form's components, so they can be compared with the plan.
 */
#include <QAccessible>
#include <QWidget>
#include <vector>

#include "tests/toolkit/readback.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"

std::unique_ptr<FaceMetrics> MetricsOf(TForm& form) {
  return FaceWindow(&form)->metrics();
}

ShownControl ReadBack(TForm& form, const std::string& name) {
  FormWindow* window = FaceWindow(&form);
  QWidget* client = window->centralWidget();
  auto* widget = window->findChild<QWidget*>(QString::fromStdString(name));
  ShownControl shown;
  // Without the widget or a client area the defaults go back, with a tab index of -1.
  if (widget == nullptr || client == nullptr) return shown;
  // Mapped to the client area, since pos() of a control inside a group box counts from the box.
  const QPoint topLeft = widget->mapTo(client, QPoint(0, 0));
  shown.place = {topLeft.x(), topLeft.y(), widget->width(), widget->height()};
  // The focus chain from the client area round to it again, as Tab walks it.
  std::vector<QWidget*> stops;
  // The chain is a ring, so the walk ends on meeting the client area again.
  for (QWidget* next = client->nextInFocusChain(); next != client;
       next = next->nextInFocusChain()) {
    // The form's own controls, not the parts Qt makes them of.
    if ((next->focusPolicy() & Qt::TabFocus) && client->isAncestorOf(next) &&
        form.FindComponent(next->objectName().toStdString()) != nullptr)
      stops.push_back(next);
  }
  for (std::size_t i = 0; i < stops.size(); ++i)
    if (stops[i] == widget) shown.tabIndex = static_cast<int>(i);
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
    shown.accessibleName = accessible->text(QAccessible::Name).toStdString();
    shown.accessibleDescription = accessible->text(QAccessible::Description).toStdString();
  }
  return shown;
}
