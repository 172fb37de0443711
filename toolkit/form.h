#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/components.h"
#include "toolkit/form_description.h"
#include "toolkit/vocabulary.h"

class TFace;

// When true, a form class (other than TForm itself) without its own form
// description fails to load instead of staying an empty window.
extern bool RequireFormDescription;

// The name a form class's description is kept under among the program's
// resources, on every face: the class name in capitals ("TFORM1").
std::string FormResourceName(const std::string& formClass);

// A form class has no form description of its own.
class EResNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A handler bound to an event by the form description.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A connection of the description as a face makes it: the component that
// raises the event (the form itself for its own) and the handler it calls.
struct TEventBinding {
  TComponent* sender;
  vocabulary::Event event;
  TNotifyEvent handler;
};

// A window built from its form description, found by the class name in
// capitals ("TFORM1" for TForm1). The description creates the components,
// gives them their stored state and binds their events to the handlers the
// class publishes, by name. No handler runs while it is read.
//
// The form raises OnShow each time the program shows it, before it becomes
// active, and OnActivate when it becomes the application's active form. The
// record of the active form only changes to another form of the program, so
// focus coming back from another program or from a message box raises no
// second OnActivate.
class TForm : public TComponent {
 public:
  TForm();
  ~TForm() override;

  // Throws EResNotFound (see RequireFormDescription), or
  // std::runtime_error when the description cannot be read or names a
  // component, event or handler that does not exist.
  void LoadFromFormDescription();

  // The title-bar text.
  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // The form that last became the application's active form, or nullptr.
  static TForm* ActiveForm();
  // For the face, each time the form's window becomes active: true when that
  // makes it the active form, and the face then raises OnActivate.
  bool RecordActivation();

  // The component the description created under that name, or nullptr.
  TComponent* FindComponent(const std::string& name) const;
  // The handler published under that name, or nullptr.
  const TNotifyEvent* MethodAddress(const std::string& name) const;
  // For the face, once it has made the components: each connection with its
  // sender and handler. Throws std::runtime_error naming a connection whose
  // sender is no component or whose handler the class does not publish.
  std::vector<TEventBinding> EventBindings(
      const std::vector<form_description::Connection>& connections);
  // For the face, while it reads the description. Throws std::logic_error
  // for a second component of a name, which it frees; the first stays.
  void InsertComponent(std::unique_ptr<TComponent> component);

 protected:
  // Makes a handler known to the form description by its name; the class's
  // constructor publishes each of its handlers.
  template <class F>
  void Publish(const std::string& name, void (F::*handler)(TObject*)) {
    F* self = static_cast<F*>(this);
    handlers_[name] = [self, handler](TObject* Sender) { (self->*handler)(Sender); };
  }

  // Fill member pointers here with Component<T>("Name").
  virtual void BindComponents() {}

  template <class T>
  T* Component(const char* name) const;

 private:
  static std::string ComponentError(const std::string& form, const char* name,
                                    const TComponent* found, const std::string& wanted);

  // The application's, which made the form's window.
  TFace* face_;
  std::map<std::string, std::unique_ptr<TComponent>> components_;
  std::map<std::string, TNotifyEvent> handlers_;
};

template <class T>
T* TForm::Component(const char* name) const {
  TComponent* found = FindComponent(name);
  if (T* typed = dynamic_cast<T*>(found)) return typed;
  throw std::runtime_error(ComponentError(ClassName(), name, found, ReadableClassName(typeid(T))));
}
