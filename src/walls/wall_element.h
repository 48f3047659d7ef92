#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace varnock {

/// The text form of one wall's element on its own: the default declaration
/// line, then the element in the wall file layout at indentation 0, CR LF
/// after every line.
std::string WallElementText(pugi::xml_node element);

/// Appends to parent the element of a fresh wall: CtrlNode with NAME set to
/// name (already escaped) and the children POSX "0", POSY "0", WIDTH "3",
/// ANGLE "0" in this order. Returns the new element.
pugi::xml_node AppendNewWallElement(pugi::xml_node parent,
                                    std::string_view name);

/// Appends to parent the element kept for a record that held no wall
/// element: an empty CtrlNode, which reads as the all-zero wall.
pugi::xml_node AppendEmptyWallElement(pugi::xml_node parent);

/// Sets the attribute that ReadWallValues would read for name (the last one
/// matching without regard to case), appending it when there is none. The
/// value is stored as given, already escaped.
void SetWallAttribute(pugi::xml_node element, std::string_view name,
                      std::string_view value);

/// Replaces the content of the child that ReadWallValues would read for name
/// by text, appending the child when there is none.
void SetWallChildText(pugi::xml_node element, std::string_view name,
                      std::string_view text);

}  // namespace varnock
