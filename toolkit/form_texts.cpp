#include "toolkit/form_texts.h"

#include <string>

#include "platform/translation.h"

namespace {

using form_description::Properties;
using form_description::Widget;

void TranslateProperties(Properties& properties) {
  for (auto& [name, value] : properties) {
    if (!IsTranslatableProperty(name)) continue;
    // An empty caption (the box in front of Edit2) is no text to translate:
    // the catalog's header is stored under "".
    if (auto* text = std::get_if<std::string>(&value); text != nullptr && !text->empty())
      *text = platform::Translate(*text);
  }
}

void TranslateWidget(Widget& widget) {
  TranslateProperties(widget.properties);
  for (Widget& child : widget.children) TranslateWidget(child);
  for (auto& layout : widget.layouts)
    for (Widget& item : layout.items) TranslateWidget(item);
}

}  // namespace

bool IsTranslatableProperty(std::string_view name) {
  return name == "text" || name == "title" || name == "toolTip" || name == "windowTitle" ||
         name == "accessibleName" || name == "accessibleDescription";
}

void TranslateFormTexts(form_description::FormDescription& description) {
  TranslateWidget(description.root);
  for (auto& action : description.actions) TranslateProperties(action.properties);
}
