#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QString>

// One <connection> of a form description: an event bound to a handler by name.
struct TEventBinding {
  QString sender, signal, receiver, slot;
};

// Removes the <connections> element from a .ui text and returns its bindings,
// so that the form, not QUiLoader, makes them.
QList<TEventBinding> TakeEventBindings(QByteArray& ui);

// Connects each binding under `root` (which answers to its own objectName).
// A handler written `Name()` in the description is called as Name(QObject*
// Sender) when the form has that overload, with the object that raised the
// event. An exception escaping such a handler is reported by the application
// right there, so that it never unwinds through Qt's own code.
// Throws std::runtime_error naming the binding that cannot be made.
void BindEvents(QObject* root, const QList<TEventBinding>& bindings);

// Calls one handler for one event source.
class THandlerCall : public QObject {
  Q_OBJECT

 public:
  THandlerCall(QObject* sender, QObject* receiver, const QMetaMethod& handler);

 public slots:
  void call();

 private:
  QPointer<QObject> sender_;
  QObject* receiver_;
  QMetaMethod handler_;
};
