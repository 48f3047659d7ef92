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
  pen_is_down_ = true;
  pen_position_ = car;
  pending_strokes_ = 0;
  refresh_ticks_ = 0;
}

void FloorPen::PenUp() {
  pen_is_down_ = false;
  RefreshFloorTexture();
}

void FloorPen::Reset() {
  // A view compares versions: a new pen must not start again at one it has
  // shown.
  const uint64_t version = texture_version_;
  *this = FloorPen();
  texture_version_ = version + 1;
}

void FloorPen::ResetForRun() {
  pen_is_down_ = false;
  pen_width_ = 1;
}

void FloorPen::SetPenColor(int index) {
  pen_color_index_ = std::clamp(index, 0, 47);
  pen_color_ = PaletteEntry(pen_color_index_);
}

void FloorPen::FillFloor(int index) {
  fill_color_ = PaletteEntry(index);
  canvas_.Fill(fill_color_);
  CopyToTexture();
}

void FloorPen::SetPenWidth(int width) {
  if (width >= 0) pen_width_ = width;
}

void FloorPen::Update(FloorPixel car) {
  if (!pen_is_down_) return;
  if (car != pen_position_) {
    canvas_.DrawLine(pen_position_.x, pen_position_.y, car.x, car.y, pen_width_,
                     pen_color_);
    if (pen_width_ == 1) canvas_.SetPixel(car.x, car.y, pen_color_);
    pen_position_ = car;
    ++pending_strokes_;
  }
  if (refresh_ticks_ > kRefreshEveryTicks - 1) {
    refresh_ticks_ = 0;
    RefreshFloorTexture();
  }
  ++refresh_ticks_;
}

void FloorPen::RefreshFloorTexture() {
  if (pending_strokes_ <= 0) return;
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
  texture_ = canvas_;
  pending_strokes_ = 0;
  ++texture_version_;
}

}  // namespace varnock
