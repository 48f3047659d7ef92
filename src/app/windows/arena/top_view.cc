/*
 * Paints the arena from above and turns mouse, wheel and key input into camera and zoom changes.
 * The setters store what to draw and request a repaint; paintEvent then draws it all through
 * Render. Every conversion between world and pixels rests on UnitsPerPixel, which depends on the
 * widget's size and zoom_factor_, with camera_ at the middle of the view. ZoomChanged reports a
 * new factor whatever caused it, while Panned and Zoomed come from the input handlers alone, so a
 * listener such as ViewCamera can tell the user's moves from the program's.
 */
#include "windows/arena/top_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "simulation/floor_units.h"
#include "simulation/ground_sensors.h"
#include "windows/access/focus_frame.h"

namespace varnock {
namespace {

// World units along the longer side of the view at zoom 1.
constexpr double kUnitsAcross = 20.0;
// Side of the car picture's square, world units.
constexpr double kCarPictureSize = 2.0;
// Zoom change for one notch of the mouse wheel, or one press of + or -.
constexpr double kWheelStep = 1.15;
// An arrow key moves the floor this part of the view's shorter side.
constexpr double kKeyPanShare = 0.125;

}  // namespace

double ZoomFactorForItem(int index) {
  // Checked before the cast: -1, the index of a combo box with nothing chosen, would turn into a
  // huge std::size_t.
  if (index < 0 || index >= static_cast<int>(kZoomFactors.size())) return 1.0;
  return kZoomFactors[static_cast<std::size_t>(index)];
}

QImage WithBlackTransparent(const QImage& picture) {
  // ARGB32 holds one QRgb per pixel, which the cast of the scan line below relies on.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The mask leaves the alpha out of the test: 0xFF000000 becomes 0, while 0xFF010000 stays as
      // it is.
      if ((line[x] & 0x00FFFFFF) == 0) line[x] = 0;
    }
  }
  return image;
}

QImage DefaultCarPicture() {
  static const QImage picture = WithBlackTransparent(QImage(":/car.bmp"));
  return picture;
}

TopView::TopView(QWidget* parent)
    : QWidget(parent), car_picture_(DefaultCarPicture()) {
  // Qt no longer erases the background before a paint, so Render has to cover the whole widget,
  // which its first fillRect does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  // Tab reaches it; a click leaves the focus where the pupil types.
  setFocusPolicy(Qt::TabFocus);
}

// The factor is not clamped here, and UnitsPerPixel divides by it, so callers must pass one above
// zero. The early return also ends the round when a listener of ZoomChanged sets the same factor
// again.
void TopView::SetZoomFactor(double factor) {
  if (factor == zoom_factor_) return;
  zoom_factor_ = factor;
  update();
  emit ZoomChanged(factor);
}

void TopView::SetCamera(QPointF camera) {
  camera_ = camera;
  update();
}

// The version alone decides: another picture under the same version is ignored. floor_version_
// starts with all bits set, so a first version of 0 is accepted.
void TopView::SetFloor(const QImage& floor, uint64_t version) {
  if (version == floor_version_) return;
  floor_version_ = version;
  floor_ = floor;
  update();
}

void TopView::SetWalls(std::vector<ViewWall> walls) {
  walls_ = std::move(walls);
  update();
}

// CarMoved is emitted even when the place is unchanged or the car is hidden. ViewCamera reads
// car() in answer to it, so car_ must be stored first.
void TopView::SetCar(std::optional<CarPlacement> car) {
  car_ = car;
  update();
  emit CarMoved();
}

void TopView::SetHandles(std::vector<QPointF> handles) {
  handles_ = std::move(handles);
  update();
}

// Overlays are only ever appended, so whatever the callable refers to must stay alive as long as
// the view paints.
void TopView::AddOverlay(ViewOverlay overlay, OverlayLayer layer) {
  overlays_.emplace_back(layer, std::move(overlay));
  update();
}

void TopView::SetGrid(double spacing) {
  grid_spacing_ = spacing;
  update();
}

void TopView::SetCarPicture(const QImage& picture) {
  car_picture_ =
      picture.isNull() ? DefaultCarPicture() : WithBlackTransparent(picture);
  update();
}

double TopView::UnitsPerPixel() const {
  // The 1 keeps a view without size from dividing by zero. At 800 x 600 and zoom 1 a pixel is 20 /
  // 800 = 0.025 units; at zoom 2 it is 0.0125.
  const int longer = std::max(1, std::max(width(), height()));
  return kUnitsAcross / zoom_factor_ / longer;
}

QPointF TopView::WorldToView(double x, double z) const {
  const double scale = 1.0 / UnitsPerPixel();
  return {width() / 2.0 + (x - camera_.x()) * scale,
          height() / 2.0 + (z - camera_.y()) * scale};
}

