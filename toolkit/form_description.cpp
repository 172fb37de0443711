/*
 * Turns the XML text of a form description into a FormDescription, or stops at the first thing it
 * cannot accept by throwing a ReadError. Read has the text parsed into a tree of elements and
 * hands the root widget to Reader, which walks down through child widgets, layouts and actions. On
 * the way Reader records every component name and each mention of another component. A mention may
 * come before the component it names, so menus, references, tab stops and connections are checked
 * only once the walk is over. What a property's value must look like is decided by the
 * vocabulary's entry for that property, not by the tag found in the text.
 */
#include "toolkit/form_description.h"

#include <charconv>
#include <set>

#include "platform/quoted.h"
#include "toolkit/vocabulary.h"
#include "toolkit/xml_reader.h"

namespace form_description {
namespace {

namespace vc = vocabulary;

// How much of a value a message shows.
constexpr std::size_t kValueShown = 20;
using platform::kNameShown;

// Does not return, so callers go on as if the condition they tested holds, and a function may end
// in a call to it without a return statement.
[[noreturn]] void Fail(int line, const std::string& what) {
  throw ReadError("line " + std::to_string(line) + ": " + what);
}
[[noreturn]] void Fail(const xml::Element& where, const std::string& what) {
  Fail(where.line, what);
}

// Outside text as a message shows it.
std::string Shown(std::string_view name) {
  return platform::Quoted(name, kNameShown);
}
// Appended rather than "<" + ...: GCC 12 at -O3 warns of an overlap that
// cannot happen in the concatenation.
std::string Tag(std::string_view name) {
  std::string tag(1, '<');
  tag += platform::Escaped(name, kNameShown);
  tag += '>';
  return tag;
}

// The result is a view into the caller's text and lives only as long as that text. For "  ab\n"
// the first kept position is 2 and the last is 3, so the length is 3 - 2 + 1 = 2. Text that is all
// blanks has no first position and gives an empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Refuses only a missing attribute; one that is present but empty is returned like any other. The
// reference points into the element, so the element must outlive it.
const std::string& RequiredAttribute(const xml::Element& element, std::string_view name) {
  const std::string* value = element.Attribute(name);
  if (value == nullptr)
    Fail(element, Tag(element.name) + " has no " + std::string(name) + " attribute");
  return *value;
}

// An element that holds values or other elements, not text of its own.
void RequireNoText(const xml::Element& element) {
  // Indentation and line breaks between child elements count as text too, hence the trimming
  // before the test.
  if (!Trimmed(element.text).empty())
    Fail(element, Tag(element.name) + " holds text " +
                      platform::Quoted(Trimmed(element.text), kValueShown) + ", which is not read");
}

// An element that holds text only: markup inside would be lost.
void RequireNoChildren(const xml::Element& element) {
  if (!element.children.empty())
    Fail(element.children.front(), Tag(element.children.front().name) + " inside " +
                                       Tag(element.name) + ", which holds text only");
}

// The children named in `names`, each at most once; any other is refused.
std::vector<const xml::Element*> Parts(const xml::Element& element,
                                       std::initializer_list<std::string_view> names,
                                       bool allRequired) {
  // Slot i belongs to the i-th entry of names, whatever order the children stand in, so callers
  // can pick a part by its position in their own list. A slot stays null when the part is absent.
  // The pointers lead into element.children and are valid as long as the element is.
  std::vector<const xml::Element*> found(names.size(), nullptr);
  for (const xml::Element& child : element.children) {
    std::size_t i = 0;
    for (const std::string_view name : names) {
      if (child.name == name) break;
      ++i;
    }
    // The inner loop stops at the matching name; i reaches names.size() only when none matched,
    // and must not be used as an index then.
    if (i == names.size())
      Fail(child, Tag(child.name) + " inside " + Tag(element.name) + " is not read");
    if (found[i] != nullptr) Fail(child, Tag(child.name) + " given twice in " + Tag(element.name));
    found[i] = &child;
  }
  std::size_t i = 0;
  for (const std::string_view name : names) {
    if (allRequired && found[i] == nullptr)
      Fail(element, Tag(element.name) + " has no <" + std::string(name) + ">");
    ++i;
  }
  return found;
}

// Both bounds are inclusive. Without them the whole 32-bit range is accepted.
int32_t Number(const xml::Element& element, int32_t min = INT32_MIN, int32_t max = INT32_MAX) {
  RequireNoChildren(element);
  const std::string_view text = Trimmed(element.text);
  int32_t value = 0;
  // from_chars stops at the first character that is no part of a number, so success alone is not
  // enough: "12px" yields 12 with end at the "p", and is refused because end is not the end of the
  // text. A value such as 3000000000 comes back with an error, as it does not fit.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    Fail(element, Tag(element.name) + " holds \"" + platform::Escaped(text, kValueShown) +
                      "\", not a whole number that fits 32 bits");
  if (value < min || value > max)
    Fail(element, Tag(element.name) + " holds " + std::to_string(value) + ", outside " +
                      std::to_string(min) + " to " + std::to_string(max));
  return value;
}

// A position may be negative, a width or height may not. Since all four parts are required, Parts
// returns no null pointer here and each can be dereferenced without a test.
Rect ReadRect(const xml::Element& value) {
  RequireNoText(value);
  const auto parts = Parts(value, {"x", "y", "width", "height"}, true);
  constexpr int32_t kMax = vc::kMaxExtent;
  return Rect{Number(*parts[0], -kMax, kMax), Number(*parts[1], -kMax, kMax),
              Number(*parts[2], 0, kMax), Number(*parts[3], 0, kMax)};
}

Size ReadSize(const xml::Element& value) {
  RequireNoText(value);
  const auto parts = Parts(value, {"width", "height"}, true);
  return Size{Number(*parts[0], 0, vc::kMaxExtent), Number(*parts[1], 0, vc::kMaxExtent)};
}

SizePolicy ReadSizePolicy(const xml::Element& value) {
  RequireNoText(value);
  // Stretch factors are not honoured: only the default, 0, is accepted.
  for (const xml::Element* stretch : Parts(value, {"horstretch", "verstretch"}, false))
    if (stretch != nullptr) Number(*stretch, 0, 0);
  // The comparison is exact: "Fixed" is found, "fixed" is not.
  static const std::set<std::string, std::less<>> kPolicies = {
      "Fixed", "Minimum", "Maximum", "Preferred", "Expanding", "MinimumExpanding", "Ignored"};
  // Both attributes must be there, unlike the stretch children above, which may be left out.
  SizePolicy policy{RequiredAttribute(value, "hsizetype"), RequiredAttribute(value, "vsizetype")};
  for (const std::string* type : {&policy.horizontal, &policy.vertical})
    if (!kPolicies.contains(*type)) Fail(value, "no size policy is called " + Shown(*type));
  return policy;
}

std::string ReadPicture(const xml::Element& value) {
  std::string_view path;
  if (value.name == "iconset") {
    // Designer also writes the normal picture as the iconset's own text, as
    // older readers expect; <normaloff> is the one that names it alone.
    const auto parts = Parts(value, {"normaloff"}, false);
    // When <normaloff> is present its text alone counts: if it is blank the picture is refused
    // below, even though the iconset may have text of its own.
    if (parts[0] != nullptr) RequireNoChildren(*parts[0]);
    path = Trimmed(parts[0] != nullptr ? parts[0]->text : value.text);
  } else {
    RequireNoChildren(value);
    path = Trimmed(value.text);
  }
  if (path.empty()) Fail(value, Tag(value.name) + " names no picture");
  return std::string(path);
}

// The switch has no default, so that a compiler can warn when a kind is added to the enumeration
// but not here. The return after it serves values that match no enumerator.
std::string_view KindName(vc::ValueKind kind) {
  switch (kind) {
    case vc::ValueKind::Text:
      return "text";
    case vc::ValueKind::Bool:
      return "a <bool>";
    case vc::ValueKind::Number:
      return "a <number>";
    case vc::ValueKind::Rect:
      return "a <rect>";
    case vc::ValueKind::Size:
      return "a <size>";
    case vc::ValueKind::SizePolicy:
      return "a <sizepolicy>";
    case vc::ValueKind::Picture:
      return "a picture";
  }
  return "a value";
}

// "bsSizeable, bsSingle" for a message.
std::string Choices(const vc::Property& property) {
  std::string list;
  for (const std::string_view choice : property.choices) {
    if (!list.empty()) list += ", ";
    list += choice;
  }
  return list;
}

// Chooses the branch by the kind the vocabulary gives the property, then lets expect compare the
// tag with it. A <number> given to a Bool property therefore fails in the Bool branch and is never
// converted.
Value ReadValue(const xml::Element& value, const vc::Property& property) {
  const std::string& kind = value.name;
  // Returns only when the tag matches, so the code after each call can rely on the element having
  // the right form.
  auto expect = [&](bool matches) {
    if (!matches)
      Fail(value, "property " + std::string(vc::PropertyName(property.name)) + " holds " +
                      Tag(kind) + ", not " + std::string(KindName(property.kind)));
  };
  // Tested before the property's kind, so that a tag no property can hold gets a message of its
  // own instead of one about a mismatch.
  static const std::set<std::string, std::less<>> kKnown = {
      "string", "cstring", "enum",       "set",     "number", "bool",
      "rect",   "size",    "sizepolicy", "iconset", "pixmap"};
  if (!kKnown.contains(kind))
    Fail(value, "a value of kind " + Tag(kind) + ", which this program's forms do not use");
  switch (property.kind) {
    case vc::ValueKind::Text:
      // Four tags end up as the same std::string; which of them was written is not kept in the
      // result.
      expect(kind == "string" || kind == "cstring" || kind == "enum" || kind == "set");
      RequireNoChildren(value);
      {
        // Spaces around a caption count; around a name or a word they do
        // not. Texts stay as written: they are translated where they are
        // shown, by the property's own word on it.
        std::string text(kind == "string" ? std::string_view(value.text) : Trimmed(value.text));
        // The check sees the text as it will be stored, so for a <string> blanks at either end
        // take part in it.
        if (!property.Admits(text))
          Fail(value, "property " + std::string(vc::PropertyName(property.name)) + " holds " +
                          platform::Quoted(text, kValueShown) + ", not " +
                          (property.set ? "a list of " : "one of ") + Choices(property));
        return text;
      }
    case vc::ValueKind::Number:
      expect(kind == "number");
      return Number(value, property.min, property.max);
    case vc::ValueKind::Bool: {
      expect(kind == "bool");
      RequireNoChildren(value);
      // Only these two lower-case words pass; "True" or "1" is refused.
      const std::string_view text = Trimmed(value.text);
      if (text == "true") return true;
      if (text == "false") return false;
      Fail(value,
           "<bool> holds \"" + platform::Escaped(text, kValueShown) + "\", not true or false");
    }
    case vc::ValueKind::Rect:
      expect(kind == "rect");
      return ReadRect(value);
    case vc::ValueKind::Size:
      expect(kind == "size");
      return ReadSize(value);
    case vc::ValueKind::SizePolicy:
      expect(kind == "sizepolicy");
      return ReadSizePolicy(value);
    case vc::ValueKind::Picture:
      expect(kind == "iconset" || kind == "pixmap");
      return ReadPicture(value);
  }
  // Every case above returns or fails, so this is reached only by a kind that matches none of
  // them. Fail does not return, which is why no value is needed here.
  Fail(value, "a value of kind " + Tag(kind) + ", which this program's forms do not use");
}

// What the whole description names, for the checks that need all of it.
struct Reader {
  // A component's class, for checking what it may be used for, and the line of its first
  // appearance, for the message about a second one.
  struct Named {
    const vc::Class* type;
    int line;
  };
  // Widgets and actions share this one set of names, so an action cannot be called the same as a
  // widget. Layouts are not entered, and nothing can refer to one by name.
  std::map<std::string, Named> names;
  // Properties that name another component: checked once all are known.
  struct Reference {
    // The name that must exist, the line of the property that gives it, and the words that
    // describe that property in a message.
    std::string name;
    int line;
    std::string what;
  };
  std::vector<Reference> references;
  // Gathered here during the walk, as ReadWidget returns only widgets; Read moves them into the
  // result.
  std::vector<Action> actions;
  // Each <addaction> by the entry it adds, with its line.
  std::map<std::string, int> added;

