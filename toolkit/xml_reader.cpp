/*
 * Reads a whole XML text into a tree of elements, or throws a SyntaxError at the first fault,
 * without a partial result. Parse checks encoding and size, Normalized unifies line ends and
 * checks the characters, and a Parser then walks the result once from front to back. Its methods
 * share one cursor and one line number, so each must leave both just past what it has read.
 * Nesting comes from ParseElement and Content calling each other.
 */
#include "toolkit/xml_reader.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>

#include "platform/quoted.h"
#include "platform/utf8.h"

namespace xml {

// Returns null when the name is absent. The pointer leads into this element's own list, so it
// lasts only as long as that list is left unchanged.
const std::string* Element::Attribute(std::string_view attributeName) const {
  for (const auto& [key, value] : attributes)
    if (key == attributeName) return &value;
  return nullptr;
}

namespace {

[[noreturn]] void Fail(int line, const std::string& what) {
  throw SyntaxError("line " + std::to_string(line) + ": " + what);
}

// A name or a piece of text as it goes into a message: a hostile input's
// could be long, or hold characters that would break the message's line.
std::string EscapedForMessage(std::string_view name) {
  return platform::Escaped(name, platform::kNameShown);
}

// The characters XML lets a document hold, whether written or referenced.
bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// A carriage return is not listed because Normalized has turned every one into a line feed before
// the parser runs.
bool IsWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// Non-ASCII bytes are accepted in names as a whole: the text is valid UTF-8
// already, and no form description needs the finer rule.
bool IsNameStart(char c) {
  // The cast matters where char is signed: a byte of 0x80 or more would otherwise compare as
  // negative and be refused.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool IsNameChar(char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Line ends become "\n", as XML asks, so that one rule counts lines; then
// each line must be UTF-8 holding only characters XML allows. A multi-byte
// sequence never contains "\n", so a line at a time finds the first bad one.
std::string Normalized(std::string_view text) {
  std::string out;
  // The input's size is enough: a lone "\r" gives one byte for one and "\r\n" gives one for two.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  int line = 1;
  std::size_t start = 0;
  // The comparison includes the size so that the last line is checked even when it is empty. For
  // "a\n" the lines start at 0 and 2, and the next start, 3, ends the loop.
  while (start <= out.size()) {
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    const std::string_view part = std::string_view(out).substr(start, end - start);
    // Validity is tested before decoding, so that DecodeUtf8 is given only well-formed sequences.
    if (!platform::IsValidUtf8(part)) Fail(line, "the text is not valid UTF-8");
    for (const char32_t c : platform::DecodeUtf8(part))
      if (!IsXmlChar(c)) Fail(line, "a character XML does not allow (a control character?)");
    start = end + 1;
    ++line;
  }
  return out;
}

// A recursive descent over normalized text. It holds a view, so the string behind it must outlive
// the parser, and it serves one call of Document, since nothing sets the cursor back to the start.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Element Document() {
    // The character after "<?xml" decides: "<?xml-stylesheet" is an ordinary processing
    // instruction, which is left for Misc to read.
    if (StartsWith("<?xml") && pos_ + 5 < text_.size() &&
        (IsWhitespace(text_[pos_ + 5]) || text_[pos_ + 5] == '?'))
      Declaration();
    Misc();
    if (AtEnd()) Fail(line_, "no root element");
    if (text_[pos_] != '<') Fail(line_, "text before the root element");
    // The root counts as depth 1, so exactly kMaxDepth levels are accepted.
    Element root = ParseElement(1);
    Misc();
    if (!AtEnd())
      Fail(line_, text_[pos_] == '<'
                      ? "a second root element after </" + EscapedForMessage(root.name) + ">"
                      : "text after the root element");
    return root;
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool StartsWith(std::string_view s) const { return text_.substr(pos_).starts_with(s); }

  void Advance(std::size_t n) {
    // Clamped so that the cursor stops at the end of the text; beyond it, the substr in StartsWith
    // would throw std::out_of_range instead of a SyntaxError.
    n = std::min(n, text_.size() - pos_);
    // Line feeds are counted over the whole stretch skipped, so long jumps such as those of Until
    // keep the line number right.
    line_ +=
        static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                    text_.begin() + static_cast<std::ptrdiff_t>(pos_ + n), '\n'));
    pos_ += n;
  }

  bool SkipWhitespace() {
    const std::size_t start = pos_;
    while (!AtEnd() && IsWhitespace(text_[pos_])) Advance(1);
    // Tells whether there was any whitespace, which callers need where XML demands a gap between
    // attributes.
    return pos_ != start;
  }

  void Expect(char c, const char* what) {
    if (AtEnd() || text_[pos_] != c) Fail(line_, std::string("expected '") + c + "' " + what);
    Advance(1);
  }

