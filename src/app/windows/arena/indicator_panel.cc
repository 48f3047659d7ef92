/*
 * Lays out the panel under the arena at fixed pixel places and shows the car's state on it. The
 * constructor builds the controls, has DescribeControls give them their spoken texts, and fills
 * them once from a default SensorState. After that ShowSensors, ShowLeds, ShowHeading and
 * ShowZoomFactor pass new values in, and the zoom list passes the user's choice out by
 * ZoomItemChosen. The last bumper states and floor colours are remembered, so that a touch is
 * announced once and a swatch is set only on a change.
 */
#include "windows/arena/indicator_panel.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

#include "windows/arena/zoom_list.h"
#include "windows/common/color_swatch.h"
#include "windows/access/status_line.h"

namespace varnock {
namespace {

QGroupBox* Group(QWidget* parent, const QString& caption, QRect geometry) {
  auto* box = new QGroupBox(caption, parent);
  box->setGeometry(geometry);
  return box;
}

// The place is counted from the corner of parent, here a group box, not from the panel.
LedIndicator* Led(QWidget* parent, const char* name, QPoint at) {
  auto* led = new LedIndicator(parent);
  led->setObjectName(name);
  led->move(at);
  return led;
}

// No layout manages the label, so it is sized to its text here; a longer translation would
// otherwise be cut off at the default size.
void Label(QWidget* parent, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->move(at);
  label->adjustSize();
}

ColorSwatch* Swatch(QWidget* parent, const char* name, QPoint at) {
  auto* swatch = new ColorSwatch(parent);
  swatch->setObjectName(name);
  swatch->setFixedSize(24, 24);
  swatch->move(at);
  return swatch;
}

// Where the status line starts, right of the zoom list, pixels.
constexpr int kStatusLeft = 850;

// The bumpers and the ground sensors, left to right, and what a bumper
// that starts to touch says.
const char* const kBumpers[] = {
    QT_TRANSLATE_NOOP("varnock::IndicatorPanel", "Left bumper"),
    QT_TRANSLATE_NOOP("varnock::IndicatorPanel", "Front bumper"),
    QT_TRANSLATE_NOOP("varnock::IndicatorPanel", "Right bumper")};
// In the same order as kBumpers and as the walls array in ShowSensors, since one index serves all
// three.
const char* const kTouches[] = {
    QT_TRANSLATE_NOOP("varnock::IndicatorPanel",
                      "The left bumper touches a wall."),
    QT_TRANSLATE_NOOP("varnock::IndicatorPanel",
                      "The front bumper touches a wall."),
    QT_TRANSLATE_NOOP("varnock::IndicatorPanel",
                      "The right bumper touches a wall.")};
const char* const kGrounds[] = {
    QT_TRANSLATE_NOOP("varnock::IndicatorPanel", "Left ground sensor"),
    QT_TRANSLATE_NOOP("varnock::IndicatorPanel", "Middle ground sensor"),
    QT_TRANSLATE_NOOP("varnock::IndicatorPanel", "Right ground sensor")};

void Separator(QWidget* parent, int x) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(x, 14, 2, 46);
}

}  // namespace

// The number is padded with spaces to three places: 7 gives "  7 degree", 270 gives "270 degree".
QString HeadingCaption(int heading) {
  return IndicatorPanel::tr("%1 degree").arg(heading, 3);
}

IndicatorPanel::IndicatorPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("PanelBottom");
  setFixedHeight(82);

  QGroupBox* wall = Group(this, tr("Wall Sensor"), {8, 8, 169, 65});
  wall_leds_ = {Led(wall, "JvLEDZA_L", {24, 20}),
                Led(wall, "JvLEDZA_F", {76, 20}),
                Led(wall, "JvLEDZA_R", {128, 20})};
  Label(wall, tr("Left"), {17, 44});
  Label(wall, tr("Front"), {69, 44});
  Label(wall, tr("Right"), {121, 44});

  QGroupBox* ground = Group(this, tr("Ground Sensor"), {185, 8, 262, 65});
  // The three sensors repeat at a step of 84 pixels: lamps at 24, 108 and 192, swatches at 50, 134
  // and 218, separators at 84 and 168. Move a column's parts together.
  ground_leds_ = {Led(ground, "JvLEDDM_L", {24, 20}),
                  Led(ground, "JvLEDDM_M", {108, 20}),
                  Led(ground, "JvLEDDM_R", {192, 20})};
  Label(ground, tr("F.L."), {20, 44});
  Label(ground, tr("F.M."), {104, 44});
  Label(ground, tr("F.R."), {188, 44});
  ground_swatches_ = {Swatch(ground, "ShapeDM_L", {50, 26}),
                      Swatch(ground, "ShapeDM_M", {134, 26}),
                      Swatch(ground, "ShapeDM_R", {218, 26})};
  Separator(ground, 84);
  Separator(ground, 168);

  QGroupBox* leds = Group(this, tr("Light Emitting Diode"), {455, 8, 169, 65});
  // Shown in the order of the car's lamps: LED1, LED0, LED2.
  car_leds_[1] = Led(leds, "JvLED1", {24, 20});
  // The index is the LED's number, not its place from the left, so that ShowLeds and
  // DescribeControls can count through 0, 1, 2 while the middle lamp is LED0.
  car_leds_[0] = Led(leds, "JvLED0", {76, 20});
  car_leds_[2] = Led(leds, "JvLED2", {128, 20});
  Label(leds, "LED1", {18, 44});
  Label(leds, "LED0", {70, 44});
  Label(leds, "LED2", {122, 44});

  QGroupBox* direction = Group(this, tr("Direction Sensor"), {632, 8, 128, 65});
  heading_label_ = new QLabel(HeadingCaption(0), direction);
  heading_label_->setObjectName("LabelFangXiang");
  heading_label_->setGeometry(16, 30, 96, 16);

  zoom_list_ = new QComboBox(this);
  zoom_list_->setObjectName("CB_Zoom");
  zoom_list_->setGeometry(770, 32, 70, 22);
  FillZoomList(*zoom_list_);
  // activated comes only from a choice by the user. A signal that also follows changes made in
  // code would send the factor set by ShowZoomFactor back out as a choice.
  connect(zoom_list_, &QComboBox::activated, this,
          &IndicatorPanel::ZoomItemChosen);
  status_line_ = new StatusLine(this);
  // The width is left at 0 here, as it depends on the panel's; resizeEvent sets it.
  status_line_->setGeometry(kStatusLeft, 8, 0, 65);

  DescribeControls();
  // Must come last: it uses the lamps, the swatches, the heading label and the status line.
  ShowSensors(SensorState{});
}

