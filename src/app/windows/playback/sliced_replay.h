#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

namespace varnock {

class RunReplay;

/// Moves a replay towards a tick from the event loop, a few milliseconds at
/// a time, so that the window goes on meanwhile: a run of thousands of
/// ticks is made again without a frame missed.
class SlicedReplay : public QObject {
  Q_OBJECT

 public:
  /// The time now, steady, any origin.
  using Clock = std::function<std::chrono::nanoseconds()>;
  /// Time a slice may take before the event loop has its turn.
  static constexpr std::chrono::milliseconds kSlice{8};

  /// clock measures the slices; the steady clock when empty.
  explicit SlicedReplay(Clock clock = {}, QObject* parent = nullptr);

  /// Moves replay towards target (from its start again when target lies
  /// before it), calling after_tick after each tick when given; Arrived
  /// follows once it stands at target or at the run's end, never before
  /// this returns. A move still going is given up. replay must outlive the
  /// move or a Cancel.
  void MoveTowards(RunReplay* replay, int64_t target,
                   std::function<void()> after_tick = {});
  /// Gives up the move, if any; no Arrived follows.
  void Cancel();
  /// Whether a move goes on.
  bool busy() const { return replay_ != nullptr; }
  /// The tick the move goes to.
  int64_t target() const { return target_; }

 signals:
  void Arrived();

 private:
  void Slice();

  Clock clock_;
  QTimer timer_;
  RunReplay* replay_ = nullptr;
  int64_t target_ = 0;
  std::function<void()> after_tick_;
};

}  // namespace varnock