  // Must be called for each component before the checks that follow the walk, which look only in
  // names. emplace leaves an existing entry alone, so after a clash the map still holds the first
  // component and its line.
  void Name(const std::string& name, const vc::Class& type, const xml::Element& where) {
    if (name.empty()) Fail(where, Tag(where.name) + " has an empty name");
    if (!names.emplace(name, Named{&type, where.line}).second)
      Fail(where, "a second component named " + Shown(name) + " (the first is on line " +
                      std::to_string(names.at(name).line) + ")");
  }

  // The class decides which properties are allowed; owner is used only in messages.
  void ReadProperty(const xml::Element& element, const vc::Class& type, const std::string& owner,
                    Properties& properties) {
    const std::string& name = RequiredAttribute(element, "name");
    RequireNoText(element);
    const vc::Property* property = type.FindProperty(name);
    if (property == nullptr)
      Fail(element, std::string(type.name) + " " + Shown(owner) + " has no property " +
                        Shown(name) + " this program's forms honour");
    if (element.children.size() != 1)
      Fail(element, "property " + name + " must hold exactly one value");
    Value value = ReadValue(element.children.front(), *property);
    // These two properties hold another component's name, which may not have been read yet, so it
    // is noted for Read to check at the end. The copy has to be taken before value is moved into
    // the map below. std::get relies on the vocabulary giving both properties a kind that is read
    // as a string.
    if (property->name == vc::Prop::Buddy || property->name == vc::Prop::AccessibleDescriptionFor)
      references.push_back(
          {std::get<std::string>(value), element.line, "property " + name + " of " + Shown(owner)});
    // emplace does not overwrite, so a repeated property is noticed instead of the last one
    // winning.
    if (!properties.emplace(property->name, std::move(value)).second)
      Fail(element, "property " + name + " is given twice");
  }

