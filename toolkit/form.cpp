#include "toolkit/form.h"

#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "platform/quoted.h"
#include "toolkit/application.h"
#include "toolkit/face.h"
#include "toolkit/form_description.h"

bool RequireDerivedFormResource = false;

namespace {

// Changes only to another form of the program: focus coming back from another
// program or from a message box is no new activation.
TForm* activeForm = nullptr;

}  // namespace

TForm::TForm() : TComponent(std::string(), MakeFormFace(*this)) {}

TForm::~TForm() {
  if (Application != nullptr) Application->RemoveForm(this);
  if (activeForm == this) activeForm = nullptr;
  DestroyFormFace(*this);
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
  const std::string formClass = ClassName();
  const std::optional<std::string> text = FormDescriptionText(formClass);
  if (!text) {
    if (RequireDerivedFormResource && typeid(*this) != typeid(TForm))
      throw EResNotFound("form resource of class " + formClass + " not found");
    BuildFormFace(*this, nullptr);
    return;
  }
  form_description::FormDescription description;
  try {
    description = form_description::Read(*text);
  } catch (const form_description::ReadError& error) {
    throw std::runtime_error("form description of class " + formClass +
                             " could not be read: " + error.what());
  }
  SetName(description.root.name);
  BuildFormFace(*this, &description);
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
  if (!components_.emplace(name, std::move(component)).second)
    throw std::logic_error("form " + ClassName() + " has a component " +
                           platform::Quoted(name, 40) + " already");
}

std::string TForm::ComponentError(const std::string& form, const char* name,
                                  const TComponent* found, const std::string& wanted) {
  std::string message = "component " + std::string(name) + " of " + form + " not found";
  if (found != nullptr) message += " (it is a " + found->ClassName() + ", not a " + wanted + ")";
  return message;
}
