// What the main window draws over the arena: overlays placed in world
// coordinates, over the floor, the walls and the car (or, on the floor,
// under them).

#include "windows/arena/arena.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "main_window_fixture.h"
#include "windows/arena/top_view.h"

namespace varnock {
namespace {

TEST_F(MainWindowTest, OverlaysAreDrawnOverTheCarAtTheirWorldPoints) {
  auto w = Make();
  TopView* view = w->arena().view();
  view->resize(400, 300);
  ASSERT_TRUE(view->car().has_value());
  const QPointF car(view->car()->x, view->car()->z);
  const QPointF elsewhere = car + QPointF(6, -4);
  int frames = 0;
  w->arena().AddOverlay([&](QPainter& painter, const TopView& v) {
    ++frames;
    for (const QPointF& at : {car, elsewhere}) {
      const QPointF pixel = v.WorldToView(at.x(), at.y());
      painter.fillRect(QRectF(pixel - QPointF(3, 3), QSizeF(6, 6)),
                       Qt::magenta);
    }
  });
  const QImage frame = view->grab().toImage();
  EXPECT_EQ(frames, 1);
  for (const QPointF& at : {car, elsewhere}) {
    const QPoint pixel = view->WorldToView(at.x(), at.y()).toPoint();
    EXPECT_EQ(frame.pixelColor(pixel), QColor(Qt::magenta)) << at.x();
  }
  // Moved with the view: the overlay follows its world points.
  view->SetCamera({3, 2});
  const QImage moved = view->grab().toImage();
  EXPECT_EQ(moved.pixelColor(
                view->WorldToView(elsewhere.x(), elsewhere.y()).toPoint()),
            QColor(Qt::magenta));
}

}  // namespace
}  // namespace varnock
