#include "toolkit/qt/event_binding.h"

#include <QXmlStreamReader>
#include <exception>
#include <stdexcept>
#include <string>

#include "toolkit/qt/application.h"

namespace {

QObject* FindByName(QObject* root, const QString& name) {
  if (root->objectName() == name) return root;
  return root->findChild<QObject*>(name);
}

std::string Describe(const TEventBinding& binding) {
  return QStringLiteral("%1 %2 -> %3 %4")
      .arg(binding.sender, binding.signal, binding.receiver, binding.slot)
      .toStdString();
}

void Report(const QString& message) {
  if (Application == nullptr) throw;  // nobody to show it: let it pass on
  Application->HandleException(message);
}

}  // namespace

QList<TEventBinding> TakeEventBindings(QByteArray& ui) {
  QList<TEventBinding> bindings;
  const qsizetype start = ui.indexOf("<connections>");
  const QByteArray endTag = "</connections>";
  const qsizetype end = ui.indexOf(endTag, start);
  if (start < 0 || end < 0) return bindings;
  QXmlStreamReader reader(ui.mid(start, end + endTag.size() - start));
  TEventBinding binding;
  while (!reader.atEnd()) {
    if (!reader.readNextStartElement()) continue;
    const auto name = reader.name();
    if (name == u"connection") {
      binding = {};
    } else if (name == u"sender") {
      binding.sender = reader.readElementText();
    } else if (name == u"signal") {
      binding.signal = reader.readElementText();
    } else if (name == u"receiver") {
      binding.receiver = reader.readElementText();
    } else if (name == u"slot") {
      binding.slot = reader.readElementText();
      bindings.append(binding);
    }
  }
  ui.remove(start, end + endTag.size() - start);
  return bindings;
}

void BindEvents(QObject* root, const QList<TEventBinding>& bindings) {
  for (const TEventBinding& binding : bindings) {
    QObject* sender = FindByName(root, binding.sender);
    QObject* receiver = FindByName(root, binding.receiver);
    if (sender == nullptr || receiver == nullptr)
      throw std::runtime_error("event binding " + Describe(binding) + ": no such component");
    const int signalIndex = sender->metaObject()->indexOfSignal(
        QMetaObject::normalizedSignature(binding.signal.toUtf8().constData()).constData());
    if (signalIndex < 0)
      throw std::runtime_error("event binding " + Describe(binding) + ": no such event");
    const QMetaMethod signal = sender->metaObject()->method(signalIndex);

    const QByteArray slot = QMetaObject::normalizedSignature(binding.slot.toUtf8().constData());
    const QMetaObject* handlers = receiver->metaObject();
    if (slot.endsWith("()")) {
      const QByteArray withSender = slot.left(slot.size() - 1) + "QObject*)";
      int handlerIndex = handlers->indexOfSlot(withSender.constData());
      if (handlerIndex < 0) handlerIndex = handlers->indexOfSlot(slot.constData());
      if (handlerIndex < 0)
        throw std::runtime_error("event binding " + Describe(binding) + ": no such handler");
      auto* call = new THandlerCall(sender, receiver, handlers->method(handlerIndex));
      const QMetaMethod callSlot =
          call->metaObject()->method(call->metaObject()->indexOfSlot("call()"));
      QObject::connect(sender, signal, call, callSlot);
    } else {
      // A handler that takes the event's own arguments is connected as it is.
      const int handlerIndex = handlers->indexOfSlot(slot.constData());
      if (handlerIndex < 0 ||
          !QObject::connect(sender, signal, receiver, handlers->method(handlerIndex)))
        throw std::runtime_error("event binding " + Describe(binding) + ": no such handler");
    }
  }
}

THandlerCall::THandlerCall(QObject* sender, QObject* receiver, const QMetaMethod& handler)
    : QObject(receiver), sender_(sender), receiver_(receiver), handler_(handler) {}

void THandlerCall::call() {
  try {
    if (handler_.parameterCount() == 1)
      handler_.invoke(receiver_, Qt::DirectConnection, Q_ARG(QObject*, sender_.data()));
    else
      handler_.invoke(receiver_, Qt::DirectConnection);
  } catch (const std::exception& error) {
    Report(QString::fromUtf8(error.what()));
  } catch (...) {
    Report(QStringLiteral("unknown error"));
  }
}
