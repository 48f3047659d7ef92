#pragma once

#include <stdexcept>
#include <string>

#include "simulation/floor_canvas.h"

namespace varnock {

/// A picture file that could not be read or written.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a picture file (BMP, or any format Qt reads) onto a floor canvas: a
/// 512 x 512 picture pixel for pixel, any other size stretched over the
/// whole canvas. Throws PictureError when the file is not a readable picture.
FloorCanvas LoadFloorPicture(const std::string& path);

/// Writes a canvas to a file whose format follows its extension (PNG, BMP).
void SaveFloorPicture(const FloorCanvas& canvas, const std::string& path);

/// The floor picture loaded at start: "floor.bmp" in the given folder.
inline constexpr const char* kStartFloorFile = "floor.bmp";

}  // namespace varnock
