/*
 * Parses wall XML into a pugixml tree and writes nodes back as indented lines. ParseWallXml skips
 * leading bytes, parses the rest, then checks the finished tree for a second root and for depth;
 * its refusals go through Refuse, which adds the byte offset. AppendWallXml works from an explicit
 * stack: AppendNodeLines handles one entry and pushes further ones, so the order of pushing
 * decides the order of the output. Reading leaves references unexpanded, and the writer relies on
 * that when it copies texts without escaping them.
 */
#include "walls/wall_xml.h"

#include <vector>

#include "base/ascii.h"
#include "walls/wall_error.h"

namespace varnock {
namespace {

// The flags for escapes, line ends and attribute blanks are left out on purpose: with them the
// tree would no longer hold the text as written. The last flag keeps blank text only where it is
// its parent's sole child.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_comments | pugi::parse_declaration |
    pugi::parse_doctype | pugi::parse_pi | pugi::parse_ws_pcdata_single;

bool IsSkippedLeadingByte(unsigned char byte) {
  return byte == 0 || byte == 9 || byte == 10 || byte == 13 || byte == 32 ||
         byte == 0xEF || byte == 0xBB || byte == 0xBF || byte == 0xFE ||
         byte == 0xFF;
}

[[noreturn]] void Refuse(std::string_view source, std::string_view reason,
                         std::size_t offset) {
  throw WallFileError(std::string(source) + ": " + std::string(reason) +
                      " at byte " + std::to_string(offset));
}

// Depth of the deepest element under document, counted without recursion.
std::size_t MaxElementDepth(const pugi::xml_document& document) {
  // While the walk is inside an element, depth counts it and its open ancestors. For a root with
  // two childless children it goes 1, 2, 1, 2, 1, 0, and deepest ends at 2.
  std::size_t depth = 0;
  std::size_t deepest = 0;
  pugi::xml_node node = document.first_child();
  while (node) {
    if (node.type() == pugi::node_element) {
      ++depth;
      if (depth > deepest) deepest = depth;
      if (node.first_child()) {
        node = node.first_child();
        continue;
      }
      // A childless element is left at once, so its level is taken back here rather than in the
      // climb below.
      --depth;
    }
    // Climbs until some ancestor has a next sibling, giving back one level for each element left.
    // Reaching the document means the walk is done.
    while (node && !node.next_sibling()) {
      node = node.parent();
      if (!node || node.type() == pugi::node_document) return deepest;
      --depth;
    }
    node = node.next_sibling();
  }
  return deepest;
}

void AppendAttributes(std::string& out, pugi::xml_node node) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    out += ' ';
    out += attribute.name();
    out += "=\"";
    for (const char* c = attribute.value(); *c != '\0'; ++c) {
      // A value that was written in single quotes may hold a double quote, which would end the
      // attribute early here. An "&" is copied as it is, since escaping it would turn "&amp;" into
      // "&amp;amp;".
      if (*c == '"') {
        out += "&quot;";
      } else if (*c == '<') {
        out += "&lt;";
      } else {
        out += *c;
      }
    }
    out += '"';
  }
}

void AppendStartTag(std::string& out, pugi::xml_node element) {
  out += '<';
  out += element.name();
  AppendAttributes(out, element);
}

bool HasOnlyText(pugi::xml_node element) {
  for (const pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) {
      return false;
    }
  }
  return true;
}

// One entry of the writer's stack: a node still to be written, or, with end_tag set, just the
// closing tag of an element whose children were pushed with it.
struct PendingNode {
  pugi::xml_node node;
  std::size_t indent;
  bool end_tag;
};

void AppendEndTag(std::string& out, pugi::xml_node element) {
  out += "</";
  out += element.name();
  out += '>';
}

// Appends the one-line form of a node that is not an element. Beside other
// nodes a text's surrounding white space is layout, so it is left out.
void AppendMarkup(std::string& out, pugi::xml_node node) {
  switch (node.type()) {
    case pugi::node_pcdata:
      out += TrimAsciiBlanks(node.value());
      return;
    case pugi::node_cdata:
      out += "<![CDATA[";
      out += node.value();
      out += "]]>";
      return;
    case pugi::node_comment:
      out += "<!--";
      out += node.value();
      out += "-->";
      return;
    case pugi::node_pi:
    case pugi::node_declaration:
      out += "<?";
      out += node.name();
      AppendAttributes(out, node);
      // A declaration holds its parts as attributes and a processing instruction holds its text as
      // a value, so this branch serves both.
      if (*node.value() != '\0') {
        out += ' ';
        out += node.value();
      }
      out += "?>";
      return;
    case pugi::node_doctype:
      out += "<!DOCTYPE ";
      out += node.value();
      out += '>';
      return;
    case pugi::node_element:
    case pugi::node_null:
    case pugi::node_document:
      return;
  }
}

