#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "walls/wall_geometry.h"

namespace varnock {

/// The nine zoom factors of the zoom lists, item by item; "100 %" is item 5.
inline constexpr std::array<double, 9> kZoomFactors = {0.5, 0.6, 0.7, 0.8, 0.9,
                                                       1.0, 1.1, 1.2, 1.3};
inline constexpr int kDefaultZoomItem = 5;

/// Zoom factor of a zoom list item; 1.0 for any index outside the list.
double ZoomFactorForItem(int index);

/// The zoom factors the mouse wheel and fitting may reach.
inline constexpr double kMinZoomFactor = 0.2;
inline constexpr double kMaxZoomFactor = 4.0;

/// Where the car stands: its centre on the floor and the direction its front
/// points to, in world X and Z.
struct CarPlacement {
  double x = 0;
  double z = 0;
  double front_x = 0;
  double front_z = -1;
};

/// A wall as a view draws it.
struct ViewWall {
  WallBox box;
  QColor color;
};

class TopView;

/// Something drawn over a top view, in the view's pixels;
/// TopView::WorldToView places world points.
using ViewOverlay = std::function<void(QPainter& painter, const TopView& view)>;

/// Where an overlay lies among what a top view draws.
enum class OverlayLayer {
  kOnFloor,  ///< on the floor: under the car and the walls, as zones are
  kOverAll,  ///< over the floor, the walls and the car
};

/// An unlit orthographic top view of the arena: the floor picture, the walls
/// and the car picture, looking straight down with -Z at the top. At zoom 1
/// its longer side shows 20 world units. The right mouse button drags the
/// floor along; the wheel zooms around the pointer. With the focus, which
/// Tab gives it and a frame shows, the arrow keys move the floor an eighth
/// of the view along and + and - zoom around the view's centre.
class TopView : public QWidget {
  Q_OBJECT

 public:
  explicit TopView(QWidget* parent = nullptr);

  /// Scales the view; the longer side then shows 20 / factor world units.
  void SetZoomFactor(double factor);
  double zoom_factor() const { return zoom_factor_; }

  /// World X and Z at the centre of the view.
  QPointF camera() const { return camera_; }
  void SetCamera(QPointF camera);

  /// The floor picture (512 x 512); version tells whether it changed since
  /// the last call.
  void SetFloor(const QImage& floor, uint64_t version);
  void SetWalls(std::vector<ViewWall> walls);
  /// The walls being drawn.
  const std::vector<ViewWall>& walls() const { return walls_; }
  /// The car, or none to hide it.
  void SetCar(std::optional<CarPlacement> car);
  const std::optional<CarPlacement>& car() const { return car_; }
  /// Small squares drawn over everything at these world points (X, Z): the
  /// handles of the wall being edited. Empty for none.
  void SetHandles(std::vector<QPointF> handles);
  const std::vector<QPointF>& handles() const { return handles_; }
  /// Draws overlay in its layer, under the handles, from the next frame on;
  /// the overlays of a layer are drawn in the order added.
  void AddOverlay(ViewOverlay overlay,
                  OverlayLayer layer = OverlayLayer::kOverAll);
  /// Lines on the floor every spacing world units; 0 for none.
  void SetGrid(double spacing);
  /// Half the side of a handle's square, pixels.
  static constexpr double kHandleRadius = 5;
  /// The car picture; pure black pixels become transparent. A null image
  /// restores the default picture.
  void SetCarPicture(const QImage& picture);
  const QImage& car_picture() const { return car_picture_; }

  /// World units per pixel along X and Z, as panning measures them.
  double UnitsPerPixel() const;
  /// The view pixel of a world point.
  QPointF WorldToView(double x, double z) const;
  /// The world X and Z under a view pixel.
  QPointF ViewToWorld(QPointF pixel) const;
  /// The world rectangle the view shows (X across, Z down).
  QRectF VisibleWorld() const;
  /// Zooms to factor (cut to kMinZoomFactor..kMaxZoomFactor) keeping the
  /// world point under pixel where it is.
  void ZoomAround(QPointF pixel, double factor);
  bool panning() const { return panning_; }

  /// Draws the view into a painter of the view's size.
  void Render(QPainter& painter) const;

 signals:
  /// A frame was drawn on screen.
  void Painted();
  /// The zoom factor changed (the zoom list, the wheel or a command).
  void ZoomChanged(double factor);
  /// The car was placed anew.
  void CarMoved();
  /// The user moved the floor: dragged it with the right button, or by the
  /// arrow keys.
  void Panned();
  /// The user zoomed: with the mouse wheel, or by + and -.
  void Zoomed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void DrawFloor(QPainter& painter) const;
  void DrawGrid(QPainter& painter) const;
  void DrawCar(QPainter& painter) const;
  void DrawWalls(QPainter& painter) const;
  void DrawHandles(QPainter& painter) const;
  void DrawOverlays(QPainter& painter, OverlayLayer layer) const;
  // A drag with the right button pans; other buttons only track the mouse.
  void StartDrag(Qt::MouseButton button, QPoint at);
  void Drag(QPoint at);
  void EndDrag();

  double zoom_factor_ = 1.0;
  QPointF camera_{0, 0};
  QImage floor_;
  uint64_t floor_version_ = ~uint64_t{0};
  std::vector<ViewWall> walls_;
  std::optional<CarPlacement> car_;
  QImage car_picture_;
  std::vector<QPointF> handles_;
  std::vector<std::pair<OverlayLayer, ViewOverlay>> overlays_;
  double grid_spacing_ = 0;

  bool panning_ = false;
  QPoint last_mouse_;
  double pan_scale_x_ = 0;
  double pan_scale_z_ = 0;
};

/// The picture of the car that ships with the program.
QImage DefaultCarPicture();

/// A picture with every pure black pixel made fully transparent.
QImage WithBlackTransparent(const QImage& picture);

}  // namespace varnock