  void ReadAction(const xml::Element& element) {
    const vc::Class& type = vc::ClassOf(vc::Kind::MenuItem);
    Action action{RequiredAttribute(element, "name"), {}};
    // Entered as a MenuItem, which is the class CheckMenus looks for behind the entries of a
    // drop-down.
    Name(action.name, type, element);
    RequireNoText(element);
    for (const xml::Element& child : element.children) {
      if (child.name != "property") Fail(child, Tag(child.name) + " inside <action> is not read");
      ReadProperty(child, type, action.name, action.properties);
    }
    actions.push_back(std::move(action));
  }

  // owner is the class of the widget that has the layout. The items are checked against it and not
  // against the layout, because a layout only arranges them: a widget is allowed here exactly when
  // the owner could hold it directly.
  Layout ReadLayout(const xml::Element& element, const vc::Class& owner) {
    const std::string& className = RequiredAttribute(element, "class");
    const vc::Class* type = vc::FindClass(className);
    if (type == nullptr || type->kind != vc::Kind::BoxLayout)
      Fail(element, "a layout of class " + Shown(className) +
                        ", which this program's forms do not use (only QVBoxLayout)");
    // Designer names every layout, but a hand-written one needs no name: no
    // face looks a layout up.
    const std::string* name = element.Attribute("name");
    Layout layout{className, name ? *name : std::string(), {}, {}};
    RequireNoText(element);
    for (const xml::Element& child : element.children) {
      if (child.name == "property") {
        ReadProperty(child, *type, layout.name, layout.properties);
      } else if (child.name == "item") {
        RequireNoText(child);
        if (child.children.size() != 1 || child.children.front().name != "widget")
          Fail(child, "an <item> of a layout must hold exactly one <widget>");
        // Calls back into ReadWidget, so an item may have children and a layout of its own, to any
        // depth.
        layout.items.push_back(ReadWidget(child.children.front(), &owner));
      } else {
        Fail(child, Tag(child.name) + " inside <layout> is not read");
      }
    }
    return layout;
  }