// Writes one node's line(s); children of a multi-line element are pushed.
void AppendNodeLines(std::string& out, const PendingNode& item,
                     std::vector<PendingNode>& pending) {
  const pugi::xml_node node = item.node;
  // Blank text beside other nodes would come out as an empty line. Blank text that is an element's
  // only content does not pass here; the text-only branch below writes it.
  if (node.type() == pugi::node_pcdata &&
      TrimAsciiBlanks(node.value()).empty()) {
    return;
  }
  out.append(item.indent, ' ');
  if (item.end_tag) {
    AppendEndTag(out, node);
  } else if (node.type() != pugi::node_element) {
    AppendMarkup(out, node);
  } else if (!node.first_child()) {
    AppendStartTag(out, node);
    out += "/>";
  } else if (HasOnlyText(node)) {
    AppendStartTag(out, node);
    out += '>';
    for (const pugi::xml_node child : node.children()) {
      // The text of a text-only element is written unchanged.
      if (child.type() == pugi::node_pcdata) {
        out += child.value();
      } else {
        AppendMarkup(out, child);
      }
    }
    AppendEndTag(out, node);
  } else {
    AppendStartTag(out, node);
    out += '>';
    // The stack gives back the last entry first, so the end tag goes in before the children, and
    // the children go in from last to first to come out in document order.
    pending.push_back({node, item.indent, true});
    for (pugi::xml_node child = node.last_child(); child;
         child = child.previous_sibling()) {
      pending.push_back({child, item.indent + 2, false});
    }
  }
  out += kWallLineEnd;
}

}  // namespace

std::unique_ptr<pugi::xml_document> ParseWallXml(std::string_view bytes,
                                                 std::string_view source) {
  std::size_t start = 0;
  while (start < bytes.size() && bytes[start] != '<') {
    if (!IsSkippedLeadingByte(static_cast<unsigned char>(bytes[start]))) {
      Refuse(source, "Unexpected text before the first tag", start);
    }
    ++start;
  }
  auto document = std::make_unique<pugi::xml_document>();
  const std::string_view text = bytes.substr(start);
  // Naming UTF-8 stops pugixml from guessing an encoding and converting, so bytes above 127 arrive
  // unchanged whatever the declaration says.
  const pugi::xml_parse_result result = document->load_buffer(
      text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!result) {
    // The parser counts from the first "<"; adding start makes the offset count from the start of
    // the file. After 3 skipped bytes, its 10 is reported as 13.
    Refuse(source, result.description(),
           start + static_cast<std::size_t>(result.offset));
  }
  std::size_t roots = 0;
  // pugixml accepts several top-level elements, so they are counted here.
  for (const pugi::xml_node node : document->children()) {
    if (node.type() == pugi::node_element) ++roots;
  }
  if (roots > 1) Refuse(source, "More than one root element", start);
  if (MaxElementDepth(*document) > kMaxWallXmlDepth) {
    Refuse(source,
           "Elements nested deeper than " + std::to_string(kMaxWallXmlDepth) +
               " levels",
           start);
  }
  return document;
}

void AppendWallXml(std::string& out, pugi::xml_node node, std::size_t indent) {
  std::vector<PendingNode> pending{{node, indent, false}};
  while (!pending.empty()) {
    // This must be a copy: the entry is popped at once, and AppendNodeLines may push and so
    // reallocate the vector.
    const PendingNode item = pending.back();
    pending.pop_back();
    AppendNodeLines(out, item, pending);
  }
}

pugi::xml_attribute FindLastAttribute(pugi::xml_node node,
                                      std::string_view name) {
  pugi::xml_attribute found;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (EqualsIgnoringCase(attribute.name(), name)) found = attribute;
  }
  return found;
}

pugi::xml_node FindLastChildElement(pugi::xml_node node,
                                    std::string_view name) {
  pugi::xml_node found;
  for (const pugi::xml_node child : node.children()) {
    // Processing instructions have names too, so the name alone would not prove that this is an
    // element.
    if (child.type() == pugi::node_element &&
        EqualsIgnoringCase(child.name(), name)) {
      found = child;
    }
  }
  return found;
}

}  // namespace varnock
