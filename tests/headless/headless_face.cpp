/*
 * Builds forms in memory so that a program can run without a display, and calls bound event
 * handlers directly. BuildFormFace loads described state into HeadlessObjects, inserts the
 * components into the form and binds handlers last, so loading raises no event. After that a state
 * change or a click goes through Raise, which finds the handlers by event and runs them before
 * returning to the caller.
 */
#include "headless_face.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace fd = form_description;
using vocabulary::Prop;
namespace vc = vocabulary;

namespace {

// The cast is unchecked: it holds because MakeFormFace and the builders below give components a
// HeadlessObject as their face.
HeadlessObject* FaceOf(const TComponent* component) {
  return static_cast<HeadlessObject*>(component->Face());
}

// A control's state as the description stores it.
void Load(HeadlessObject& object, const fd::Properties& properties) {
  object.enabled = fd::Get<bool>(properties, Prop::Enabled).value_or(true);
  object.checked = fd::Get<bool>(properties, Prop::Checked).value_or(false);
  object.text = fd::Get<std::string>(properties, Prop::Text).value_or(std::string());
  if (object.kind != vc::Kind::SpinEdit) return;
  // Bounds before the value, as the description means them.
  const SpinEditRules start;
  // These setters are called on the rules themselves, not through the object's SetValue and its
  // like, so Show does not run and no Change is raised.
  object.spin.SetIncrement(
      fd::Get<int32_t>(properties, Prop::Increment).value_or(start.Increment()));
  object.spin.SetMinValue(fd::Get<int32_t>(properties, Prop::MinValue).value_or(start.MinValue()));
  object.spin.SetMaxValue(fd::Get<int32_t>(properties, Prop::MaxValue).value_or(start.MaxValue()));
  object.spin.SetValue(fd::Get<int32_t>(properties, Prop::Value).value_or(start.Value()));
  // Replaces the text loaded above with the number the rules hold after all the setters, so text
  // and Value() agree from the start.
  object.text = std::to_string(object.spin.Value());
}

void MakeComponents(TForm& form, const fd::Widget& parent) {
  auto make = [&form](const fd::Widget& widget) {
    const vc::Kind kind = widget.kind;
    auto object = std::make_unique<HeadlessObject>(kind);
    Load(*object, widget.properties);
    // When MakeComponent gives nothing, no component is inserted, but the widget's children are
    // still visited and join the same form.
    if (auto component = MakeComponent(kind, widget.name, std::move(object)))
      form.InsertComponent(std::move(component));
    MakeComponents(form, widget);
  };
  for (const fd::Widget& child : parent.children) make(child);
  for (const fd::Layout& layout : parent.layouts)
    for (const fd::Widget& item : layout.items) make(item);
}

void Bind(TForm& form, const fd::FormDescription& description) {
  for (TEventBinding& binding : form.EventBindings(description.connections))
    FaceOf(binding.sender)
        ->events[binding.event]
        .push_back([call = std::move(binding.handler), sender = binding.sender] { call(sender); });
}

}  // namespace

void HeadlessObject::SetChecked(bool value) {
  // Setting the state it already has raises nothing, so a handler that sets the same value again
  // does not start an endless round of Toggled.
  if (value == checked) return;
  checked = value;
  Raise(vc::Event::Toggled);
}

void HeadlessObject::Click() {
  if (kind == vc::Kind::MenuItem)
    Raise(vc::Event::Triggered);
  else if (enabled)
    Raise(vc::Event::Clicked);
}

void HeadlessObject::Raise(vc::Event event) {
  const auto found = events.find(event);
  if (found == events.end()) return;
  // Copied because a handler may change events, for instance by destroying the form's face, which
  // would invalidate the list being walked.
  const std::vector<std::function<void()>> handlers = found->second;
  for (const auto& handler : handlers) {
    // The try stands inside the loop, so a handler that throws does not keep the later ones from
    // running.
    try {
      handler();
    } catch (...) {
      ReportException(std::current_exception());
    }
  }
}

void HeadlessObject::Show(std::optional<int32_t> shown) {
  if (!shown) return;
  const std::string rewritten = std::to_string(*shown);
  // Unchanged text is no change, as on screen.
  if (rewritten == text) return;
  // Text and rules get the new number before Change is raised, so a handler does not read the old
  // text.
  text = rewritten;
  spin.FollowText(text, ".");
  Raise(vc::Event::Change);
}

ErrorBoxChoice HeadlessFace::ShowErrorBox(const ErrorBox& box) {
  errors.push_back(box.message);
  return ErrorBoxChoice::Continue;
}

NativeErrorBox HeadlessFace::ErrorBoxAsHandedOver(const ErrorBox& box) {
  NativeErrorBox seen;
  seen.title = box.title;
  seen.message = box.message;
  seen.errorIcon = true;
  seen.plainText = true;
  seen.choices = {box.continueText, box.endProgramText};
  seen.defaultChoice = box.continueText;
  seen.escapeChoice = box.continueText;
  return seen;
}

UniqueFaceObject HeadlessFace::MakeFormFace(TForm&) {
  return std::make_unique<HeadlessObject>(vc::Kind::Form);
}

void HeadlessFace::DestroyFormFace(TForm& form) {
  // No handler of a form being freed may run.
  FaceOf(&form)->events.clear();
}

void HeadlessFace::ShowFormFace(TForm& form) {
  HeadlessObject* window = FaceOf(&form);
  window->visible = true;
  window->Raise(vc::Event::Show);
  if (form.RecordActivation()) window->Raise(vc::Event::Activate);
}

std::optional<std::string> HeadlessFace::FormDescriptionText(const std::string& formClass) {
  const auto found = descriptionFiles.find(formClass);
  if (found == descriptionFiles.end()) return std::nullopt;
  std::ifstream file(found->second, std::ios::binary);
  // A class without an entry gives nullopt, but a listed file that cannot be opened throws, so a
  // wrong path is not taken for a missing description.
  if (!file) throw std::runtime_error("cannot read " + found->second);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void HeadlessFace::BuildFormFace(TForm& form, const fd::FormDescription* description) {
  if (description == nullptr) return;
  HeadlessObject* window = FaceOf(&form);
  // A HeadlessObject starts visible; a described form stays hidden until ShowFormFace.
  window->visible = false;
  window->text = fd::Get<std::string>(description->root.properties, Prop::WindowTitle).value_or("");
  MakeComponents(form, description->root);
  for (const fd::Action& action : description->actions) {
    auto object = std::make_unique<HeadlessObject>(vc::Kind::MenuItem);
    Load(*object, action.properties);
    form.InsertComponent(MakeComponent(vc::Kind::MenuItem, action.name, std::move(object)));
  }
  Bind(form, *description);
}
