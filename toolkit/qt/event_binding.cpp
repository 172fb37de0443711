#include "toolkit/qt/event_binding.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/quoted.h"
#include "toolkit/application.h"

namespace {

QObject* FindByName(QObject* root, const std::string& name) {
  const QString qName = QString::fromStdString(name);
  if (root->objectName() == qName) return root;
  return root->findChild<QObject*>(qName);
}

// The binding as the error box shows it: its names come from the description.
std::string Describe(const form_description::Connection& binding) {
  constexpr std::size_t kShown = 40;
  return platform::Escaped(binding.sender, kShown) + " " +
         platform::Escaped(binding.signal, kShown) + " -> " +
         platform::Escaped(binding.receiver, kShown) + " " +
         platform::Escaped(binding.slot, kShown);
}

}  // namespace

void BindEvents(QObject* root, TForm* form,
                const std::vector<form_description::Connection>& bindings) {
  for (const form_description::Connection& binding : bindings) {
    QObject* sender = FindByName(root, binding.sender);
    if (sender == nullptr || QString::fromStdString(binding.receiver) != root->objectName())
      throw std::runtime_error("event binding " + Describe(binding) + ": no such component");
    const int signalIndex = sender->metaObject()->indexOfSignal(
        QMetaObject::normalizedSignature(binding.signal.c_str()).constData());
    if (signalIndex < 0)
      throw std::runtime_error("event binding " + Describe(binding) + ": no such event");
    const QMetaMethod signal = sender->metaObject()->method(signalIndex);

    // Handlers take the sender only; the event's own arguments are not passed.
    const std::string& slot = binding.slot;
    const TNotifyEvent* handler =
        slot.ends_with("()") ? form->MethodAddress(slot.substr(0, slot.size() - 2)) : nullptr;
    if (handler == nullptr)
      throw std::runtime_error("event binding " + Describe(binding) + ": no such handler");
    TObject* senderComponent =
        sender == root ? static_cast<TObject*>(form) : form->FindComponent(binding.sender);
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
  } catch (...) {
    if (Application == nullptr) throw;  // nobody to show it: let it pass on
    ReportException(std::current_exception());
  }
}
