#pragma once

#include <QMetaMethod>
#include <QObject>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/form_description.h"

// Connects each binding to the handler `form` publishes under the slot's
// name (written `Name()` in the description), found among the objects under
// `root` (which answers to its own objectName). The handler gets the sender's
// component, or the form for the root's own events. An exception escaping a
// handler is reported by the application right there, so that it never
// unwinds through Qt's own code.
// Throws std::runtime_error naming the binding that cannot be made.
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
