#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <string>
#include <vector>

#include "painting/paper_pdf.h"
#include "painting/paper_pen.h"
#include "painting/picture_text.h"
#include "painting/task_scene.h"

namespace varnock {
namespace {

// How many pages a PDF document's page tree counts.
int PageCount(const std::string& pdf) {
  const std::size_t at = pdf.find("/Count ");
  return at == std::string::npos ? 0 : std::stoi(pdf.substr(at + 7));
}

// Whatever is written, every row the pen hands out lies inside its page,
// below the header: a long program runs on to more pages instead of off the
// bottom, and a word too long for a line is cut onto the next.
TEST(PaperPenTest, EveryRowLiesInsideItsPage) {
  const PictureText text;
  std::vector<QRectF> rows;
  double page_height = 0;
  const std::string pdf = PaperPdf("rows", [&](QPagedPaintDevice& device) {
    page_height = device.height();
    QPainter painter(&device);
    PaperPen pen(painter, device, "header");
    QFont font;
    font.setPointSizeF(10);
    for (int i = 0; i < 150; ++i) {
      rows.push_back(pen.Write(QString("line %1").arg(i), font));
    }
    rows.push_back(pen.Write(QString(400, 'W'), font));
    rows.push_back(pen.Take(page_height / 2));
    rows.push_back(pen.Take(page_height / 2));
  });
  EXPECT_GE(PageCount(pdf), 3);
  for (const QRectF& row : rows) {
    EXPECT_GT(row.top(), 0);
    EXPECT_LE(row.bottom(), page_height);
  }
}

// Rows of a fixed font ten letters wide: words where they fit, a word too
// long cut at the row's end, blanks kept as written.
TEST(PaperPenTest, WrapsAtWordsAndCutsWordsTooLong) {
  const PictureText text;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(12);
  const QFontMetricsF metrics(font);
  const double width = metrics.horizontalAdvance(QString(10, 'W'));
  struct Case {
    QString text;
    QStringList rows;
  };
  const Case cases[] = {
      {"", {""}},
      {"aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
      {"  20 FD 5", {"  20 FD 5"}},
      {"a  b", {"a  b"}},
      {QString(25, 'W'), {QString(10, 'W'), QString(10, 'W'), QString(5, 'W')}},
      {"ab " + QString(12, 'W'), {"ab", QString(10, 'W'), "WW"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(WrappedLines(c.text, metrics, width), c.rows);
  }
}

// The part of the floor a picture shows: each thing with the margin round
// it, a circle by its radius, nothing for an empty scene.
TEST(SceneBoundsTest, HoldsEveryThingShownWithItsMargin) {
  Zone box;
  box.first = {-2, -6};
  box.second = {2, -4};
  Zone ring;
  ring.circle = true;
  ring.first = {5, 5};
  ring.radius = 2;
  const std::vector<ArenaWall> walls = {{{-10, 0}, {-10, 3}}};
  const std::vector<TaskPoint> path = {{0, 0}, {0, 8}};
  struct Case {
    const char* name;
    TaskScene scene;
    QRectF bounds;
  };
  TaskScene zones;
  zones.zones = {{&box, {}}, {&ring, {}}};
  TaskScene walled;
  walled.walls = &walls;
  walled.starts = {{{{0, 0}, 0}, false}};
  TaskScene driven;
  driven.path = &path;
  driven.lines = {{{3, -1}, {4, -1}}};
  const Case cases[] = {
      {"zones", zones, QRectF(QPointF(-3.5, -7.5), QPointF(8.5, 8.5))},
      {"walls and start", walled,
       QRectF(QPointF(-11.5, -1.5), QPointF(1.5, 4.5))},
      {"path and line", driven, QRectF(QPointF(-1.5, -2.5), QPointF(5.5, 9.5))},
      {"nothing", TaskScene{}, QRectF()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SceneBounds(c.scene), c.bounds);
  }
}

}  // namespace
}  // namespace varnock
