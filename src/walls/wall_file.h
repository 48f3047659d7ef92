#pragma once

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "walls/wall_record.h"
#include "walls/wall_xml.h"

namespace varnock {

/// The largest wall file read: room for about 100,000 walls.
inline constexpr std::size_t kMaxWallFileBytes = std::size_t{16} << 20;

/// A parsed wall file.
struct WallFile {
  /// Owns the tree that the nodes in walls point into.
  std::unique_ptr<pugi::xml_document> document;
  /// What preceded the root element (declaration, comments, document type,
  /// processing instructions), one item a line with CR LF, ready to be
  /// written again; starts with the default declaration when the file had
  /// none.
  std::string prolog;
  /// One entry per record, in file order: the record's first child node, or
  /// a null node for a record without children (including comments, CDATA
  /// and text directly under the root).
  std::vector<pugi::xml_node> walls;
};

/// Parses the bytes of a wall file; source names it in error messages.
/// Throws WallFileError for text that is not well-formed (see ParseWallXml).
WallFile ParseWallFile(std::string_view bytes, std::string_view source);

/// Reads and parses the wall file at path. Throws WallFileError when the
/// file cannot be read or is not well-formed.
WallFile ReadWallFile(const std::filesystem::path& path);

/// The WallRecord of one wall element: NAME from its attribute, the numbers
/// from its children POSX, POSY, WIDTH, ANGLE, names compared without regard
/// to case and the last occurrence winning; missing or unreadable parts read
/// as empty or 0. A null or non-element node gives the all-zero record.
WallRecord ReadWallValues(pugi::xml_node wall);

/// The exact bytes of a wall file: prolog, then the root ZAVAVerev with one
/// record per wall (a null node gives an empty record), in the two-space
/// layout with CR LF after every line.
std::string FormatWallFile(std::span<const pugi::xml_node> walls,
                           std::string_view prolog = kDefaultWallProlog);

/// Writes FormatWallFile(walls, prolog) to path safely (see
/// ReplaceFileContents); throws WallFileError with the system's message.
void WriteWallFile(const std::filesystem::path& path,
                   std::span<const pugi::xml_node> walls,
                   std::string_view prolog = kDefaultWallProlog);

/// Writes the bytes of a wall file to path safely (see ReplaceFileContents);
/// throws WallFileError with the system's message.
void WriteWallFileBytes(const std::filesystem::path& path,
                        std::string_view bytes);

/// Whether path ends in ".wls", compared without regard to case.
bool HasWallFileExtension(const std::filesystem::path& path);

}  // namespace varnock
