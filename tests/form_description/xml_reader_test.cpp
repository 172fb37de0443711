/*
 * Holds xml::Parse to what it must refuse and what it must hand back. Two tables drive most of it,
 * one of malformed texts with the error each must raise, the other of good texts with the root's
 * decoded text, and the loops over them label a failure with the case's name. Two more tests probe
 * the limits on nesting and input size from both sides, and the last walks a small tree to check
 * names, lines, attributes and child order. The cases share no state, so their order within a
 * table does not matter.
 */
#include "toolkit/xml_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "expect_error.h"

namespace {

// The message is matched as a part, so a case may give just the words that matter and leave out
// the line, as the doctype case does.
struct MalformedCase {
  const char* what;
  std::string text;
  std::string message;  // a part of the error's message, with its line
};

TEST(XmlReader, RefusesMalformedTextNamingTheLine) {
  const MalformedCase kCases[] = {
      {"empty", "", "line 1: no root element"},
      {"only a comment", "<!-- x -->\n", "line 2: no root element"},
      {"mismatched tag", "<a>\n<b>\n</a>", "line 3: </a> closes <b> opened on line 2"},
      {"unclosed element", "<a>\n<b></b>\n", "line 1: <a> opened here is never closed"},
      {"unclosed start tag", "<a\nx='1'", "line 1: the start tag <a is never closed"},
      {"unclosed comment", "<a>\n<!-- x\n</a>", "line 2: a comment opened here is never closed"},
      {"double dash in comment", "<a><!-- x -- y --></a>", "line 1: '--' inside a comment"},
      {"unclosed CDATA", "<a>\n\n<![CDATA[x</a>", "line 3: a CDATA section opened here"},
      {"unclosed attribute", "<a x=\"1>\n\n", "line 1: the value of attribute x is never"},
      {"unquoted attribute", "<a x=1/>", "line 1: the value of attribute x is not in quotes"},
      {"duplicate attribute", "<a x='1' x='2'/>", "line 1: attribute x given twice"},
      {"attributes run together", "<a x='1'y='2'/>", "line 1: expected whitespace"},
      {"'<' in attribute", "<a x='<'/>", "line 1: '<' in the value of attribute x"},
      {"unknown entity", "<a>\n&nbsp;</a>", "line 2: unknown entity &nbsp;"},
      {"bare ampersand", "<a>fish & chips</a>", "line 1: '&' that does not start a reference"},
      {"surrogate reference", "<a>&#xD800;</a>", "line 1: &#xD800; is not a character"},
      {"reference past U+10FFFF", "<a>&#x110000;</a>", "&#x110000; is not a character"},
      {"huge reference", "<a>&#9999999999;</a>", "&#9999999999; is not a character"},
      {"NUL reference", "<a>&#0;</a>", "&#0; is not a character"},
      {"malformed reference", "<a>&#x1G;</a>", "line 1: a malformed character reference"},
      {"capital X in a reference", "<a>&#X41;</a>", "line 1: a malformed character reference"},
      {"empty reference", "<a>&#;</a>", "line 1: an empty character reference"},
      {"text after root", "<a/>\nb", "line 2: text after the root element"},
      {"second root", "<a/><b/>", "line 1: a second root element after </a>"},
      {"text before root", "x<a/>", "line 1: text before the root element"},
      {"doctype", "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", "document type declarations"},
      {"late declaration", "<a><?xml version='1.0'?></a>", "the XML declaration may only open"},
      {"other encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
       "encoding ISO-8859-1 is not UTF-8"},
      {"declaration without version", "<?xml encoding='UTF-8'?><a/>", "must begin with version"},
      {"end of CDATA in text", "<a>]]></a>", "']]>' outside a CDATA section"},
      {"invalid UTF-8", "<a>\n\xC3\x28</a>", "line 2: the text is not valid UTF-8"},
      {"control character", "<a>\x01</a>", "line 1: a character XML does not allow"},
      {"CR line ends counted", "<a>\r\n\r<b>\r\n</a>", "line 4: </a> closes <b> opened on line 3"},
      {"no name", "< a/>", "line 1: expected an element name"},
      {"stray markup", "<a><!ELEMENT a ANY></a>", "neither a comment nor CDATA"},
      {"version without a minor number", "<?xml version=\"1.\"?><a/>", "version 1. is not 1.x"},
      {"version 2", "<?xml version=\"2.0\"?><a/>", "version 2.0 is not 1.x"},
      {"a part given twice", "<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"UTF-8\"?><a/>",
       "gives encoding twice or out of order"},
      {"parts out of order", "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><a/>",
       "gives encoding twice or out of order"},
      {"standalone neither yes nor no", "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>",
       "standalone maybe is neither yes nor no"},
      {"UTF-16 with its byte order mark", std::string("\xFF\xFE<\0a\0/\0>\0", 8),
       "line 1: the text is UTF-16 (or another wide encoding); only UTF-8 is read"},
      {"UTF-16 without one", std::string("<\0a\0/\0>\0", 6), "only UTF-8 is read"},
      // Echoed text never carries a line end or a mark that reorders the line.
      {"a line end in an unknown encoding", "<?xml version=\"1.0\" encoding=\"a&#10;b\"?><a/>",
       "encoding a\\nb is not UTF-8"},
      {"a reordering mark in a tag", "<a\xE2\x80\xAE></b>",
       "</b> closes <a\\u202e> opened on line 1"},
      {"a long name cut", "<" + std::string(1000, 'n') + "></b>",
       "closes <" + std::string(40, 'n') + "...>"},
  };
  for (const auto& c : kCases) {
    // The parse sits in a lambda so that the helper makes the call; written as a plain argument,
    // it would throw before the helper was entered.
    ExpectErrorSaying<xml::SyntaxError>(
        c.what, [&] { xml::Parse(c.text); }, c.message);
  }
}

// The root counts as a level: nested(2) is <a><a></a></a>, two levels deep. So kMaxDepth elements
// inside one another are the deepest text accepted.
TEST(XmlReader, RefusesNestingPastTheLimit) {
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
  };
  EXPECT_NO_THROW(xml::Parse(nested(xml::kMaxDepth)));
  // The text is as well formed as the one before, so only its depth can be the reason for the
  // refusal.
  EXPECT_THROW(xml::Parse(nested(xml::kMaxDepth + 1)), xml::SyntaxError);
}

