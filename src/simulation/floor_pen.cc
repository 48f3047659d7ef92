/*
 * Draws the car's trail on the floor while the pen is down, and limits how often the drawn floor
 * is published as a new texture. Update adds strokes to canvas_ at once; the first unpublished one
 * makes KeepTexture save the earlier floor in lagging_texture_. Publishing copies no pixels:
 * CopyToTexture ends the lag and raises the version. picture_ is the background that ClearFloor
 * brings back.
 */
#include "simulation/floor_pen.h"

#include <algorithm>
#include <cmath>

namespace varnock {
namespace {

constexpr int kRefreshEveryTicks = 39;

const Rgb& PaletteEntry(int index) {
  return PenPalette()[static_cast<std::size_t>(std::clamp(index, 0, 47))];
}

}  // namespace

FloorPen::FloorPen() = default;

void FloorPen::PenDown(FloorPixel car) {
  state_.pen_is_down = true;
  state_.pen_position = car;
  state_.pending_strokes = 0;
  state_.refresh_ticks = 0;
}

void FloorPen::PenUp() {
  state_.pen_is_down = false;
  RefreshFloorTexture();
}

void FloorPen::Reset() {
  // Filled in place: a grading worker resets the pen for every run, and
  // new canvases would cost it their memory anew each time.
  const Rgb white{255, 255, 255};
  // Both are filled, so that a later ClearFloor gives a white floor and not an earlier picture.
  canvas_.Fill(white);
  picture_.Fill(white);
  state_ = State();
  texture_lags_ = false;
  // A view compares versions: a new pen must not start again at one it has
  // shown.
  ++texture_version_;
}

void FloorPen::ResetForRun() {
  state_.pen_is_down = false;
  state_.pen_width = 1;
}

void FloorPen::SetPenColor(int index) {
  state_.pen_color_index = std::clamp(index, 0, 47);
  state_.pen_color = PaletteEntry(state_.pen_color_index);
}

void FloorPen::FillFloor(int index) {
  state_.fill_color = PaletteEntry(index);
  // picture_ stays as it was, so ClearFloor still undoes the fill.
  canvas_.Fill(state_.fill_color);
  CopyToTexture();
}

void FloorPen::SetPenWidth(int width) {
  if (width >= 0) state_.pen_width = width;
}

void FloorPen::Update(FloorPixel car) {
  if (!state_.pen_is_down) return;
  if (car != state_.pen_position) {
    // Must come before the line is drawn, or the saved floor would already contain it.
    KeepTexture();
    canvas_.DrawLine(state_.pen_position.x, state_.pen_position.y, car.x, car.y,
                     state_.pen_width, state_.pen_color);
    // A thin line leaves out its end pixel, so the trail would stop one pixel short of the car.
    if (state_.pen_width == 1) canvas_.SetPixel(car.x, car.y, state_.pen_color);
    state_.pen_position = car;
    ++state_.pending_strokes;
  }
  // Counting from PenDown, the 40th call is the first to get here with 39, then every 39th after
  // it. The stroke drawn in the same call is included.
  if (state_.refresh_ticks > kRefreshEveryTicks - 1) {
    state_.refresh_ticks = 0;
    RefreshFloorTexture();
  }
  ++state_.refresh_ticks;
}

void FloorPen::RefreshFloorTexture() {
  if (state_.pending_strokes <= 0) return;
  CopyToTexture();
}

void FloorPen::ReplaceCanvas(const FloorCanvas& picture) {
  picture_ = picture;
  ClearFloor();
}

void FloorPen::ClearFloor() {
  canvas_ = picture_;
  CopyToTexture();
}

void FloorPen::CopyToTexture() {
  texture_lags_ = false;
  state_.pending_strokes = 0;
  ++texture_version_;
}

void FloorPen::KeepTexture() {
  if (texture_lags_) return;
  lagging_texture_ = canvas_;
  texture_lags_ = true;
}

}  // namespace varnock
