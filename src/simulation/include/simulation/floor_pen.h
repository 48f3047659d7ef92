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
  /// changed. The canvases are filled, not made anew.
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

  bool pen_is_down() const { return state_.pen_is_down; }
  FloorPixel pen_position() const { return state_.pen_position; }
  int pending_strokes() const { return state_.pending_strokes; }
  Rgb pen_color() const { return state_.pen_color; }
  /// The palette index SETPC chose, after clamping; 0 at start.
  int pen_color_index() const { return state_.pen_color_index; }
  int pen_width() const { return state_.pen_width; }

  const FloorCanvas& canvas() const { return canvas_; }
  /// What the floor shows; valid until the next change of the pen.
  const FloorCanvas& texture() const {
    return texture_lags_ ? lagging_texture_ : canvas_;
  }
  /// Grows by one with every change of the texture.
  uint64_t texture_version() const { return texture_version_; }

 private:
  /// The pen's state apart from the canvases, as a new pen has it.
  struct State {
    bool pen_is_down = false;
    FloorPixel pen_position{256, 256};
    int pending_strokes = 0;
    int refresh_ticks = 0;
    Rgb pen_color{0, 0, 0};
    int pen_color_index = 0;
    int pen_width = 1;
    Rgb fill_color{255, 255, 255};
  };

  void CopyToTexture();
  /// Called before the canvas changes without a refresh: the texture keeps
  /// what it showed.
  void KeepTexture();

  FloorCanvas canvas_;
  FloorCanvas picture_;
  /// What the floor shows while it lags behind the canvas; otherwise the
  /// floor shows the canvas itself, and nothing needs copying.
  FloorCanvas lagging_texture_;
  bool texture_lags_ = false;
  uint64_t texture_version_ = 0;
  State state_;
};

}  // namespace varnock