  // `parent` is the class of what holds it; nullptr for the root.
  Widget ReadWidget(const xml::Element& element, const vc::Class* parent) {
    Widget widget;
    widget.className = RequiredAttribute(element, "class");
    widget.name = RequiredAttribute(element, "name");
    widget.line = element.line;
    const vc::Class* type = vc::FindClass(widget.className);
    // The vocabulary also lists the box layout and the menu item as classes, but they are written
    // as <layout> and <action>; as a <widget> they are refused along with unknown classes.
    if (type == nullptr || type->kind == vc::Kind::BoxLayout || type->kind == vc::Kind::MenuItem)
      Fail(element, "widget " + Shown(widget.name) + " is of class " + Shown(widget.className) +
                        ", which this program's forms do not use");
    widget.kind = type->kind;
    // The root has no parent to ask, so it must be a Form itself. Any other widget needs a parent
    // whose class holds its kind.
    if (parent == nullptr ? type->kind != vc::Kind::Form : !parent->Holds(type->kind))
      Fail(element, "a " + widget.className + " (" + Shown(widget.name) + ") cannot stand " +
                        (parent == nullptr ? std::string("as the form itself")
                                           : "in a " + std::string(parent->name)));
    // Done before the children are read, so when a child repeats its parent's name the error is
    // reported at the child.
    Name(widget.name, *type, element);
    RequireNoText(element);
    // Holds the class names of the direct children, and is filled only for the form itself: for
    // other widgets the test on the kind below ends before the insert, so they may have several
    // children of one class.
    std::set<std::string> seenChildKinds;
    for (const xml::Element& child : element.children) {
      if (child.name == "property") {
        ReadProperty(child, *type, widget.name, widget.properties);
      } else if (child.name == "widget") {
        widget.children.push_back(ReadWidget(child, type));
        // A window has one client area and one menu bar.
        if (type->kind == vc::Kind::Form &&
            !seenChildKinds.insert(widget.children.back().className).second)
          Fail(child, "a second " + widget.children.back().className + " in the window");
      } else if (child.name == "layout") {
        if (!type->holdsLayout) Fail(child, "a " + widget.className + " holds no layout");
        if (!widget.layouts.empty()) Fail(child, "a second <layout> in " + Shown(widget.name));
        widget.layouts.push_back(ReadLayout(child, *type));
      } else if (child.name == "addaction") {
        if (type->kind != vc::Kind::MainMenu && type->kind != vc::Kind::Menu)
          Fail(child, "<addaction> outside a menu");
        RequireNoChildren(child);
        // Only noted here, as the action or menu it names may stand further down; CheckMenus looks
        // it up later. The word "separator" names no component and may be repeated, so it is kept
        // out of added.
        const std::string& entry = RequiredAttribute(child, "name");
        // An entry stands in one place: a face would make it twice, or move it.
        if (entry != "separator" && !added.emplace(entry, child.line).second)
          Fail(child, "menu entry " + Shown(entry) + " added a second time (first on line " +
                          std::to_string(added.at(entry)) + ")");
        widget.addedActions.push_back(entry);
      } else if (child.name == "action") {
        if (type->kind != vc::Kind::Form) Fail(child, "<action> outside the window's own widget");
        ReadAction(child);
      } else {
        Fail(child, Tag(child.name) + " inside <widget> is not read");
      }
    }
    return widget;
  }

