/*
 * Loads a form from its description and keeps the components and handlers its events are tied to.
 * The face finds the description text; the form reads and translates it, and the face then builds
 * the window from it. InsertComponent fills the table that FindComponent and EventBindings look
 * in, so components must be inserted before connections are resolved. All forms share one record
 * of which is active.
 */
#include "toolkit/form.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "platform/quoted.h"
#include "toolkit/application.h"
#include "toolkit/face.h"
#include "toolkit/form_description.h"
#include "toolkit/form_texts.h"

// When set, a class derived from TForm must have a description; a plain TForm may still be an
// empty window.
bool RequireFormDescription = false;

namespace {

// Changes only to another form of the program: focus coming back from another
// program or from a message box is no new activation.
TForm* activeForm = nullptr;

// The face every form is put on screen with.
TFace& ApplicationFace() {
  if (Application == nullptr) throw std::logic_error("a form is made before the application");
  return Application->Face();
}

}  // namespace

// "TForm1" becomes "TFORM1".
std::string FormResourceName(const std::string& formClass) {
  std::string name = formClass;
  // ASCII only, whatever the locale: a class name is an identifier.
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

// The name stays empty until LoadFromFormDescription sets it.
TForm::TForm()
    : TComponent(std::string(), ApplicationFace().MakeFormFace(*this)), face_(&ApplicationFace()) {}

TForm::~TForm() {
  // Finds nothing when the application itself is freeing the form, or when loading failed before
  // the form was listed.
  if (Application != nullptr) Application->RemoveForm(this);
  if (activeForm == this) activeForm = nullptr;
  // Done in the body because the components, being members, are destroyed right after it.
  face_->DestroyFormFace(*this);
}

std::string TForm::Caption() const {
  return Face()->Text();
}

void TForm::SetCaption(const std::string& caption) {
  Face()->SetText(caption);
}

TForm* TForm::ActiveForm() {
  return activeForm;
}

bool TForm::RecordActivation() {
  if (activeForm == this) return false;
  activeForm = this;
  return true;
}

void TForm::LoadFromFormDescription() {
  // Gives the derived class only after construction, so loading is a separate step that CreateForm
  // takes once the form is built.
  const std::string formClass = ClassName();
  const std::optional<std::string> text = face_->FormDescriptionText(formClass);
  if (!text) {
    if (RequireFormDescription && typeid(*this) != typeid(TForm))
      throw EResNotFound("form resource of class " + formClass + " not found");
    face_->BuildFormFace(*this, nullptr);
    return;
  }
  form_description::FormDescription description;
  try {
    description = form_description::Read(*text);
  } catch (const form_description::ReadError& error) {
    throw std::runtime_error("form description of class " + formClass +
                             " could not be read: " + error.what());
  }
  // Name and translated texts must be in place before the face builds: connections are matched
  // against Name(), and the controls take their texts from the description.
  SetName(description.root.name);
  TranslateTexts(description);
  face_->BuildFormFace(*this, &description);
  BindComponents();
}

TComponent* TForm::FindComponent(const std::string& name) const {
  const auto found = components_.find(name);
  return found == components_.end() ? nullptr : found->second.get();
}

const TNotifyEvent* TForm::MethodAddress(const std::string& name) const {
  const auto found = handlers_.find(name);
  return found == handlers_.end() ? nullptr : &found->second;
}

void TForm::InsertComponent(std::unique_ptr<TComponent> component) {
  // The first of a name may be pointed at already (by a face's tables of
  // controls and commands): it is kept, never replaced.
  const std::string name = component->Name();
  // The name was copied first because the component is moved away here.
  if (!components_.emplace(name, std::move(component)).second)
    throw std::logic_error("form " + ClassName() + " has a component " +
                           platform::Quoted(name, platform::kNameShown) + " already");
}

// All or nothing: the first connection that cannot be resolved throws, and no bindings are
// returned.
std::vector<TEventBinding> TForm::EventBindings(
    const std::vector<form_description::Connection>& connections) {
  std::vector<TEventBinding> bindings;
  for (const form_description::Connection& c : connections) {
    constexpr std::size_t kShown = platform::kNameShown;
    const std::string described = "event binding " + platform::Escaped(c.sender, kShown) + " " +
                                  platform::Escaped(c.signal, kShown) + " -> " +
                                  platform::Escaped(c.receiver, kShown) + " " +
                                  platform::Escaped(c.slot, kShown);
    // The sender may be the form or one of its components; the receiver must be the form, whose
    // handlers alone are searched.
    TComponent* sender = c.sender == Name() ? this : FindComponent(c.sender);
    if (sender == nullptr || c.receiver != Name())
      throw std::runtime_error(described + ": no such component");
    // A handler is named as a slot without arguments, "FormShow()".
    constexpr std::string_view kNoArguments = "()";
    // "FormShow()" looks up "FormShow"; a bare "()" or a slot with arguments finds no handler.
    const TNotifyEvent* handler =
        c.slot.size() > kNoArguments.size() && c.slot.ends_with(kNoArguments)
            ? MethodAddress(c.slot.substr(0, c.slot.size() - kNoArguments.size()))
            : nullptr;
    if (handler == nullptr) throw std::runtime_error(described + ": no such handler");
    bindings.push_back({sender, c.event, *handler});
  }
  return bindings;
}

// `found` is null when no component has the name; otherwise it has the wrong class, giving for
// example "component Edit1 of Form1 not found (it is a TLabel, not a TEdit)".
std::string TForm::ComponentError(const std::string& form, const char* name,
                                  const TComponent* found, const std::string& wanted) {
  std::string message = "component " + std::string(name) + " of " + form + " not found";
  if (found != nullptr) message += " (it is a " + found->ClassName() + ", not a " + wanted + ")";
  return message;
}
