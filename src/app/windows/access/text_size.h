#pragma once

#include <QFont>
#include <QObject>

class QAction;

namespace varnock {

class Settings;

/// The same font scale times as high, in pixels or points as it is given;
/// at least 1 high.
QFont ScaledFont(const QFont& font, double scale);

/// Sets QT_SCALE_FACTOR for the application about to start when the
/// settings keep a large interface, unless the desktop sets it already.
/// Called before the application object is made, which reads it once.
void ApplyLargeInterface(const Settings& settings);

/// How large the window shows what the pupil reads. The text size of the
/// panes (the editor, the message pane, the Problems list and the task
/// panel) is one size for all of them, kept in the settings: "Larger text"
/// (Ctrl++ or Ctrl+=), "Smaller text" (Ctrl+-) and "Normal text size"
/// (Ctrl+0) change it wherever the focus is, but in the arena view, whose
/// Ctrl+0 fits the arena. "Large interface" (Ctrl+Shift+I, checkable)
/// scales the whole window by kLargeInterfaceScale from the next start.
class TextSize : public QObject {
  Q_OBJECT

 public:
  /// The text sizes, in percent of the usual size, and the step between
  /// them.
  static constexpr int kMinPercent = 50;
  static constexpr int kMaxPercent = 300;
  static constexpr int kStepPercent = 25;
  /// What Large interface scales the whole window by.
  static constexpr double kLargeInterfaceScale = 1.5;

  /// settings keeps the size and must outlive this object.
  TextSize(Settings* settings, QObject* parent = nullptr);

  QAction* larger_action() const { return larger_; }
  QAction* smaller_action() const { return smaller_; }
  QAction* normal_action() const { return normal_; }
  QAction* large_interface_action() const { return large_interface_; }

  /// The text size, in percent of the usual size.
  int percent() const { return percent_; }
  /// The text size as a factor of the usual size.
  double scale() const { return percent_ / 100.0; }
  /// Sets the text size (cut to kMinPercent..kMaxPercent), keeps it and
  /// says so with Changed.
  void SetPercent(int percent);

 signals:
  /// The text size changed to scale times the usual size.
  void Changed(double scale);
  /// A line for the message pane.
  void Message(const QString& line);

 private:
  void ChooseLargeInterface(bool large);
  /// Larger and Smaller are enabled while the size can go that way.
  void ShowLimits();

  Settings* settings_;
  int percent_ = 100;
  QAction* larger_;
  QAction* smaller_;
  QAction* normal_;
  QAction* large_interface_;
};

}  // namespace varnock