// The bumper and ground names were marked in the context "varnock::IndicatorPanel", which is the
// one tr looks in here; marking them in another would leave them untranslated.
void IndicatorPanel::DescribeControls() {
  for (std::size_t i = 0; i < 3; ++i) {
    wall_leds_[i]->SetMeaning(
        tr(kBumpers[i]), tr("touching a wall"), tr("free"),
        tr("Lit while this bumper of the car touches a wall"));
  }
  for (std::size_t i = 0; i < 3; ++i) {
    ground_leds_[i]->SetMeaning(
        tr(kGrounds[i]), tr("bright floor"), tr("dark floor"),
        tr("Lit while this ground sensor sees a bright floor"));
    ground_swatches_[i]->setAccessibleDescription(
        tr("The colour this ground sensor sees, and its COLOR code"));
  }
  for (std::size_t i = 0; i < 3; ++i) {
    car_leds_[i]->SetMeaning(
        QString("LED%1").arg(i), tr("lit"), tr("dark"),
        tr("The car's LED%1, lit by a 0 bit of LED").arg(i));
  }
  heading_label_->setAccessibleDescription(
      tr("Direction sensor: the car's heading, as COMPASS reads it"));
  zoom_list_->setAccessibleName(tr("Zoom"));
  zoom_list_->setAccessibleDescription(tr("How large the arena is shown"));
}

void IndicatorPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The line takes what is left to the right of kStatusLeft, less a margin of 8: a panel 1200 wide
  // gives 342. Below 858 the difference is negative and is cut to 0.
  status_line_->resize(std::max(0, width() - kStatusLeft - 8),
                       status_line_->height());
}

void IndicatorPanel::ShowSensors(const SensorState& s) {
  const std::array<bool, 3> walls = {s.WallLeft, s.WallFront, s.WallRight};
  for (std::size_t i = 0; i < 3; ++i) {
    wall_leds_[i]->SetOn(walls[i]);
    // Announces only the step from free to touching. Readings of free, touching, touching, free,
    // touching give two announcements, at the second and the fifth. touching_ is updated on each
    // call, so that leaving the wall makes the next touch count as new.
    if (walls[i] && !touching_[i]) {
      status_line_->Announce(tr(kTouches[i]));
    }
    touching_[i] = walls[i];
  }
  for (std::size_t i = 0; i < 3; ++i) {
    ground_leds_[i]->SetOn(s.GroundBright[i]);
    // The lamp is set before this check, because brightness is shown on each call, while the
    // swatch and its text are left alone as long as the colour stays the same.
    if (shown_colors_[i] == s.GroundColor[i]) continue;
    shown_colors_[i] = s.GroundColor[i];
    const uint32_t c = s.GroundColor[i];
    // Red lies in the lowest byte, then green, then blue. 0xFF8040 gives red 0x40, green 0x80 and
    // blue 0xFF, which name() writes as "#4080ff".
    const QColor color(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    ground_swatches_[i]->SetColor(color, tr("%1 colour: code %2 (%3)")
                                             .arg(tr(kGrounds[i]))
                                             .arg(s.ColorCode[i])
                                             .arg(color.name()));
  }
  ShowHeading(s.Heading);
}

void IndicatorPanel::ShowZoomFactor(double factor) {
  // The namespace is needed: inside this method the plain name finds the member itself, which
  // hides the free function of the zoom list.
  varnock::ShowZoomFactor(*zoom_list_, factor);
}

// leds is indexed by LED number and true means lit, so the 0 bit that lights a lamp must already
// be turned into true by the caller.
void IndicatorPanel::ShowLeds(const std::array<bool, 3>& leds) {
  for (std::size_t i = 0; i < 3; ++i) car_leds_[i]->SetOn(leds[i]);
}

void IndicatorPanel::ShowHeading(int heading) {
  const QString caption = HeadingCaption(heading);
  // ShowSensors comes here on each call, so the label is touched only when the caption really
  // differs.
  if (heading_label_->text() != caption) heading_label_->setText(caption);
}

}  // namespace varnock
