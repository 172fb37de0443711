#pragma once

// Works around Qt 6.4 (Debian 12's Qt) with Orca: Qt reports an edit's caret
// and selection before its focus, so Orca says nothing of a first visit.
// Goes when Debian's Qt reports the focus first.

#include <QObject>
#include <QPointer>

class QWidget;

// Lets screen readers hear of an edit's focus before the edit reacts to it.
// Entering an edit with Tab selects its text, and Qt reports that caret and
// selection before it reports the focus; Orca then takes the edit as focused
// already and says nothing of a first visit, or reads the selection apart
// from the field. So while a screen reader listens, an edit gets its focus-in
// event one turn of the event loop later, after Qt has reported the focus.
// Watches the whole application, as an event filter on it.
class TFocusAnnouncer : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> redelivering_;
};
