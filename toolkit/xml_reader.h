#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small, strict reader for the XML the form description is written in:
// elements, attributes, character data, the predefined and numeric character
// references, comments, processing instructions and CDATA. Document type
// declarations are refused, so no entity of the document's own ever expands.
namespace xml {

struct Element {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // in document order
  // The character data directly inside, pieces between child elements joined.
  std::string text;
  std::vector<Element> children;
  int line = 0;  // where the start tag opens, counting from 1

  // The attribute's value, or nullptr when the element has none by that name.
  const std::string* Attribute(std::string_view attributeName) const;
};

// The text is not well-formed XML; the message says what and on which line.
class SyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bounds that keep a hostile input from costing more than a form ever needs.
inline constexpr std::size_t kMaxInputBytes = std::size_t{1} << 20;
inline constexpr int kMaxDepth = 64;

// The document's root element. The text must be UTF-8 (a byte order mark
// may lead); line ends are read as "\n" whatever the file used.
Element Parse(std::string_view text);

}  // namespace xml
