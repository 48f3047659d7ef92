#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace varnock {

/// What a mark on the timeline stands for.
enum class MarkKind {
  kWallTouch,   ///< the car touched a wall
  kCheckpoint,  ///< a checkpoint was passed
  kGoalBroken,  ///< the tick that decided a goal the run broke
  kGoalMet,     ///< the tick that decided a goal the run kept
  kPathsPart,   ///< the run left the solution's path
};

/// One mark on the timeline: its tick, what it stands for, and the words
/// its tooltip shows.
struct TimelineMark {
  int64_t tick = 0;
  MarkKind kind = MarkKind::kWallTouch;
  QString text;
};

/// The ticks of a run as a bar under the arena (object name "Timeline"),
/// from its start (tick 0) to its last tick, with a handle at the tick
/// shown and the run's marks: wall touches under the bar, checkpoints over
/// it, the ticks that decided goals across it (a vermilion cross on top
/// for a goal broken, a green ring for one met) and where the run left the
/// solution's path as a violet diamond. A click or
/// a drag chooses a tick; with the focus, the arrow keys choose the next
/// or the last, Page Up and Page Down a second on or back, Home and End
/// the ends. The tooltip names the marks under the pointer.
class Timeline : public QWidget {
  Q_OBJECT

 public:
  explicit Timeline(QWidget* parent = nullptr);

  /// The run's last tick; the bar spans 0 to it.
  void SetLastTick(int64_t last);
  int64_t last_tick() const { return last_; }
  /// Moves the handle, cut to the bar.
  void SetTick(int64_t tick);
  int64_t tick() const { return tick_; }
  void SetMarks(std::vector<TimelineMark> marks);
  const std::vector<TimelineMark>& marks() const { return marks_; }

  /// The widget's x of a tick, and the tick nearest to an x.
  double XOfTick(int64_t tick) const;
  int64_t TickAtX(double x) const;

  QSize sizeHint() const override;

 signals:
  /// The user chose a tick: clicked, dragged or keyed.
  void TickChosen(int64_t tick);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Choose(int64_t tick);
  /// The marks within a few pixels of x, in words, one a line.
  QString MarksNear(double x) const;

  int64_t last_ = 0;
  int64_t tick_ = 0;
  std::vector<TimelineMark> marks_;
};

}  // namespace varnock
