#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace varnock {

/// The text form in which the wall editor keeps each wall's element: the
/// default declaration line, then the element in the wall file layout at
/// indentation 0, CR LF after every line.
std::string WallElementText(pugi::xml_node element);

/// Parses a text made by WallElementText; its element is the document
/// element. Throws WallFileError if the text is not well-formed.
std::unique_ptr<pugi::xml_document> ParseWallElementText(std::string_view text);

/// The element text of a fresh wall: CtrlNode with NAME "" and the children
/// POSX "0", POSY "0", WIDTH "3", ANGLE "0" in this order.
std::string NewWallElement();

/// The element text kept for a record that held no wall element: an empty
/// CtrlNode, which reads as the all-zero wall.
std::string EmptyWallElement();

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
