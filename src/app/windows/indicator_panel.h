#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <array>

#include "interpreter/sensor_state.h"
#include "windows/led_indicator.h"

namespace varnock {

/// The strip under the arena view: the wall, ground and light sensors, the
/// car's LEDs, the compass and the zoom list.
class IndicatorPanel : public QWidget {
  Q_OBJECT

 public:
  explicit IndicatorPanel(QWidget* parent = nullptr);

  /// Shows the readings of the last tick.
  void ShowSensors(const SensorState& sensors);
  /// Shows the LEDs: LED0, LED1, LED2, each lit or not.
  void ShowLeds(const std::array<bool, 3>& leds);
  /// Shows a heading, 0 to 360 degrees, as "%3d degree".
  void ShowHeading(int heading);

  LedIndicator* JvLEDZA_L;
  LedIndicator* JvLEDZA_F;
  LedIndicator* JvLEDZA_R;
  LedIndicator* JvLEDDM_L;
  LedIndicator* JvLEDDM_M;
  LedIndicator* JvLEDDM_R;
  QFrame* ShapeDM_L;
  QFrame* ShapeDM_M;
  QFrame* ShapeDM_R;
  LedIndicator* JvLED0;
  LedIndicator* JvLED1;
  LedIndicator* JvLED2;
  QLabel* LabelFangXiang;
  QComboBox* CB_Zoom;

 private:
  std::array<uint32_t, 3> shown_colors_{1, 1, 1};
};

/// The heading caption: the number right-aligned in three characters, a
/// blank and "degree".
QString HeadingCaption(int heading);

}  // namespace varnock