TEST(XmlReader, RefusesTextLargerThanTheLimit) {
  // Three bytes of start tag and four of end tag around kMaxInputBytes spaces make a text seven
  // bytes over the limit.
  std::string text = "<a>" + std::string(xml::kMaxInputBytes, ' ') + "</a>";
  EXPECT_THROW(xml::Parse(text), xml::SyntaxError);
  // Cuts eleven bytes, the end tag and seven spaces; with the end tag put back, the size is
  // kMaxInputBytes - 4 + 4, exactly the limit, which is still accepted.
  text.resize(xml::kMaxInputBytes - 4);
  text += "</a>";
  EXPECT_NO_THROW(xml::Parse(text));
}

struct TextCase {
  const char* what;
  std::string text;
  std::string want;  // the root's text
};

TEST(XmlReader, DecodesCharacterData) {
  // Non-ASCII results are written as UTF-8 bytes, so &#233; must come back as the two bytes C3 A9.
  // The literal before A is split because a hex escape takes in every hex digit that follows it,
  // and \x80A would be read as one escape.
  const TextCase kCases[] = {
      {"named entities", "<a>&lt;&gt;&amp;&apos;&quot;</a>", "<>&'\""},
      {"decimal reference", "<a>&#65;&#233;</a>", "A\xC3\xA9"},
      {"leading zeros", "<a>&#0000000065;&#x00000000041;</a>", "AA"},
      {"hex reference, four bytes", "<a>&#x1F600;&#x41;</a>",
       "\xF0\x9F\x98\x80"
       "A"},
      {"CDATA kept as written", "<a><![CDATA[<b>&amp;]]></a>", "<b>&amp;"},
      {"comments and instructions dropped", "<a>x<!-- y -->z<?pi data?></a>", "xz"},
      {"text around children joined", "<a>x<b>y</b>z</a>", "xz"},
      {"CR LF read as LF", "<a>x\r\ny\rz</a>", "x\ny\nz"},
      {"UTF-8 kept", "<a>\xC3\xA9\xE2\x82\xAC</a>", "\xC3\xA9\xE2\x82\xAC"},
      {"declaration, byte order mark, comments around",
       "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone='yes'?>\n<!--c-->"
       "<a>x</a><!--d-->\n",
       "x"},
  };
  for (const auto& c : kCases) {
    // A refusal is caught here so that it is reported under the case's name and the cases after it
    // still run.
    try {
      EXPECT_EQ(xml::Parse(c.text).text, c.want) << c.what;
    } catch (const xml::SyntaxError& error) {
      ADD_FAILURE() << c.what << ": " << error.what();
    }
  }
}

TEST(XmlReader, ReadsAttributesAndChildrenInOrder) {
  // The tree is kept in a variable because one and two below are references into it. Both quote
  // styles, spaces around the equals sign, a tab between attributes and a line end inside a tag
  // all have to be accepted.
  const xml::Element root = xml::Parse(
      "<root>\n"
      "  <item name=\"one\" title='it&apos;s &#x26; \"quoted\"'/>\n"
      "  <item\n name = 'two'\tspaced=\"a\nb\tc&#10;d\" ></item>\n"
      "</root>");
  // ASSERT rather than EXPECT: with fewer children, the indexing below would be undefined
  // behaviour.
  ASSERT_EQ(root.children.size(), 2u);
  const xml::Element& one = root.children[0];
  EXPECT_EQ(one.name, "item");
  EXPECT_EQ(one.line, 2);
  // The lookup gives a pointer, null for a name the element does not carry, so it is checked
  // before it is dereferenced.
  ASSERT_NE(one.Attribute("title"), nullptr);
  EXPECT_EQ(*one.Attribute("title"), "it's & \"quoted\"");
  EXPECT_EQ(one.Attribute("missing"), nullptr);
  const xml::Element& two = root.children[1];
  EXPECT_EQ(two.line, 3);
  ASSERT_EQ(two.attributes.size(), 2u);
  EXPECT_EQ(two.attributes[0].first, "name");
  EXPECT_EQ(two.attributes[0].second, "two");
  // Written line ends and tabs are spaces in a value; a referenced one stays.
  EXPECT_EQ(two.attributes[1].second, "a b c\nd");
}

}  // namespace