QPointF TopView::ViewToWorld(QPointF pixel) const {
  const double unit = UnitsPerPixel();
  return {camera_.x() + (pixel.x() - width() / 2.0) * unit,
          camera_.y() + (pixel.y() - height() / 2.0) * unit};
}

QRectF TopView::VisibleWorld() const {
  return QRectF(ViewToWorld({0, 0}), ViewToWorld(QPointF(width(), height())));
}

void TopView::ZoomAround(QPointF pixel, double factor) {
  const QPointF fixed = ViewToWorld(pixel);
  const double old_zoom = zoom_factor_;
  zoom_factor_ = std::clamp(factor, kMinZoomFactor, kMaxZoomFactor);
  const QPointF moved = ViewToWorld(pixel);
  SetCamera(camera_ + fixed - moved);
  // Emitted last, so listeners find the new zoom together with its camera; a factor already at its
  // limit emits nothing.
  if (zoom_factor_ != old_zoom) emit ZoomChanged(zoom_factor_);
}

// Each step paints over the earlier ones, so their order is the stacking order. Sizes come from
// the widget, not from the painter.
void TopView::Render(QPainter& painter) const {
  const QColor background(kBackgroundColor.r, kBackgroundColor.g,
                          kBackgroundColor.b);
  painter.fillRect(QRect(0, 0, width(), height()), background);
  DrawFloor(painter);
  DrawGrid(painter);
  DrawOverlays(painter, OverlayLayer::kOnFloor);
  DrawCar(painter);
  // After the car picture: it lies at 1.25, below the tops of the 3-high
  // walls, so a wall across it hides it.
  DrawWalls(painter);
  DrawOverlays(painter, OverlayLayer::kOverAll);
  DrawHandles(painter);
}

void TopView::DrawOverlays(QPainter& painter, OverlayLayer layer) const {
  for (const auto& [in, overlay] : overlays_) {
    if (in != layer) continue;
    // Keeps an overlay's pen, transform and clipping from reaching what is drawn next.
    painter.save();
    overlay(painter, *this);
    painter.restore();
  }
}

void TopView::DrawFloor(QPainter& painter) const {
  if (floor_.isNull()) return;
  // Only the part of the floor the view shows is scaled, with the same
  // bilinear filter the ground sensors see.
  const double scale = 1.0 / UnitsPerPixel();
  const QPointF top_left = WorldToView(-kFloorHalfSize, -kFloorHalfSize);
  const double side = 2 * kFloorHalfSize * scale;
  const QRectF floor_rect(top_left, QSizeF(side, side));
  const QRectF visible = floor_rect.intersected(QRectF(rect()));
  if (visible.isEmpty()) return;
  // One ratio serves both axes, so the floor picture must be square. With 512 texels over 1024
  // pixels it is 0.5, and a view starting 100 pixels inside the floor reads from texel 50.
  const double texels = floor_.width() / side;
  const QRectF source((visible.left() - floor_rect.left()) * texels,
                      (visible.top() - floor_rect.top()) * texels,
                      visible.width() * texels, visible.height() * texels);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(visible, floor_, source);
}

void TopView::DrawGrid(QPainter& painter) const {
  // Grid lines are left out when they would stand closer than a few pixels.
  constexpr double kFinestGrid = 4;
  const double scale = 1.0 / UnitsPerPixel();
  // Also keeps out a spacing of zero, which would never advance the loops below, and NaN, which
  // fails both comparisons.
  if (!(grid_spacing_ > 0 && grid_spacing_ * scale >= kFinestGrid)) return;
  painter.setPen(QPen(QColor(0, 0, 0, 40), 0));
  const QRectF seen = VisibleWorld().intersected(
      QRectF(-kFloorHalfSize, -kFloorHalfSize, 2 * kFloorHalfSize,
             2 * kFloorHalfSize));
  // Starting at a multiple of the spacing keeps the lines fixed to the floor as the camera moves:
  // from -3.3 with spacing 0.5 the first line is at -3.
  for (double x = std::ceil(seen.left() / grid_spacing_) * grid_spacing_;
       x <= seen.right(); x += grid_spacing_) {
    painter.drawLine(WorldToView(x, seen.top()), WorldToView(x, seen.bottom()));
  }
  for (double z = std::ceil(seen.top() / grid_spacing_) * grid_spacing_;
       z <= seen.bottom(); z += grid_spacing_) {
    painter.drawLine(WorldToView(seen.left(), z), WorldToView(seen.right(), z));
  }
}

