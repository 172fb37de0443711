#include "toolkit/qt/event_binding.h"

#include <QXmlStreamReader>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "toolkit/application.h"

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

void Report(const std::string& message) {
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

void BindEvents(QObject* root, TForm* form, const QList<TEventBinding>& bindings) {
  for (const TEventBinding& binding : bindings) {
    QObject* sender = FindByName(root, binding.sender);
    if (sender == nullptr || binding.receiver != root->objectName())
      throw std::runtime_error("event binding " + Describe(binding) + ": no such component");
    const int signalIndex = sender->metaObject()->indexOfSignal(
        QMetaObject::normalizedSignature(binding.signal.toUtf8().constData()).constData());
    if (signalIndex < 0)
      throw std::runtime_error("event binding " + Describe(binding) + ": no such event");
    const QMetaMethod signal = sender->metaObject()->method(signalIndex);

    // Handlers take the sender only; the event's own arguments are not passed.
    const QString slot = binding.slot.trimmed();
    const TNotifyEvent* handler = slot.endsWith(QLatin1String("()"))
                                      ? form->MethodAddress(slot.chopped(2).toStdString())
                                      : nullptr;
    if (handler == nullptr)
      throw std::runtime_error("event binding " + Describe(binding) + ": no such handler");
    TObject* senderComponent = sender == root ? static_cast<TObject*>(form)
                                              : form->FindComponent(binding.sender.toStdString());
    auto* call = new THandlerCall(senderComponent, *handler, root);
    const QMetaMethod callSlot =
        call->metaObject()->method(call->metaObject()->indexOfSlot("call()"));
    QObject::connect(sender, signal, call, callSlot);
  }
}

THandlerCall::THandlerCall(TObject* sender, TNotifyEvent handler, QObject* parent)
    : QObject(parent), sender_(sender), handler_(std::move(handler)) {}

void THandlerCall::call() {
  try {
    handler_(sender_);
  } catch (const std::exception& error) {
    Report(error.what());
  } catch (...) {
    Report("unknown error");
  }
}