  std::string Name(const char* what) {
    if (AtEnd() || !IsNameStart(text_[pos_])) Fail(line_, std::string("expected ") + what);
    // The cursor may move here without Advance because no name character is a line feed, so the
    // line number cannot change.
    const std::size_t start = pos_;
    while (!AtEnd() && IsNameChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // Up to and past `end`; fails naming the construct opened on `line`.
  std::string_view Until(std::string_view end, int line, const char* construct) {
    const std::size_t found = text_.find(end, pos_);
    if (found == std::string_view::npos)
      Fail(line, std::string(construct) + " opened here is never closed");
    // A view into the text, without the closing mark; Content copies it into the element, the
    // other callers drop it.
    const std::string_view body = text_.substr(pos_, found - pos_);
    Advance(found - pos_ + end.size());
    return body;
  }

  // Whitespace, comments and processing instructions, as may stand around
  // the root element.
  void Misc() {
    for (;;) {
      SkipWhitespace();
      if (StartsWith("<!--")) {
        Comment();
      } else if (StartsWith("<?")) {
        ProcessingInstruction();
      } else if (StartsWith("<!DOCTYPE")) {
        // With no declarations accepted, the five entities that Reference knows are the only named
        // ones a document can use.
        Fail(line_, "document type declarations are not accepted");
      } else {
        return;
      }
    }
  }

  void Comment() {
    const int line = line_;
    // The whole opening is passed first, so that its own dashes cannot count as the closing ones:
    // "<!-->" is not a complete comment.
    Advance(4);
    // The search is for "--", not "-->", because XML forbids two dashes inside a comment. In "<!--
    // a -- b -->" it stops after the "a", finds a space where '>' must stand, and fails.
    Until("--", line, "a comment");
    if (AtEnd() || text_[pos_] != '>') Fail(line_, "'--' inside a comment");
    Advance(1);
  }

  void ProcessingInstruction() {
    const int line = line_;
    Advance(2);
    const std::string target = Name("a processing instruction's name after '<?'");
    // Lowered so that "XML" or "Xml" is refused as well. A declaration at the very start does not
    // get here, as Document has already read it.
    std::string lower = target;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    if (lower == "xml") Fail(line, "the XML declaration may only open the text");
    Until("?>", line, "a processing instruction");
  }

  void Declaration() {
    const int line = line_;
    Advance(5);
    std::vector<std::pair<std::string, std::string>> pseudo;
    for (;;) {
      const bool spaced = SkipWhitespace();
      // The closing mark is looked for before the whitespace rule is applied, since "?>" may
      // follow the last value directly.
      if (StartsWith("?>")) break;
      if (AtEnd()) Fail(line, "the XML declaration opened here is never closed");
      if (!spaced) Fail(line_, "expected whitespace between the XML declaration's parts");
      pseudo.push_back(AttributeAt());
    }
    Advance(2);
    // version, then optionally encoding, then optionally standalone: each
    // once and in that order, as XML writes them.
    constexpr std::string_view kOrder[] = {"version", "encoding", "standalone"};
    // The first position in kOrder still open to the next part. After version it is 1; a
    // standalone then skips encoding, matches at 2 and leaves 3. A second version would search
    // from there, find nothing, and be reported as repeated or out of order.
    std::size_t next = 0;
    for (const auto& [key, value] : pseudo) {
      std::size_t at = next;
      while (at < std::size(kOrder) && kOrder[at] != key) ++at;
      if (at == std::size(kOrder)) {
        const bool known = key == "version" || key == "encoding" || key == "standalone";
        Fail(line, known ? "the XML declaration gives " + EscapedForMessage(key) +
                               " twice or out of order"
                         : "the XML declaration has an unknown part " + EscapedForMessage(key));
      }
      next = at + 1;
      if (key == "version" && !IsVersionOne(value))
        Fail(line, "the XML declaration's version " + EscapedForMessage(value) + " is not 1.x");
      if (key == "standalone" && value != "yes" && value != "no")
        Fail(line, "standalone " + EscapedForMessage(value) + " is neither yes nor no");
      if (key == "encoding") {
        std::string lower = value;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        if (lower != "utf-8") Fail(line, "encoding " + EscapedForMessage(value) + " is not UTF-8");
      }
    }
    // The loop above lets parts be skipped, so a declaration holding only an encoding passes it
    // and is refused here.
    if (pseudo.empty() || pseudo[0].first != "version")
      Fail(line, "the XML declaration must begin with version=\"1.x\"");
  }

  // "1." followed by one or more digits.
  static bool IsVersionOne(std::string_view value) {
    // The size test is needed because all_of is true for an empty range, which would let "1."
    // through.
    if (!value.starts_with("1.") || value.size() == 2) return false;
    return std::all_of(value.begin() + 2, value.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

  // Reads one name="value" pair for both Declaration and ParseElement, with references in the
  // value resolved. Repeated names are left to the callers to refuse.
  std::pair<std::string, std::string> AttributeAt() {
    std::string name = Name("an attribute name");
    SkipWhitespace();
    Expect('=', "after attribute " + EscapedForMessage(name));
    SkipWhitespace();
    // Kept because a value can run over several lines: if it is never closed, the message names
    // the line where it opened.
    const int line = line_;
    if (AtEnd() || (text_[pos_] != '"' && text_[pos_] != '\''))
      Fail(line_, "the value of attribute " + EscapedForMessage(name) + " is not in quotes");
    const char quote = text_[pos_];
    Advance(1);
    std::string value;
    for (;;) {
      if (AtEnd())
        Fail(line, "the value of attribute " + EscapedForMessage(name) + " is never closed");
      const char c = text_[pos_];
      // Only a written quote ends the value. One that comes from &quot; or &#34; is appended by
      // Reference and does not pass this test.
      if (c == quote) break;
      if (c == '<') Fail(line_, "'<' in the value of attribute " + EscapedForMessage(name));
      if (c == '&') {
        Reference(value);
      } else {
        // Written line ends and tabs read as spaces; referenced ones stay.
        value += c == '\n' || c == '\t' ? ' ' : c;
        Advance(1);
      }
    }
    Advance(1);
    return {std::move(name), std::move(value)};
  }

  // Expect's message for '=': built on the fly, so it takes a string.
  void Expect(char c, const std::string& what) { Expect(c, what.c_str()); }

  // Appends the character that the reference at the cursor stands for to `out` and moves past its
  // ';'. Attribute values and element text both use it.
  void Reference(std::string& out) {
    const int line = line_;
    if (StartsWith("&#")) {
      // A character reference may carry any number of leading zeros, so its
      // digits are read one by one rather than looked for within a bound.
      const bool hex = pos_ + 2 < text_.size() && text_[pos_ + 2] == 'x';
      // The first digit comes after "&#x" or "&#", three or two characters on. The cursor itself
      // stays at the '&' so that messages can quote the reference.
      std::size_t end = pos_ + (hex ? 3 : 2);
      // For "&#x41;" this goes 4, then 4 * 16 + 1 = 65, the letter A. The cap of 0x110000 keeps
      // the largest product and digit at 17825807, well within 32 bits, and a capped value then
      // fails IsXmlChar.
      uint32_t value = 0;
      std::size_t digits = 0;
      for (; end < text_.size() && text_[end] != ';'; ++end, ++digits) {
        const char d = text_[end];
        uint32_t digit = 0;
        if (d >= '0' && d <= '9') {
          digit = static_cast<uint32_t>(d - '0');
        } else if (hex && d >= 'a' && d <= 'f') {
          digit = static_cast<uint32_t>(d - 'a' + 10);
        } else if (hex && d >= 'A' && d <= 'F') {
          digit = static_cast<uint32_t>(d - 'A' + 10);
        } else {
          Fail(line, "a malformed character reference " +
                         EscapedForMessage(text_.substr(pos_, end - pos_ + 1)));
        }
        // Past U+10FFFF no further digit can bring it back.
        value = std::min<uint32_t>(value * (hex ? 16 : 10) + digit, 0x110000);
      }
      if (end >= text_.size())
        Fail(line, "'&' that does not start a reference ending in ';' (write &amp;)");
      const std::string written = EscapedForMessage(text_.substr(pos_, end - pos_ + 1));
      if (digits == 0) Fail(line, "an empty character reference " + written);
      // The same test as for written characters, so "&#0;" or a surrogate cannot enter by
      // reference after Normalized has checked the text.
      if (!IsXmlChar(value)) Fail(line, written + " is not a character XML allows");
      platform::AppendUtf8(out, value);
      Advance(end - pos_ + 1);
      return;
    }
    const std::size_t semicolon = text_.find(';', pos_);
    // Longest entity name: "quot" or "apos"; an unknown one is refused anyway.
    constexpr std::size_t kLongest = 12;
    // The distance counts the '&' too, so "&quot;" gives 5. A ';' much further on belongs to other
    // text, and the message then speaks of a bare '&' instead of an unknown entity.
    if (semicolon == std::string_view::npos || semicolon - pos_ > kLongest)
      Fail(line, "'&' that does not start a reference ending in ';' (write &amp;)");
    const std::string_view body = text_.substr(pos_ + 1, semicolon - pos_ - 1);
    const std::string written = EscapedForMessage(text_.substr(pos_, semicolon - pos_ + 1));
    if (body.empty()) {
      Fail(line, "an empty reference " + written);
    } else if (body == "lt") {
      out += '<';
    } else if (body == "gt") {
      out += '>';
    } else if (body == "amp") {
      // What is appended is not read again: "&amp;lt;" gives the four characters "&lt;", not a
      // '<'.
      out += '&';
    } else if (body == "apos") {
      out += '\'';
    } else if (body == "quot") {
      out += '"';
    } else {
      Fail(line, "unknown entity " + written);
    }
    Advance(semicolon - pos_ + 1);
  }

  // Called with the cursor on '<'; returns with it past "/>" or the matching end tag. The depth is
  // checked before anything else because each level of nesting takes stack for this method and
  // Content.
  Element ParseElement(int depth) {
    if (depth > kMaxDepth)
      Fail(line_, "elements nested more than " + std::to_string(kMaxDepth) + " deep");
    Element element;
    element.line = line_;
    Advance(1);  // '<'
    element.name = Name("an element name after '<'");
    // A set, not a look along the list: a hostile tag may hold thousands.
    std::set<std::string, std::less<>> seen;
    for (;;) {
      // Noted before the tag's end is looked for, since "/>" and '>' need no space before them
      // while an attribute does: <a b="1"c="2"> is refused.
      const bool spaced = SkipWhitespace();
      if (AtEnd())
        Fail(element.line,
             "the start tag <" + EscapedForMessage(element.name) + " is never closed");
      if (StartsWith("/>")) {
        Advance(2);
        return element;
      }
      if (text_[pos_] == '>') break;
      if (!spaced)
        Fail(line_, "expected whitespace before an attribute of <" +
                        EscapedForMessage(element.name) + ">");
      auto attribute = AttributeAt();
      // The set keeps its own copy of the name, so the attribute can be moved into the list
      // afterwards.
      if (!seen.insert(attribute.first).second)
        Fail(line_, "attribute " + EscapedForMessage(attribute.first) + " given twice");
      element.attributes.push_back(std::move(attribute));
    }
    Advance(1);
    Content(element, depth);
    return element;
  }

  // Reads up to and past the element's end tag. Text goes into one string and children into a
  // list, so their relative order is not kept: "a<b/>c" gives the text "ac" and one child.
  void Content(Element& element, int depth) {
    for (;;) {
      if (AtEnd())
        Fail(element.line, "<" + EscapedForMessage(element.name) + "> opened here is never closed");
      // The order of the branches matters: the longer openings are tried before the plain "<!",
      // and whatever '<' remains is taken as a child element.
      const char c = text_[pos_];
      if (c == '&') {
        Reference(element.text);
      } else if (c != '<') {
        if (StartsWith("]]>")) Fail(line_, "']]>' outside a CDATA section");
        element.text += c;
        Advance(1);
      } else if (StartsWith("</")) {
        const int line = line_;
        Advance(2);
        const std::string name = Name("an element name after '</'");
        SkipWhitespace();
        Expect('>', "to end the end tag </" + EscapedForMessage(name));
        if (name != element.name)
          Fail(line, "</" + EscapedForMessage(name) + "> closes <" +
                         EscapedForMessage(element.name) + "> opened on line " +
                         std::to_string(element.line));
        return;
      } else if (StartsWith("<!--")) {
        Comment();
      } else if (StartsWith("<![CDATA[")) {
        const int line = line_;
        Advance(9);
        // Added as written, without resolving references: "&lt;" in a CDATA section stays four
        // characters.
        element.text += Until("]]>", line, "a CDATA section");
      } else if (StartsWith("<?")) {
        ProcessingInstruction();
      } else if (StartsWith("<!")) {
        Fail(line_, "markup '<!' that is neither a comment nor CDATA");
      } else {
        element.children.push_back(ParseElement(depth + 1));
      }
    }
  }

  std::string_view text_;
  // A byte offset, from 0 up to the text's size. The line number beside it is one more than the
  // count of line feeds before this offset.
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

Element Parse(std::string_view text) {
  // UTF-16 shows as a byte order mark of its own or as NULs between ASCII.
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
      (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0')))
    throw SyntaxError("line 1: the text is UTF-16 (or another wide encoding); only UTF-8 is read");
  // Checked before Normalized makes its copy, and before the byte order mark is removed, so the
  // mark's three bytes count towards the limit.
  if (text.size() > kMaxInputBytes)
    throw SyntaxError("the text is " + std::to_string(text.size()) + " bytes, more than the " +
                      std::to_string(kMaxInputBytes) + " accepted");
  // The mark is a character XML allows, so if left in place it would be reported as text before
  // the root element.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // Held in a named variable because the parser only views it, and it must last until Document
  // returns.
  const std::string normalized = Normalized(text);
  return Parser(normalized).Document();
}

}  // namespace xml
