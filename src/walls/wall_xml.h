#pragma once

#include <cstddef>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace varnock {

/// The items written before the root when no file gave others: the
/// declaration line with its CR LF.
inline constexpr std::string_view kDefaultWallProlog =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n";

/// The declaration line written when no other is kept, without its CR LF.
inline constexpr std::string_view kWallDeclaration =
    kDefaultWallProlog.substr(0, kDefaultWallProlog.size() - 2);

/// Every line of a wall file ends with this.
inline constexpr std::string_view kWallLineEnd = "\r\n";

/// Documents nested deeper than this many elements are refused: wall files
/// need four levels, and deeper trees would make the indented text grow with
/// the square of the depth.
inline constexpr std::size_t kMaxWallXmlDepth = 1000;

/// Parses XML text as the bytes stand: no conversion by the declared
/// encoding, no line-end or attribute normalisation, and no entity or
/// character reference expanded, so texts and attribute values are held
/// exactly as written. Blanks (0, 9, 10, 13, 32) and byte-order-mark bytes
/// before the first "<" are skipped. Comments, CDATA sections, processing
/// instructions, the declaration and the document type are kept; white space
/// between elements is dropped unless it is an element's only content.
/// Throws WallFileError "source: reason at byte N" for text that is not
/// well-formed, for other text before the first "<", for more than one root
/// element, and for nesting deeper than kMaxWallXmlDepth.
std::unique_ptr<pugi::xml_document> ParseWallXml(std::string_view bytes,
                                                 std::string_view source);

/// Appends node and everything under it in the wall file layout, starting at
/// indent spaces, two more per level, CR LF after every line. Texts and
/// attribute values are written as held (a double quote or "<" inside an
/// attribute value becomes "&quot;" or "&lt;" so the output stays
/// well-formed). Works without
/// recursion, so any depth is safe.
void AppendWallXml(std::string& out, pugi::xml_node node, std::size_t indent);

/// The last attribute of node whose name matches name without regard to
/// case, or a null attribute.
pugi::xml_attribute FindLastAttribute(pugi::xml_node node,
                                      std::string_view name);

/// The last child element of node whose name matches name without regard
/// to case, or a null node.
pugi::xml_node FindLastChildElement(pugi::xml_node node, std::string_view name);

}  // namespace varnock
