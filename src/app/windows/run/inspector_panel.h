#pragma once

#include <QScrollArea>
#include <QString>
#include <array>
#include <cstdint>

class QGridLayout;
class QLabel;

namespace varnock {

class ColorSwatch;
class Simulator;

/// The inspector beside the arena view (object name "Inspector"): what the
/// program and the car are doing, in plain words, shown after every frame.
/// The program: whether it runs, the line running (or next, while paused
/// before it), what it waits for, the GOSUB depth, the open FOR loops, the
/// sound and RECO. The 26 variables, a value that just changed in bold on a
/// yellow ground. The car: each bumper touching or free, each ground sensor's
/// colour, colour code and dark or bright, JKX with its six bits, COMPASS,
/// the LEDs, the motor speeds and the pen. Tests read each value's label by
/// its object name ("InspectLine", "InspectVarA", ...).
class InspectorPanel : public QScrollArea {
  Q_OBJECT

 public:
  /// A variable stays marked as changed this many ticks (half a second of
  /// simulated time), and while paused after a step, if it changed in it.
  static constexpr int64_t kChangedTicks = 50;

  explicit InspectorPanel(QWidget* parent = nullptr);

  /// Shows the state after the last tick. Cheap when little changed: only
  /// labels whose text differs are set.
  void Show(const Simulator& simulator);

  /// Whether variable letter ('A' to 'Z') is marked as just changed.
  bool IsMarkedChanged(char letter) const;

 private:
  void BuildProgramSection(QGridLayout* program);
  void BuildVariablesSection(QGridLayout* vars);
  /// Bumpers, ground sensors and JKX.
  void BuildSensorRows(QGridLayout* car);
  /// COMPASS, LEDs, motors and pen.
  void BuildDriveRows(QGridLayout* car);
  /// A colour swatch in front of a value label of the last row.
  static ColorSwatch* PutSwatchBefore(QGridLayout* grid, QLabel* value);
  /// A value label in the next row of a section, with its name beside it.
  QLabel* AddRow(QGridLayout* grid, const QString& name,
                 const char* object_name, const QString& tip);
  void ShowProgram(const Simulator& simulator);
  void ShowVariables(const Simulator& simulator);
  void ShowCar(const Simulator& simulator);

  QLabel* state_ = nullptr;
  QLabel* line_ = nullptr;
  QLabel* wait_ = nullptr;
  QLabel* gosub_ = nullptr;
  QLabel* loops_ = nullptr;
  QLabel* sound_ = nullptr;
  QLabel* reco_ = nullptr;

  std::array<QLabel*, 26> variables_{};
  std::array<int16_t, 26> shown_values_{};
  std::array<int64_t, 26> changed_at_{};
  std::array<bool, 26> marked_{};
  int64_t paused_at_ = 0;
  int64_t step_start_ = 0;

  std::array<QLabel*, 3> bumpers_{};       ///< left, front, right
  std::array<ColorSwatch*, 3> grounds_{};  ///< left, middle, right
  std::array<QLabel*, 3> ground_texts_{};  ///< left, middle, right
  QLabel* jkx_ = nullptr;
  std::array<QLabel*, 6> jk_bits_{};  ///< JK0 to JK5
  QLabel* compass_ = nullptr;
  QLabel* leds_ = nullptr;
  QLabel* motors_ = nullptr;
  ColorSwatch* pen_swatch_ = nullptr;
  QLabel* pen_ = nullptr;
};

}  // namespace varnock