void TopView::DrawCar(QPainter& painter) const {
  if (!car_ || car_picture_.isNull()) return;
  painter.save();
  painter.translate(WorldToView(car_->x, car_->z));
  // The picture's front points up: front (0, -1) gives 0 degrees and front (1, 0) gives 90,
  // clockwise on screen.
  painter.rotate(std::atan2(car_->front_x, -car_->front_z) * 180.0 / M_PI);
  const double s = kCarPictureSize * (1.0 / UnitsPerPixel());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(QRectF(-s / 2, -s / 2, s, s), car_picture_);
  painter.restore();
}

void TopView::DrawWalls(QPainter& painter) const {
  const double scale = 1.0 / UnitsPerPixel();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const ViewWall& wall : walls_) {
    const WallBox& b = wall.box;
    // Written as a negation so that a NaN width is skipped along with zero and negative ones.
    if (!(b.width > 0) || !std::isfinite(b.x) || !std::isfinite(b.y) ||
        !std::isfinite(b.width) || !std::isfinite(b.angle)) {
      continue;
    }
    painter.save();
    painter.translate(WorldToView(b.x, b.y));
    // Counter-clockwise seen from above is counter-clockwise on screen.
    painter.rotate(-b.angle);
    const double w = b.width * scale;
    // At least one pixel thick, so that a wall stays visible when zoomed far out.
    const double t = std::max(1.0, kWallThickness * scale);
    painter.fillRect(QRectF(-w / 2, -t / 2, w, t), wall.color);
    painter.restore();
  }
}

void TopView::DrawHandles(QPainter& painter) const {
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  for (const QPointF& handle : handles_) {
    const QPointF at = WorldToView(handle.x(), handle.y());
    painter.drawRect(QRectF(at.x() - kHandleRadius, at.y() - kHandleRadius,
                            2 * kHandleRadius, 2 * kHandleRadius));
  }
}

void TopView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Render(painter);
  // Drawn here rather than in Render, so a picture rendered into another painter carries no focus
  // frame.
  if (hasFocus()) DrawFocusFrame(painter, rect(), palette());
  emit Painted();
}

void TopView::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is masked out so that the keypad's arrows, + and - work too; keys with other
  // modifiers go to the base class.
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  const double step =
      kKeyPanShare * std::min(width(), height()) * UnitsPerPixel();
  QPointF move;
  switch (event->key()) {
    case Qt::Key_Left:
      move = {-step, 0};
      break;
    case Qt::Key_Right:
      move = {step, 0};
      break;
    case Qt::Key_Up:
      move = {0, -step};
      break;
    case Qt::Key_Down:
      move = {0, step};
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus: {
      const double factor =
          event->key() == Qt::Key_Minus ? 1 / kWheelStep : kWheelStep;
      ZoomAround(QPointF(width() / 2.0, height() / 2.0), zoom_factor_ * factor);
      emit Zoomed();
      return;
    }
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  SetCamera(camera_ + move);
  emit Panned();
}

void TopView::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void TopView::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void TopView::mousePressEvent(QMouseEvent* event) {
  StartDrag(event->button(), event->position().toPoint());
}

void TopView::mouseMoveEvent(QMouseEvent* event) {
  Drag(event->position().toPoint());
}

void TopView::mouseReleaseEvent(QMouseEvent*) { EndDrag(); }

void TopView::wheelEvent(QWheelEvent* event) {
  // A notch is 120; touchpads send smaller steps.
  const double notches = event->angleDelta().y() / 120.0;
  // A purely horizontal scroll must not emit Zoomed, which ViewCamera takes as the user having
  // moved the view.
  if (notches == 0) return;
  // The power makes small steps add up to whole notches: two steps of 60 multiply the zoom by
  // 1.15, just as one of 120 does.
  ZoomAround(event->position(), zoom_factor_ * std::pow(kWheelStep, notches));
  event->accept();
  emit Zoomed();
}

void TopView::StartDrag(Qt::MouseButton button, QPoint at) {
  if (button == Qt::RightButton) {
    panning_ = true;
    // Qt keeps sending moves to the view while a button is held, also
    // outside it.
    grabMouse();
  }
  last_mouse_ = at;
  // The world size of a pixel, negative: dragging right shows more of the
  // floor's left part.
  pan_scale_x_ = -UnitsPerPixel();
  pan_scale_z_ = -UnitsPerPixel();
}

void TopView::Drag(QPoint at) {
  if (panning_) {
    // With a scale of -0.025, dragging 40 pixels right lowers the camera's x by 1, so the floor
    // follows the pointer.
    SetCamera({(at.x() - last_mouse_.x()) * pan_scale_x_ + camera_.x(),
               (at.y() - last_mouse_.y()) * pan_scale_z_ + camera_.y()});
    emit Panned();
  }
  last_mouse_ = at;
}

void TopView::EndDrag() {
  // The mouse is grabbed only for panning, so other releases have nothing to give back.
  if (!panning_) return;
  panning_ = false;
  releaseMouse();
}

}  // namespace varnock
