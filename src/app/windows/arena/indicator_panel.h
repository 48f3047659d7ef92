#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "interpreter/sensor_state.h"
#include "windows/common/led_indicator.h"

class QComboBox;
class QResizeEvent;
class QFrame;
class QLabel;

namespace varnock {

class ColorSwatch;
class StatusLine;

/// The strip under the arena view: the wall, ground and light sensors, the
/// car's LEDs, the compass, the zoom list and, at its right, the status
/// line. Each lamp and colour says its state in words to assistive
/// technology, and a bumper that starts to touch a wall is announced on
/// the status line.
class IndicatorPanel : public QWidget {
  Q_OBJECT

 public:
  explicit IndicatorPanel(QWidget* parent = nullptr);

  /// The line that says what just happened.
  StatusLine* status_line() const { return status_line_; }

  /// Shows the readings of the last tick.
  void ShowSensors(const SensorState& sensors);
  /// Shows the LEDs: LED0, LED1, LED2, each lit or not.
  void ShowLeds(const std::array<bool, 3>& leds);
  /// Shows a heading, 0 to 360 degrees, as "%3d degree".
  void ShowHeading(int heading);
  /// Shows the view's zoom in the zoom list: its item, or the percentage
  /// in the list's box when no item has it.
  void ShowZoomFactor(double factor);

 signals:
  /// The user chose an item of the zoom list.
  void ZoomItemChosen(int item);

 protected:
  /// The status line takes the width right of the zoom list.
  void resizeEvent(QResizeEvent* event) override;

 private:
  /// Gives the lamps and the zoom list their words.
  void DescribeControls();

  // Tests find these by object name.
  std::array<LedIndicator*, 3> wall_leds_{};       ///< left, front, right
  std::array<LedIndicator*, 3> ground_leds_{};     ///< left, middle, right
  std::array<ColorSwatch*, 3> ground_swatches_{};  ///< left, middle, right
  std::array<LedIndicator*, 3> car_leds_{};        ///< LED0, LED1, LED2
  QLabel* heading_label_ = nullptr;
  QComboBox* zoom_list_ = nullptr;
  std::array<uint32_t, 3> shown_colors_{1, 1, 1};
  /// The bumpers touching at the last readings: left, front, right.
  std::array<bool, 3> touching_{};
  /// Right of the zoom list, as wide as the strip leaves.
  StatusLine* status_line_ = nullptr;
};

/// The heading caption: the number right-aligned in three characters, a
/// blank and "degree".
QString HeadingCaption(int heading);

}  // namespace varnock
