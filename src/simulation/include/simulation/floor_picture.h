#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "simulation/floor_canvas.h"

namespace varnock {

/// A picture file that could not be read or written.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The largest picture file read: a 4096 x 4096 bitmap of 24-bit pixels
/// fits.
inline constexpr std::size_t kMaxPictureFileBytes = std::size_t{64} << 20;
/// The largest width or height of a picture read, in pixels: eight times
/// the floor's, and at most 64 MiB decoded.
inline constexpr int kMaxPictureSide = 4096;

/// Reads a picture file (BMP, or any format Qt reads) onto a floor canvas: a
/// 512 x 512 picture pixel for pixel, any other size stretched over the
/// whole canvas. Throws PictureError when the file is not a readable picture.
FloorCanvas LoadFloorPicture(const std::string& path);

/// The same for the bytes of a picture file; path names it in messages.
FloorCanvas DecodeFloorPicture(std::string_view bytes, const std::string& path);

/// Writes a canvas to a file whose format follows its extension (PNG, BMP),
/// through a temporary file so that a failure leaves any old file intact.
/// Throws PictureError with the reason.
void SaveFloorPicture(const FloorCanvas& canvas, const std::string& path);

/// The floor picture loaded at start: "floor.bmp" in the given folder.
inline constexpr const char* kStartFloorFile = "floor.bmp";

}  // namespace varnock
