/*
 * Turns resolved event bindings into Qt connections at run time. BindEvents looks up the event's
 * signature in the sender's meta-object and connects that signal to a new THandlerCall, whose slot
 * runs the stored handler. Each call object is a child of the root object, so it lasts until the
 * root goes unless it is deleted earlier.
 */
#include "toolkit/qt/event_binding.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/quoted.h"
#include "toolkit/application.h"
#include "toolkit/qt/face.h"
#include "toolkit/vocabulary.h"

// Run this after the form's components are inserted: their Qt objects are reached through their
// faces.
void BindEvents(QObject* root, TForm* form,
                const std::vector<form_description::Connection>& connections) {
  for (TEventBinding& binding : form->EventBindings(connections)) {
    QObject* sender = binding.sender == form ? root : FaceObject(binding.sender);
    const std::string_view event = vocabulary::EventName(binding.event);
    const int signalIndex = sender == nullptr
                                ? -1
                                : sender->metaObject()->indexOfSignal(
                                      QMetaObject::normalizedSignature(std::string(event).c_str()));
    // The contract tests hold every event of the vocabulary to a signal.
    if (signalIndex < 0)
      throw std::logic_error("the Qt face has no signal " + std::string(event) + " for " +
                             platform::Quoted(binding.sender->Name(), platform::kNameShown));
    // Handlers take the sender only; the event's own arguments are not passed.
    auto* call = new THandlerCall(binding.sender, std::move(binding.handler), root);
    // The signal is known only by index, so the slot must be a QMetaMethod as well. Qt accepts a
    // slot that takes fewer arguments than the signal carries.
    const QMetaMethod callSlot =
        call->metaObject()->method(call->metaObject()->indexOfSlot("call()"));
    QObject::connect(sender, sender->metaObject()->method(signalIndex), call, callSlot);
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
