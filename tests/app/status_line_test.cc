// The status line shows what it announces in the room it has: whole lines,
// the last cut short, never a line cut through.

#include "windows/access/status_line.h"

#include <gtest/gtest.h>

#include <QImage>

namespace varnock {
namespace {

// Rows of image, from top to bottom, that hold dark pixels.
std::vector<bool> InkedRows(const QImage& image) {
  std::vector<bool> rows(static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).lightness() < 100) rows[y] = true;
    }
  }
  return rows;
}

TEST(StatusLineTest, ALongAnnouncementShowsInWholeLinesCutShort) {
  StatusLine line;
  line.setStyleSheet("background: white; color: black");
  line.resize(240, 3 * line.fontMetrics().lineSpacing() + 4);
  const QString verdict =
      "Not yet\n• Stop inside the green box: 2.1 units from zone 'green "
      "box', ahead of the car; line 20 FD 100 was running at 1.01 s (tick "
      "101)";
  line.Announce(verdict);
  // All the words stay for the tool tip and assistive technology.
  EXPECT_EQ(line.text(), verdict);
  EXPECT_EQ(line.toolTip(), verdict);
  const std::vector<bool> rows = InkedRows(line.grab().toImage());
  // Ink in the middle, none on the first and last rows, where a line cut
  // through would show.
  EXPECT_FALSE(rows.front());
  EXPECT_FALSE(rows.back());
  EXPECT_GT(std::count(rows.begin(), rows.end(), true), 2 * 5);
}

}  // namespace
}  // namespace varnock
