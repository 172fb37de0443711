/*
 * Rewrites texts in place, walking the widget tree through children and layout items alike, then
 * the separate list of actions. The vocabulary class of each widget's kind decides which
 * properties may change.
 */
#include "toolkit/form_texts.h"

#include <string>
#include <variant>

#include "toolkit/translation.h"
#include "toolkit/vocabulary.h"

namespace fd = form_description;
namespace vc = vocabulary;

namespace {

void TranslateProperties(fd::Properties& properties, const vc::Class& type) {
  for (auto& [name, value] : properties) {
    const vc::Property* property = type.FindProperty(name);
    // Null when the value holds another type, so numbers and sizes are skipped rather than
    // throwing.
    auto* text = std::get_if<std::string>(&value);
    if (property == nullptr || !property->translatable || text == nullptr || text->empty())
      continue;
    *text = Translated(*text);
  }
}

void TranslateWidget(fd::Widget& widget) {
  TranslateProperties(widget.properties, vc::ClassOf(widget.kind));
  for (fd::Widget& child : widget.children) TranslateWidget(child);
  for (fd::Layout& layout : widget.layouts)
    for (fd::Widget& item : layout.items) TranslateWidget(item);
}

}  // namespace

void TranslateTexts(fd::FormDescription& description) {
  TranslateWidget(description.root);
  for (fd::Action& action : description.actions)
    TranslateProperties(action.properties, vc::ClassOf(vc::Kind::MenuItem));
}
