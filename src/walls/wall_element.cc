/*
 * Builds and edits single wall elements inside a tree the caller owns, and renders one of them as
 * text. Both ways of adding a wall share one helper, so their tag cannot differ. The setters
 * search with the same Find helpers as ReadWallValues, so an edit lands on the duplicate that is
 * read.
 */
#include "walls/wall_element.h"

#include <string>

#include "walls/wall_xml.h"

namespace varnock {
namespace {

constexpr const char* kWallElementName = "CtrlNode";

}  // namespace

std::string WallElementText(pugi::xml_node element) {
  std::string out(kDefaultWallProlog);
  AppendWallXml(out, element, 0);
  return out;
}

pugi::xml_node AppendNewWallElement(pugi::xml_node parent,
                                    std::string_view name) {
  pugi::xml_node wall = AppendEmptyWallElement(parent);
  wall.append_attribute("NAME").set_value(std::string(name).c_str());
  wall.append_child("POSX").text().set("0");
  wall.append_child("POSY").text().set("0");
  wall.append_child("WIDTH").text().set("3");
  wall.append_child("ANGLE").text().set("0");
  return wall;
}

pugi::xml_node AppendEmptyWallElement(pugi::xml_node parent) {
  return parent.append_child(kWallElementName);
}

void SetWallAttribute(pugi::xml_node element, std::string_view name,
                      std::string_view value) {
  pugi::xml_attribute found = FindLastAttribute(element, name);
  // An existing attribute keeps its place and spelling; only a missing one takes the letter case
  // of name.
  if (!found) found = element.append_attribute(std::string(name).c_str());
  found.set_value(std::string(value).c_str());
}

void SetWallChildText(pugi::xml_node element, std::string_view name,
                      std::string_view text) {
  pugi::xml_node found = FindLastChildElement(element, name);
  if (!found) found = element.append_child(std::string(name).c_str());
  while (found.first_child()) found.remove_child(found.first_child());
  // Without text the child stays childless, so AppendWallXml writes it as a self-closing tag.
  if (!text.empty()) {
    found.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
  }
}

}  // namespace varnock
