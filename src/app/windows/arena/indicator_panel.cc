#include "windows/arena/indicator_panel.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "windows/arena/zoom_list.h"

namespace varnock {
namespace {

QGroupBox* Group(QWidget* parent, const QString& caption, QRect geometry) {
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

void Label(QWidget* parent, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->move(at);
  label->adjustSize();
}

QFrame* Swatch(QWidget* parent, const char* name, QPoint at) {
  auto* swatch = new QFrame(parent);
  swatch->setObjectName(name);
  swatch->setGeometry(QRect(at, QSize(24, 24)));
  swatch->setFrameShape(QFrame::Box);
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
  connect(zoom_list_, &QComboBox::activated, this,
          &IndicatorPanel::ZoomItemChosen);

  ShowSensors(SensorState{});
}

void IndicatorPanel::ShowSensors(const SensorState& s) {
  wall_leds_[0]->SetOn(s.WallLeft);
  wall_leds_[1]->SetOn(s.WallFront);
  wall_leds_[2]->SetOn(s.WallRight);
  for (std::size_t i = 0; i < 3; ++i) {
    ground_leds_[i]->SetOn(s.GroundBright[i]);
    // Restyling a widget is costly; only a new colour is shown.
    if (shown_colors_[i] == s.GroundColor[i]) continue;
    shown_colors_[i] = s.GroundColor[i];
    const uint32_t c = s.GroundColor[i];
    QPalette palette = ground_swatches_[i]->palette();
    palette.setColor(QPalette::Window,
                     QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    ground_swatches_[i]->setPalette(palette);
  }
  ShowHeading(s.Heading);
}

void IndicatorPanel::ShowZoomFactor(double factor) {
  varnock::ShowZoomFactor(*zoom_list_, factor);
}

void IndicatorPanel::ShowLeds(const std::array<bool, 3>& leds) {
  for (std::size_t i = 0; i < 3; ++i) car_leds_[i]->SetOn(leds[i]);
}

void IndicatorPanel::ShowHeading(int heading) {
  const QString caption = HeadingCaption(heading);
  if (heading_label_->text() != caption) heading_label_->setText(caption);
}

}  // namespace varnock
