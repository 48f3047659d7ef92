// The colours the window chooses against the desktop's palette: readable on
// the usual theme and on high-contrast ones, telling pass from fail for
// every colour vision, and followed by the window when the desktop's
// palette changes.

#include "windows/access/theme_colors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <cmath>
#include <string>

#include "color_vision.h"
#include "main_window_fixture.h"
#include "tasks/verdict_colors.h"
#include "windows/editor/vidizav_lexer.h"
#include "windows/playback/timeline.h"

namespace varnock {
namespace {

// Desktop themes as their window's background and text.
struct Theme {
  const char* name;
  QColor background;
  QColor text;
};
const Theme kThemes[] = {
    {"usual", QColor(0xef, 0xef, 0xef), Qt::black},
    {"white", Qt::white, Qt::black},
    {"high contrast, white on black", Qt::black, Qt::white},
    {"high contrast, yellow on black", Qt::black, QColor(0xff, 0xff, 0x00)},
    {"dark", QColor(0x2b, 0x2b, 0x2b), QColor(0xdd, 0xdd, 0xdd)},
    {"dark blue", QColor(0x10, 0x18, 0x40), QColor(0xff, 0xff, 0xff)},
};
// Text that a pupil must read: WCAG's level AA for body text.
constexpr double kReadable = 4.5;
// Colours at least this far apart (CIE 1976 ΔE) are two at a glance.
constexpr double kApart = 20;

TEST(ThemeColorsTest, VerdictsAndMarksReadOnEveryTheme) {
  for (const Theme& theme : kThemes) {
    SCOPED_TRACE(theme.name);
    for (const VerdictHue hue :
         {VerdictHue::kPass, VerdictHue::kFail, VerdictHue::kPending}) {
      SCOPED_TRACE(static_cast<int>(hue));
      EXPECT_GE(ContrastRatio(VerdictText(hue, theme.background, theme.text),
                              theme.background),
                kReadable);
      EXPECT_GE(ContrastRatio(VerdictGround(hue, theme.background, theme.text),
                              theme.text),
                kReadable);
    }
    // The editor's running line and the inspector's changed value.
    EXPECT_GE(
        ContrastRatio(MarkGround(QColor(0xff, 0xe8, 0x80), theme.background),
                      theme.text),
        kReadable);
  }
}

TEST(ThemeColorsTest, PassAndFailStayApartForEveryColourVision) {
  for (const Theme& theme : kThemes) {
    SCOPED_TRACE(theme.name);
    const QColor pass =
        VerdictText(VerdictHue::kPass, theme.background, theme.text);
    const QColor fail =
        VerdictText(VerdictHue::kFail, theme.background, theme.text);
    for (const ColorVision vision :
         {ColorVision::kFull, ColorVision::kProtanopia,
          ColorVision::kDeuteranopia}) {
      SCOPED_TRACE(static_cast<int>(vision));
      EXPECT_GE(SeenDifference(pass, fail, vision), kApart);
    }
  }
}

TEST(ThemeColorsTest, TheReportsVerdictColoursStayApartAndRead) {
  const auto of = [](VerdictColor c) { return QColor(c.red, c.green, c.blue); };
  // Each pair, and the text that goes on the pair's grounds.
  const struct {
    const char* what;
    VerdictColor pass;
    VerdictColor fail;
    QColor text;
  } pairs[] = {
      {"badges", kPassDark, kFailDark, Qt::white},
      {"cells", kPassPale, kFailPale, Qt::black},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.what);
    EXPECT_GE(ContrastRatio(of(pair.pass), pair.text), kReadable);
    EXPECT_GE(ContrastRatio(of(pair.fail), pair.text), kReadable);
    for (const ColorVision vision :
         {ColorVision::kFull, ColorVision::kProtanopia,
          ColorVision::kDeuteranopia}) {
      SCOPED_TRACE(static_cast<int>(vision));
      EXPECT_GE(SeenDifference(of(pair.pass), of(pair.fail), vision), kApart);
    }
  }
}

TEST(TimelineShapesTest, AGoalMetAndOneBrokenDifferInShapeNotOnlyColour) {
  Timeline timeline;
  timeline.resize(400, 30);
  timeline.SetLastTick(1000);
  timeline.SetMarks({{250, MarkKind::kGoalMet, "met"},
                     {750, MarkKind::kGoalBroken, "broken"}});
  const QImage image = timeline.grab().toImage();
  const QColor ground = image.pixelColor(2, 2);
  // Which pixels round the top of a goal's line its mark covers: the same
  // shape in another colour covers the same ones.
  const auto shape = [&](int64_t tick) {
    QString cells;
    const int x = static_cast<int>(std::lround(timeline.XOfTick(tick)));
    const int top = timeline.height() / 2 - 11;
    for (int dy = -4; dy <= 4; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) {
        cells += image.pixelColor(x + dx, top + dy) == ground ? '.' : '#';
      }
    }
    return cells;
  };
  EXPECT_NE(shape(250), shape(750));
  // The cross's middle is drawn; the ring's is open.
  const int mid = timeline.height() / 2 - 11;
  EXPECT_EQ(image.pixelColor(
                static_cast<int>(std::lround(timeline.XOfTick(250))), mid),
            ground);
  EXPECT_NE(image.pixelColor(
                static_cast<int>(std::lround(timeline.XOfTick(750))), mid),
            ground);
}

// Puts the desktop's palette back however the test ends.
struct PaletteKept {
  ~PaletteKept() { QApplication::setPalette(palette); }
  QPalette palette = QApplication::palette();
};

TEST_F(MainWindowTest, TheWindowFollowsAHighContrastDesktop) {
  const PaletteKept kept;
  const QPalette& usual = kept.palette;
  QPalette contrast;
  for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    contrast.setColor(role, Qt::black);
  }
  for (const auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    contrast.setColor(role, QColor(0xff, 0xff, 0x00));
  }
  QApplication::setPalette(contrast);
  auto w = Make();
  ASSERT_TRUE(w->OpenTask(QString(VARNOCK_EXAMPLES_DIR) + "/tasks/course.toml",
                          "green-box"));
  Type(*w, "10 REM \"VIDIZAV\"\n; a comment\n20 REM \"FD 40\"\n");
  w->Run();
  RunToVerdict(*w);
  auto* editor = FindChild<ProgramEditor>(*w, "Editor");
  const QsciLexer* lexer = editor->lexer();
  EXPECT_EQ(lexer->paper(kVidizavDefault), Qt::black);
  EXPECT_EQ(lexer->color(kVidizavKeyword), QColor(0xff, 0xff, 0x00));
  EXPECT_GE(ContrastRatio(lexer->paper(kVidizavComment),
                          lexer->color(kVidizavComment)),
            kReadable);
  // The banner lies dark under the desktop's yellow text.
  auto* banner = FindChild<QLabel>(*w, "TaskBanner");
  ASSERT_TRUE(banner->isVisible());
  const QImage image = banner->grab().toImage();
  EXPECT_GE(ContrastRatio(image.pixelColor(4, image.height() / 2),
                          QColor(0xff, 0xff, 0x00)),
            kReadable);
  // And the editor follows the desktop back. (Qt hands a new desktop
  // palette to the widgets only while its event loop runs, which a test's
  // does not: the window is given it here.)
  QApplication::setPalette(usual);
  w->setPalette(usual);
  EXPECT_EQ(lexer->paper(kVidizavDefault), usual.color(QPalette::Base));
}

}  // namespace
}  // namespace varnock
