#include "toolkit/form.h"

bool RequireDerivedFormResource = false;

TComponent* TForm::FindComponent(const std::string& name) const {
  const auto found = components_.find(name);
  return found == components_.end() ? nullptr : found->second.get();
}

const TNotifyEvent* TForm::MethodAddress(const std::string& name) const {
  const auto found = handlers_.find(name);
  return found == handlers_.end() ? nullptr : &found->second;
}

void TForm::InsertComponent(std::unique_ptr<TComponent> component) {
  const std::string name = component->Name();
  components_[name] = std::move(component);
}

std::string TForm::ComponentError(const std::string& form, const char* name,
                                  const TComponent* found, const std::string& wanted) {
  std::string message = "component " + std::string(name) + " of " + form + " not found";
  if (found != nullptr) message += " (it is a " + found->ClassName() + ", not a " + wanted + ")";
  return message;
}
