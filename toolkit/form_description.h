#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/vocabulary.h"

// The window's form description (Designer's XML) read into plain values,
// from which each face builds the window. Only what the vocabulary
// (toolkit/vocabulary.h) holds is accepted: a class, property, event or
// element outside it is refused, never dropped.
namespace form_description {

struct Rect {
  int32_t x = 0, y = 0, width = 0, height = 0;
};
struct Size {
  int32_t width = 0, height = 0;
};
struct SizePolicy {
  std::string horizontal, vertical;  // "Expanding", "Fixed", ...
};

// <string>, <cstring>, <enum>, <set> give std::string (UTF-8, entities decoded;
// <string/> is ""; as written, untranslated; a choice one the vocabulary
// lists); <bool> gives bool; <number> gives int32_t; <rect>, <size>,
// <sizepolicy> their structs; <iconset> and <pixmap> give the std::string of
// the picture's path (":/window/cycle.svg"). Each property must have the
// shape the vocabulary gives it, and numbers stay within its bounds; a
// <rect>'s or <size>'s within what a window can hold.
using Value = std::variant<std::string, bool, int32_t, Rect, Size, SizePolicy>;
// Keyed by the vocabulary's typed name: after the reader no code names a
// property by its text.
using Properties = std::map<vocabulary::Prop, Value>;

struct Layout;

struct Widget {
  std::string className;  // "QGroupBox", "TSpinEdit", ...
  std::string name;       // "GroupBox1"
  Properties properties;
  std::vector<Widget> children;                    // placed by their own geometry
  std::vector<Layout> layouts;                     // at most one in Designer files
  std::vector<std::string> addedActions;           // <addaction name=...> in order
  int line = 0;                                    // where its <widget> opens
  vocabulary::Kind kind = vocabulary::Kind::Form;  // what its class becomes
};

struct Layout {
  std::string className;  // "QVBoxLayout"
  std::string name;
  Properties properties;  // spacing, leftMargin, ...
  // The widget of each <item>, in order; an item holds exactly one.
  std::vector<Widget> items;
};

struct Action {
  std::string name;
  Properties properties;
};
struct Connection {
  std::string sender, signal, receiver, slot;
  int line = 0;
  vocabulary::Event event = vocabulary::Event::Show;  // what the signal names
};

struct FormDescription {
  std::string className;  // <class>TForm1</class>
  Widget root;
  std::vector<Action> actions;  // every <action>, wherever it stands
  std::vector<std::string> tabStops;
  std::vector<Connection> connections;
};

// The description cannot be read: not well-formed XML, not a <ui>, outside
// the vocabulary, or a value of the wrong shape. The message names the line;
// what it quotes of the text is bounded and escaped.
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

FormDescription Read(std::string_view xml);

// Convenience lookups used by faces.
const Value* Find(const Properties& properties, vocabulary::Prop name);

// nullopt if absent or of another type.
template <class T>
std::optional<T> Get(const Properties& properties, vocabulary::Prop name) {
  const Value* value = Find(properties, name);
  if (value == nullptr) return std::nullopt;
  if (const T* typed = std::get_if<T>(value)) return *typed;
  return std::nullopt;
}

// Depth-first, through layouts; nullptr if no widget has that name.
const Widget* FindWidget(const Widget& root, const std::string& name);

}  // namespace form_description
