#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QString>

#include "toolkit/form.h"

// One <connection> of a form description: an event bound to a handler by name.
struct TEventBinding {
  QString sender, signal, receiver, slot;
};

// Removes the <connections> element from a .ui text and returns its bindings,
// so that the form, not QUiLoader, makes them.
QList<TEventBinding> TakeEventBindings(QByteArray& ui);

// Connects each binding to the handler `form` publishes under the slot's
// name (written `Name()` in the description), found among the objects under
// `root` (which answers to its own objectName). The handler gets the sender's
// component, or the form for the root's own events. An exception escaping a
// handler is reported by the application right there, so that it never
// unwinds through Qt's own code.
// Throws std::runtime_error naming the binding that cannot be made.
void BindEvents(QObject* root, TForm* form, const QList<TEventBinding>& bindings);

// Calls one handler for one event source.
class THandlerCall : public QObject {
  Q_OBJECT

 public:
  THandlerCall(TObject* sender, TNotifyEvent handler, QObject* parent);

 public slots:
  void call();

 private:
  TObject* sender_;
  TNotifyEvent handler_;
};
