#include "toolkit/form_description.h"

#include <charconv>

#include "toolkit/xml_reader.h"

namespace form_description {
namespace {

[[noreturn]] void Fail(const xml::Element& where, const std::string& what) {
  throw ReadError("line " + std::to_string(where.line) + ": " + what);
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

const std::string& RequiredAttribute(const xml::Element& element, std::string_view name) {
  const std::string* value = element.Attribute(name);
  if (value == nullptr)
    Fail(element, "<" + element.name + "> has no " + std::string(name) + " attribute");
  return *value;
}

const xml::Element& RequiredChild(const xml::Element& element, std::string_view name) {
  for (const xml::Element& child : element.children)
    if (child.name == name) return child;
  Fail(element, "<" + element.name + "> has no <" + std::string(name) + ">");
}

int32_t Number(const xml::Element& element) {
  const std::string_view text = Trimmed(element.text);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    Fail(element, "<" + element.name + "> holds \"" + std::string(text.substr(0, 20)) +
                      "\", not a whole number that fits 32 bits");
  return value;
}

Value ReadValue(const xml::Element& value) {
  const std::string& kind = value.name;
  if (kind == "string") return value.text;  // spaces around a caption count
  if (kind == "cstring" || kind == "enum" || kind == "set") return std::string(Trimmed(value.text));
  if (kind == "number") return Number(value);
  if (kind == "bool") {
    const std::string_view text = Trimmed(value.text);
    if (text == "true") return true;
    if (text == "false") return false;
    Fail(value, "<bool> holds \"" + std::string(text.substr(0, 20)) + "\", not true or false");
  }
  if (kind == "rect")
    return Rect{Number(RequiredChild(value, "x")), Number(RequiredChild(value, "y")),
                Number(RequiredChild(value, "width")), Number(RequiredChild(value, "height"))};
  if (kind == "size")
    return Size{Number(RequiredChild(value, "width")), Number(RequiredChild(value, "height"))};
  if (kind == "sizepolicy")
    return SizePolicy{RequiredAttribute(value, "hsizetype"), RequiredAttribute(value, "vsizetype")};
  if (kind == "iconset") {
    // Designer also writes the normal picture as the iconset's own text, as
    // older readers expect; <normaloff> is the one that names it alone.
    for (const xml::Element& child : value.children)
      if (child.name == "normaloff") return std::string(Trimmed(child.text));
    const std::string_view own = Trimmed(value.text);
    if (own.empty()) Fail(value, "<iconset> names no picture");
    return std::string(own);
  }
  // A label's picture as Designer writes it: the path alone.
  if (kind == "pixmap") {
    const std::string_view path = Trimmed(value.text);
    if (path.empty()) Fail(value, "<pixmap> names no picture");
    return std::string(path);
  }
  Fail(value, "a value of kind <" + kind + ">, which this program's forms do not use");
}

void ReadProperty(const xml::Element& property, Properties& properties) {
  const std::string& name = RequiredAttribute(property, "name");
  if (property.children.size() != 1)
    Fail(property, "property " + name + " must hold exactly one value");
  if (!properties.emplace(name, ReadValue(property.children.front())).second)
    Fail(property, "property " + name + " is given twice");
}

Action ReadAction(const xml::Element& element) {
  Action action{RequiredAttribute(element, "name"), {}};
  for (const xml::Element& child : element.children)
    if (child.name == "property") ReadProperty(child, action.properties);
  return action;
}

Widget ReadWidget(const xml::Element& element, std::vector<Action>& actions);

Layout ReadLayout(const xml::Element& element, std::vector<Action>& actions) {
  // Designer names every layout, but a hand-written one needs no name: no
  // face looks a layout up.
  const std::string* name = element.Attribute("name");
  Layout layout{RequiredAttribute(element, "class"), name ? *name : std::string(), {}, {}};
  for (const xml::Element& child : element.children) {
    if (child.name == "property") {
      ReadProperty(child, layout.properties);
    } else if (child.name == "item") {
      for (const xml::Element& content : child.children) {
        if (content.name == "widget") layout.items.push_back(ReadWidget(content, actions));
        // A layout inside a layout would be dropped by the faces, which
        // place widgets only: refused rather than lost.
        if (content.name == "layout") Fail(content, "a layout inside a layout is not supported");
      }
    }
  }
  return layout;
}

Widget ReadWidget(const xml::Element& element, std::vector<Action>& actions) {
  Widget widget;
  widget.className = RequiredAttribute(element, "class");
  widget.name = RequiredAttribute(element, "name");
  for (const xml::Element& child : element.children) {
    if (child.name == "property") {
      ReadProperty(child, widget.properties);
    } else if (child.name == "widget") {
      widget.children.push_back(ReadWidget(child, actions));
    } else if (child.name == "layout") {
      widget.layouts.push_back(ReadLayout(child, actions));
    } else if (child.name == "addaction") {
      widget.addedActions.push_back(RequiredAttribute(child, "name"));
    } else if (child.name == "action") {
      actions.push_back(ReadAction(child));
    } else if (child.name == "actiongroup") {
      for (const xml::Element& member : child.children)
        if (member.name == "action") actions.push_back(ReadAction(member));
    }
  }
  return widget;
}

Connection ReadConnection(const xml::Element& element) {
  auto text = [&](std::string_view name) {
    return std::string(Trimmed(RequiredChild(element, name).text));
  };
  return {text("sender"), text("signal"), text("receiver"), text("slot")};
}

}  // namespace

FormDescription Read(std::string_view text) {
  xml::Element ui;
  try {
    ui = xml::Parse(text);
  } catch (const xml::SyntaxError& error) {
    throw ReadError(error.what());
  }
  if (ui.name != "ui") Fail(ui, "the root element is <" + ui.name + ">, not <ui>");
  FormDescription form;
  bool haveClass = false, haveWidget = false;
  for (const xml::Element& child : ui.children) {
    if (child.name == "class") {
      form.className = Trimmed(child.text);
      haveClass = true;
    } else if (child.name == "widget") {
      if (haveWidget) Fail(child, "a second top-level <widget>");
      form.root = ReadWidget(child, form.actions);
      haveWidget = true;
    } else if (child.name == "tabstops") {
      for (const xml::Element& stop : child.children)
        if (stop.name == "tabstop") form.tabStops.emplace_back(Trimmed(stop.text));
    } else if (child.name == "connections") {
      for (const xml::Element& connection : child.children)
        if (connection.name == "connection") form.connections.push_back(ReadConnection(connection));
    }
  }
  if (!haveClass || form.className.empty()) Fail(ui, "<ui> names no <class>");
  if (!haveWidget) Fail(ui, "<ui> has no <widget>");
  return form;
}

const Value* Find(const Properties& properties, const std::string& name) {
  const auto found = properties.find(name);
  return found == properties.end() ? nullptr : &found->second;
}

const Widget* FindWidget(const Widget& root, const std::string& name) {
  if (root.name == name) return &root;
  for (const Widget& child : root.children)
    if (const Widget* found = FindWidget(child, name)) return found;
  for (const Layout& layout : root.layouts)
    for (const Widget& item : layout.items)
      if (const Widget* found = FindWidget(item, name)) return found;
  return nullptr;
}

}  // namespace form_description
