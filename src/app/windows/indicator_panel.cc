/*
 * Builds a panel of lamps, colour swatches, a heading and a zoom list at fixed pixel positions,
 * and shows sensor values in it. The constructor makes the widgets once, each owned by its Qt
 * parent; the Show methods then only change their state. ShowSensors also updates the heading,
 * while the three numbered LEDs change only through ShowLeds.
 */
#include "windows/indicator_panel.h"

#include <QGroupBox>

namespace varnock {
namespace {

QGroupBox* Group(QWidget* parent, const char* caption, QRect geometry) {
  auto* box = new QGroupBox(caption, parent);
  box->setGeometry(geometry);
  return box;
}

LedIndicator* Led(QWidget* parent, const char* name, QPoint at) {
  auto* led = new LedIndicator(parent);
  led->setObjectName(name);
  led->move(at);
  return led;
}

void Label(QWidget* parent, const char* text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->move(at);
  // No layout sizes these labels, so each must take the size of its text itself.
  label->adjustSize();
}

QFrame* Swatch(QWidget* parent, const char* name, QPoint at) {
  auto* swatch = new QFrame(parent);
  swatch->setObjectName(name);
  swatch->setGeometry(QRect(at, QSize(24, 24)));
  swatch->setFrameShape(QFrame::Box);
  // Without this the Window colour that ShowSensors puts in the palette would not be painted.
  swatch->setAutoFillBackground(true);
  return swatch;
}

void Separator(QWidget* parent, int x) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(x, 14, 2, 46);
}

}  // namespace

QString HeadingCaption(int heading) {
  // Padded with blanks to three places: 7 gives "  7 degree" and 90 gives " 90 degree".
  return QString("%1 degree").arg(heading, 3);
}

IndicatorPanel::IndicatorPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("PanelBottom");
  setFixedHeight(82);

  // The groups stand 8 pixels apart: this one ends at 8 + 169 = 177 and the next starts at 185.
  // Widening one means moving all that stand right of it. Positions inside a group count from its
  // own corner.
  QGroupBox* wall = Group(this, "Wall Sensor", {8, 8, 169, 65});
  JvLEDZA_L = Led(wall, "JvLEDZA_L", {24, 20});
  JvLEDZA_F = Led(wall, "JvLEDZA_F", {76, 20});
  JvLEDZA_R = Led(wall, "JvLEDZA_R", {128, 20});
  Label(wall, "Left", {17, 44});
  Label(wall, "Front", {69, 44});
  Label(wall, "Right", {121, 44});

  QGroupBox* ground = Group(this, "Ground Sensor", {185, 8, 262, 65});
  // Three columns 84 pixels wide, each with a lamp and a swatch; the separators at 84 and 168 mark
  // their borders.
  JvLEDDM_L = Led(ground, "JvLEDDM_L", {24, 20});
  JvLEDDM_M = Led(ground, "JvLEDDM_M", {108, 20});
  JvLEDDM_R = Led(ground, "JvLEDDM_R", {192, 20});
  Label(ground, "F.L.", {20, 44});
  Label(ground, "F.M.", {104, 44});
  Label(ground, "F.R.", {188, 44});
  ShapeDM_L = Swatch(ground, "ShapeDM_L", {50, 26});
  ShapeDM_M = Swatch(ground, "ShapeDM_M", {134, 26});
  ShapeDM_R = Swatch(ground, "ShapeDM_R", {218, 26});
  Separator(ground, 84);
  Separator(ground, 168);

  QGroupBox* leds = Group(this, "Light Emitting Diode", {455, 8, 169, 65});
  // The lamps stand in the order 1, 0, 2 from left to right, not by number.
  JvLED1 = Led(leds, "JvLED1", {24, 20});
  JvLED0 = Led(leds, "JvLED0", {76, 20});
  JvLED2 = Led(leds, "JvLED2", {128, 20});
  Label(leds, "LED1", {18, 44});
  Label(leds, "LED0", {70, 44});
  Label(leds, "LED2", {122, 44});

  QGroupBox* direction = Group(this, "Direction Sensor", {632, 8, 128, 65});
  LabelFangXiang = new QLabel(HeadingCaption(0), direction);
  LabelFangXiang->setObjectName("LabelFangXiang");
  LabelFangXiang->setGeometry(16, 30, 96, 16);

  CB_Zoom = new QComboBox(this);
  CB_Zoom->setObjectName("CB_Zoom");
  CB_Zoom->setGeometry(770, 32, 70, 22);
  for (const char* item : {"50 %", "60 %", "70 %", "80 %", "90 %", "100 %",
                           "110 %", "120 %", "130 %"}) {
    CB_Zoom->addItem(item);
  }
  // Index 5 is "100 %"; an item added before it would shift the choice.
  CB_Zoom->setCurrentIndex(5);

  // Comes last because it uses the lamps, swatches and heading label made above.
  ShowSensors(SensorState{});
}

void IndicatorPanel::ShowSensors(const SensorState& s) {
  JvLEDZA_L->SetOn(s.WallLeft);
  JvLEDZA_F->SetOn(s.WallFront);
  JvLEDZA_R->SetOn(s.WallRight);
  JvLEDDM_L->SetOn(s.GroundBright[0]);
  JvLEDDM_M->SetOn(s.GroundBright[1]);
  JvLEDDM_R->SetOn(s.GroundBright[2]);
  QFrame* swatches[3] = {ShapeDM_L, ShapeDM_M, ShapeDM_R};
  for (std::size_t i = 0; i < 3; ++i) {
    // Restyling a widget is costly; only a new colour is shown.
    if (shown_colors_[i] == s.GroundColor[i]) continue;
    // Kept in step with the palette set below; a swatch coloured elsewhere would go unnoticed by
    // the comparison.
    shown_colors_[i] = s.GroundColor[i];
    // Red is in the lowest byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
    const uint32_t c = s.GroundColor[i];
    QPalette palette = swatches[i]->palette();
    palette.setColor(QPalette::Window,
                     QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    swatches[i]->setPalette(palette);
  }
  ShowHeading(s.Heading);
}

void IndicatorPanel::ShowLeds(const std::array<bool, 3>& leds) {
  // Indexed by LED number, so the first value goes to the middle lamp.
  JvLED0->SetOn(leds[0]);
  JvLED1->SetOn(leds[1]);
  JvLED2->SetOn(leds[2]);
}

void IndicatorPanel::ShowHeading(int heading) {
  const QString caption = HeadingCaption(heading);
  // An unchanged heading leaves the label alone, which spares a repaint.
  if (LabelFangXiang->text() != caption) LabelFangXiang->setText(caption);
}

}  // namespace varnock
