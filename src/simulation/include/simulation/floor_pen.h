#pragma once

#include <cstdint>

#include "simulation/floor_canvas.h"
#include "simulation/floor_units.h"

namespace varnock {

/// The floor picture, the pen that draws on it like a turtle, and the floor
/// texture: the copy of the canvas that the view and the ground sensors see,
/// made at the last refresh.
class FloorPen {
 public:
  FloorPen();

  // The statements.
  /// PD: the pen goes down at the car's pixel without drawing.
  void PenDown(FloorPixel car);
  /// PU: the pen goes up and the texture shows what it drew.
  void PenUp();
  /// Run: the pen goes up (without a refresh) and its width becomes 1.
  void ResetForRun();
  /// Everything as a new pen has it, on a white floor; the texture counts as
  /// changed.
  void Reset();
  /// SETPC with a palette index, clamped to 0..47.
  void SetPenColor(int index);
  /// SETBG: fills the canvas with a palette colour and refreshes at once.
  void FillFloor(int index);
  /// SETW: a negative width is ignored.
  void SetPenWidth(int width);

  /// The pen's part of a tick: draws to the car's pixel when it moved, and
  /// refreshes the texture every 39 ticks.
  void Update(FloorPixel car);

  /// Copies the canvas to the texture if anything was drawn since the last
  /// refresh.
  void RefreshFloorTexture();
  /// Replaces the canvas by a picture already scaled to 512 x 512 and
  /// refreshes the texture at once; clearing the floor comes back to it.
  void ReplaceCanvas(const FloorCanvas& picture);
  /// Wipes off everything drawn or filled: the canvas shows the last
  /// picture again, or white when none was loaded, and the texture follows
  /// at once. The pen keeps its place, colour and width.
  void ClearFloor();

  bool pen_is_down() const { return pen_is_down_; }
  FloorPixel pen_position() const { return pen_position_; }
  int pending_strokes() const { return pending_strokes_; }
  Rgb pen_color() const { return pen_color_; }
  /// The palette index SETPC chose, after clamping; 0 at start.
  int pen_color_index() const { return pen_color_index_; }
  int pen_width() const { return pen_width_; }

  const FloorCanvas& canvas() const { return canvas_; }
  /// What the floor shows.
  const FloorCanvas& texture() const { return texture_; }
  /// Grows by one with every change of the texture.
  uint64_t texture_version() const { return texture_version_; }

 private:
  void CopyToTexture();

  FloorCanvas canvas_;
  FloorCanvas texture_;
  FloorCanvas picture_;
  uint64_t texture_version_ = 0;
  bool pen_is_down_ = false;
  FloorPixel pen_position_{256, 256};
  int pending_strokes_ = 0;
  int refresh_ticks_ = 0;
  Rgb pen_color_{0, 0, 0};
  int pen_color_index_ = 0;
  int pen_width_ = 1;
  Rgb fill_color_{255, 255, 255};
};

}  // namespace varnock
