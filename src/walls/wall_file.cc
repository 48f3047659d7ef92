/*
 * Converts between the bytes of a wall file and a WallFile. Reading loads the bytes, parses them
 * into a tree, keeps what stood before the root as text and collects one node per record;
 * ReadWallValues then turns such a node into numbers and a name. Writing goes the other way from
 * nodes, so parts of a wall that ReadWallValues does not look at are written too.
 */
#include "walls/wall_file.h"

#include "base/ascii.h"
#include "base/files.h"
#include "walls/wall_error.h"
#include "walls/wall_name.h"
#include "walls/wall_number.h"

namespace varnock {
namespace {

constexpr std::string_view kRootName = "ZAVAVerev";

// A missing child gives a null node, whose child_value() is an empty string, and that parses to 0.
double ChildNumber(pugi::xml_node wall, std::string_view name) {
  return ParseWallNumber(FindLastChildElement(wall, name).child_value());
}

}  // namespace

WallFile ParseWallFile(std::string_view bytes, std::string_view source) {
  WallFile file;
  // The document lives on the heap, so the nodes stored in walls stay valid when the WallFile is
  // moved.
  file.document = ParseWallXml(bytes, source);
  const pugi::xml_node root = file.document->document_element();
  if (!root) {
    throw WallFileError(std::string(source) + ": No document element found");
  }
  for (pugi::xml_node node = file.document->first_child(); node != root;
       node = node.next_sibling()) {
    // A declaration may only stand first, so the default one goes in ahead of, say, a leading
    // comment.
    if (node == file.document->first_child() &&
        node.type() != pugi::node_declaration) {
      file.prolog = std::string(kDefaultWallProlog);
    }
    AppendWallXml(file.prolog, node, 0);
  }
  // The loop does not run when the root is the very first node.
  if (file.prolog.empty()) file.prolog = std::string(kDefaultWallProlog);
  for (const pugi::xml_node record : root.children()) {
    // Processing instructions are markup for other readers, not records.
    if (record.type() == pugi::node_pi) continue;
    // A childless record is kept as a null node, so positions in walls match the records and
    // FormatWallFile can write an empty record back.
    file.walls.push_back(record.first_child());
  }
  return file;
}

WallFile ReadWallFile(const std::filesystem::path& path) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(path, kMaxWallFileBytes);
  } catch (const FileError& e) {
    throw WallFileError(e.what());
  }
  return ParseWallFile(bytes, path.string());
}

WallRecord ReadWallValues(pugi::xml_node wall) {
  WallRecord record;
  // The first child of a record may also be a comment or text, which holds no wall.
  if (wall.type() != pugi::node_element) return record;
  record.name = DecodeWallName(FindLastAttribute(wall, "NAME").value());
  record.x = ChildNumber(wall, "POSX");
  record.y = ChildNumber(wall, "POSY");
  record.width = ChildNumber(wall, "WIDTH");
  record.angle = ChildNumber(wall, "ANGLE");
  return record;
}

std::string FormatWallFile(std::span<const pugi::xml_node> walls,
                           std::string_view prolog) {
  std::string out(prolog);
  out += '<';
  out += kRootName;
  if (walls.empty()) {
    out += "/>";
    out += kWallLineEnd;
    return out;
  }
  out += '>';
  out += kWallLineEnd;
  for (const pugi::xml_node wall : walls) {
    if (!wall) {
      out += "  <record/>";
      out += kWallLineEnd;
      continue;
    }
    out += "  <record>";
    out += kWallLineEnd;
    // The record stands at 2 spaces, so its content starts at 4.
    AppendWallXml(out, wall, 4);
    out += "  </record>";
    out += kWallLineEnd;
  }
  out += "</";
  out += kRootName;
  out += '>';
  out += kWallLineEnd;
  return out;
}

void WriteWallFile(const std::filesystem::path& path,
                   std::span<const pugi::xml_node> walls,
                   std::string_view prolog) {
  WriteWallFileBytes(path, FormatWallFile(walls, prolog));
}

void WriteWallFileBytes(const std::filesystem::path& path,
                        std::string_view bytes) {
  try {
    ReplaceFileContents(path, bytes);
  } catch (const FileError& e) {
    throw WallFileError(e.what());
  }
}

bool HasWallFileExtension(const std::filesystem::path& path) {
  return EqualsIgnoringCase(path.extension().string(), ".wls");
}

}  // namespace varnock
