#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "windows/playback/sliced_replay.h"
#include "windows/playback/timeline.h"
#include "windows/run/run_control.h"
#include "windows/run/run_pacer.h"

class QAction;
class QLabel;
class QPushButton;
class QWidget;

namespace varnock {

class Arena;
class FrameClock;
class ProgramDocument;
class ProgramEditor;
class RunReplay;

/// The commands of a playback.
enum class PlaybackCommand : std::size_t {
  kPlay,
  kTickBack,
  kTickForward,
  kStatementBack,
  kStatementForward,
};

/// Adds the marks of one kind of run (a task's) to the timeline while the
/// run is first made again.
class TimelineMarker {
 public:
  virtual ~TimelineMarker() = default;
  /// After each tick of the replay.
  virtual void AfterTick(const RunReplay& replay,
                         std::vector<TimelineMark>& marks) = 0;
  /// Once it stands at the run's end.
  virtual void AtEnd(const RunReplay& replay,
                     std::vector<TimelineMark>& marks) = 0;
};

/// What a playback shows the moments of a run on; all must outlive it.
struct PlaybackParts {
  /// Shows the floor and car of the tick played back.
  Arena* arena = nullptr;
  /// Marks the line the tick ran; its speed is the speed of playing back.
  RunControl* run_control = nullptr;
  /// Whose program a run played back must be.
  const ProgramDocument* document = nullptr;
  /// Editing its text ends the playback.
  ProgramEditor* editor = nullptr;
  /// Kept awake while playing back; may be null.
  FrameClock* frame_clock = nullptr;
  /// Measures the slices of making a run again; the steady clock when
  /// empty.
  SlicedReplay::Clock clock;
};

/// A run played back (object name of its bar "PlaybackBar"): after a run,
/// the run is made again from its start, tick for tick, in a simulator of
/// its own, and a timeline under the arena ("Timeline", with
/// "ButtonPlayBack" and the time "PlaybackTime") lets the pupil choose any
/// tick of it. The arena, the indicators, the inspector, the editor's
/// running line and, through Shown, the task's checklist then show that
/// tick as it was. Commands, each an action with its key: "Play back" (F8,
/// at the speed list's speed, "ActionPlayBack"), a tick back and on
/// (Alt+Left, Alt+Right, "ActionTickBack", "ActionTickForward"), the
/// statement before and after (Alt+Up, Alt+Down, "ActionStatementBack",
/// "ActionStatementForward"). Editing the program, changing the arena or a
/// new run ends the playback.
class Playback : public QObject {
  Q_OBJECT

 public:
  /// The bar is made as a child of bar_parent, its tools disabled until a
  /// run is ready.
  Playback(PlaybackParts parts, QWidget* bar_parent);
  ~Playback() override;

  QWidget* bar() const { return bar_; }
  Timeline* timeline() const { return timeline_; }
  QAction* action(PlaybackCommand command) const {
    return actions_[static_cast<std::size_t>(command)];
  }
  /// The actions in menu order.
  const std::array<QAction*, 5>& actions() const { return actions_; }

  /// Offers a run to play back: it is made again, in slices while the
  /// window goes on, to its end; then Ready, and the timeline shows it.
  /// When check is given, the run made again must end where it ended, or it
  /// is not offered and a Message says so. A run whose program is no
  /// longer the document's is not offered.
  void Offer(std::shared_ptr<const RunRecipe> recipe,
             std::optional<RecordedRun> check = std::nullopt);
  /// Offers a run the run control recorded.
  void OfferRecorded(const RecordedRun& run) { Offer(run.recipe, run); }
  /// Shows a tick of the run offered, once it is ready (at once when it
  /// is); the timeline moves there at once.
  void ShowTick(int64_t tick);
  /// Ends the playback: the timeline goes and everything shows the world
  /// as it is again.
  void End();
  /// One frame of the window: playing back moves on by the ticks of the
  /// speed list's speed.
  void Frame();
  /// Plays back from the tick shown, or stops playing back.
  void TogglePlay();

  /// Whether the run offered was made to its end and can be shown.
  bool ready() const { return ready_; }
  /// Whether a played back tick is shown instead of the world as it is.
  bool active() const { return active_; }
  bool playing() const { return playing_; }
  /// Whether a run is being made again.
  bool busy() const { return sliced_->busy(); }
  /// The tick chosen last, and the run's last tick.
  int64_t tick() const;
  int64_t last_tick() const { return timeline_->last_tick(); }
  /// The replay at the tick shown (while active), or at the end of the run
  /// once it is ready; null before. Valid until the next Shown or Ended.
  const RunReplay* shown() const { return shown_.get(); }
  /// The car's centre (world X and Z) at each tick of the run, the first
  /// at its start; empty until it is ready.
  const std::vector<QPointF>& path() const { return path_; }
  /// Adds marks to the timeline of the run offered.
  void AddMarks(const std::vector<TimelineMark>& marks);
  /// Makes the marker of each run offered from now on.
  void set_marker_factory(
      std::function<std::unique_ptr<TimelineMarker>()> factory) {
    marker_factory_ = std::move(factory);
  }

 signals:
  /// The run offered was made again to its end and can be shown.
  void Ready();
  /// A tick was shown, or the world as it is again after the playback.
  void Shown();
  /// The playback ended.
  void Ended();
  /// A line for the message pane.
  void Message(const QString& line);

 private:
  void BuildBar(QWidget* parent);
  void CreateActions();
  /// After each tick of the run as it is first made: its marks and path.
  void Collect();
  /// The run was made to its end.
  void Made();
  /// A move of one of the replays arrived.
  void Arrived();
  /// Shows the replay shown_ at its tick.
  void Show();
  /// The bar and the actions as a run ready or none.
  void ShowReady(bool ready);
  /// The play button's icon and tip, as playing_ says.
  void ShowPlayButton();
  void StepTicks(int64_t delta);
  void StepStatement(int direction);
  /// Starts moving to target_ with the replay that gets there soonest.
  void MoveToTarget();

  PlaybackParts parts_;
  QWidget* bar_ = nullptr;
  Timeline* timeline_ = nullptr;
  QPushButton* play_button_ = nullptr;
  QLabel* time_ = nullptr;
  std::array<QAction*, 5> actions_{};
  SlicedReplay* sliced_ = nullptr;
  RunPacer pacer_;

  std::shared_ptr<const RunRecipe> recipe_;
  std::optional<RecordedRun> check_;
  /// The replay shown, and the one that moves to a tick not near it.
  std::unique_ptr<RunReplay> shown_;
  std::unique_ptr<RunReplay> seeker_;
  /// Which replay the sliced move moves.
  RunReplay* moving_ = nullptr;
  std::unique_ptr<TimelineMarker> marker_;
  std::function<std::unique_ptr<TimelineMarker>()> marker_factory_;
  std::vector<TimelineMark> marks_;
  std::vector<int64_t> statement_ticks_;
  std::vector<QPointF> path_;
  int64_t last_touch_ = -1;
  int64_t target_ = 0;
  std::optional<int64_t> pending_;
  bool ready_ = false;
  bool active_ = false;
  bool playing_ = false;
};

}  // namespace varnock
