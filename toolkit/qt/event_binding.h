#pragma once

#include <QMetaMethod>
#include <QObject>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/form_description.h"

// Connects each connection, as the form resolves it (TForm::EventBindings),
// to the signal of the sender's Qt object, `root` for the form's own events.
// The handler gets the sender's component. An exception escaping a handler is
// reported by the application right there, so that it never unwinds through
// Qt's own code. Throws std::runtime_error naming the binding that cannot be
// made.
void BindEvents(QObject* root, TForm* form,
                const std::vector<form_description::Connection>& bindings);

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