  // The menus' entries must exist: a drop-down in a menu bar, an action (or
  // a separator) in a drop-down.
  void CheckMenus(const Widget& widget) const {
    // Not null, since ReadWidget has accepted this class name. Only menu bars and drop-downs have
    // addedActions, so for other widgets the loop does nothing and the call just goes on to the
    // children.
    const vc::Class* type = vc::FindClass(widget.className);
    for (const std::string& entry : widget.addedActions) {
      const auto found = names.find(entry);
      const vc::Kind wanted =
          type->kind == vc::Kind::MainMenu ? vc::Kind::Menu : vc::Kind::MenuItem;
      // The word is special in a drop-down only. In a menu bar it is looked up like any other name
      // and must belong to a Menu.
      const bool separator = entry == "separator" && type->kind == vc::Kind::Menu;
      if (!separator && (found == names.end() || found->second.type->kind != wanted))
        Fail(widget.line, "menu " + Shown(widget.name) + " adds " + Shown(entry) +
                              ", which is no " + std::string(vc::ClassOf(wanted).name) +
                              " of this form");
    }
    for (const Widget& child : widget.children) CheckMenus(child);
  }

  // Needs the complete names, so it runs after the walk. It also fills in c.event, which has its
  // default value until then.
  void CheckConnection(Connection& c, const std::string& rootName) const {
    const std::string described =
        Shown(c.sender) + " " + Shown(c.signal) + " -> " + Shown(c.receiver) + " " + Shown(c.slot);
    const auto sender = names.find(c.sender);
    if (sender == names.end())
      Fail(c.line, "connection " + described + ": no component " + Shown(c.sender));
    // The class of the sender decides which signals exist, so the same signal text can be valid
    // for one component and refused for another.
    const std::optional<vc::Event> event = sender->second.type->FindEvent(c.signal);
    if (!event)
      Fail(c.line, "connection " + described + ": a " + std::string(sender->second.type->name) +
                       " raises no event " + Shown(c.signal));
    c.event = *event;
    if (c.receiver != rootName)
      Fail(c.line,
           "connection " + described + ": handlers are the form's own, " + Shown(rootName) + "'s");
    // The length test refuses a bare "()", which has the right ending but no name: "Go()" has 4
    // characters and passes, "()" has 2 and does not. The parentheses stay in c.slot, so whoever
    // looks the handler up by name must allow for them. Whether the form has such a handler is not
    // checked here.
    if (c.slot.size() <= 2 || !c.slot.ends_with("()"))
      Fail(c.line, "connection " + described + ": a handler is written Name()");
  }
};

// Takes over the four texts unchecked except that their elements must be present; CheckConnection
// judges what they say.
Connection ReadConnection(const xml::Element& element) {
  RequireNoText(element);
  // Designer's <hints> only say where it drew the arrow.
  const auto parts = Parts(element, {"sender", "signal", "receiver", "slot", "hints"}, false);
  const char* kNames[] = {"sender", "signal", "receiver", "slot"};
  std::string texts[4];
  for (int i = 0; i < 4; ++i) {
    // <hints> may be missing, so Parts is called without requiring its names, and the four that
    // are needed are tested here. The order of kNames must match the first four names given to
    // Parts, or messages would name the wrong element.
    if (parts[static_cast<std::size_t>(i)] == nullptr)
      Fail(element, "<connection> has no <" + std::string(kNames[i]) + ">");
    const xml::Element& part = *parts[static_cast<std::size_t>(i)];
    RequireNoChildren(part);
    texts[i] = std::string(Trimmed(part.text));
  }
  return {texts[0], texts[1], texts[2], texts[3], element.line};
}

}  // namespace

FormDescription Read(std::string_view text) {
  xml::Element ui;
  try {
    // A syntax error is rethrown as ReadError, so a caller has one type to catch for bad XML and
    // for a bad description alike.
    ui = xml::Parse(text);
  } catch (const xml::SyntaxError& error) {
    throw ReadError(error.what());
  }
  if (ui.name != "ui") Fail(ui, "the root element is " + Tag(ui.name) + ", not <ui>");
  RequireNoText(ui);
  FormDescription form;
  Reader reader;
  bool haveClass = false, haveWidget = false;
  // The sections may stand in any order, since nothing in this loop looks up a name found in
  // another section.
  for (const xml::Element& child : ui.children) {
    if (child.name == "class") {
      if (haveClass) Fail(child, "a second <class>");
      RequireNoChildren(child);
      form.className = Trimmed(child.text);
      haveClass = true;
    } else if (child.name == "widget") {
      if (haveWidget) Fail(child, "a second top-level <widget>");
      // The null parent marks this widget as the root, which is what makes ReadWidget insist on a
      // Form.
      form.root = reader.ReadWidget(child, nullptr);
      haveWidget = true;
    } else if (child.name == "tabstops") {
      RequireNoText(child);
      for (const xml::Element& stop : child.children) {
        if (stop.name != "tabstop") Fail(stop, Tag(stop.name) + " inside <tabstops> is not read");
        RequireNoChildren(stop);
        form.tabStops.emplace_back(Trimmed(stop.text));
      }
    } else if (child.name == "connections") {
      RequireNoText(child);
      for (const xml::Element& connection : child.children) {
        if (connection.name != "connection")
          Fail(connection, Tag(connection.name) + " inside <connections> is not read");
        form.connections.push_back(ReadConnection(connection));
      }
    } else if (child.name == "customwidgets" || child.name == "resources" ||
               child.name == "slots" || child.name == "author" || child.name == "comment") {
      // What Designer keeps for itself: which header a class comes from,
      // where pictures are listed, the form's own signals and slots.
    } else {
      Fail(child, Tag(child.name) + " inside <ui> is not read");
    }
  }
  if (!haveClass || form.className.empty()) Fail(ui, "<ui> names no <class>");
  if (!haveWidget) Fail(ui, "<ui> has no <widget>");
  // Moving the actions out does not disturb the checks below: names has its own copy of each name
  // and points to vocabulary classes, not to the actions.
  form.actions = std::move(reader.actions);
  reader.CheckMenus(form.root);
  for (const auto& reference : reader.references)
    if (!reader.names.contains(reference.name))
      Fail(reference.line,
           reference.what + " names " + Shown(reference.name) + ", no component of this form");
  // Only the text of a tab stop is kept, without its line, so the message gives the line of <ui>.
  for (const std::string& stop : form.tabStops)
    if (!reader.names.contains(stop)) Fail(ui, "tab stop " + Shown(stop) + " names no component");
  // Taken by non-const reference because CheckConnection writes the event into the connection that
  // is returned.
  for (Connection& connection : form.connections)
    reader.CheckConnection(connection, form.root.name);
  return form;
}

// The pointer leads into the map and is valid only while that entry exists.
const Value* Find(const Properties& properties, vc::Prop name) {
  const auto found = properties.find(name);
  return found == properties.end() ? nullptr : &found->second;
}

// Looks at the widget itself, then its children, then the items of its layouts. Names are unique
// in a description that Read returned, so the order does not change what is found there. The
// pointer leads into root's own tree.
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
