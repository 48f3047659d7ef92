/*
 * Makes a finished run again from its recipe, tick by tick, and then lets the user move to a
 * chosen tick of it or play it forward. Offer starts the remaking in slices, Collect gathers
 * marks, statement ticks and the car's path on the way, and Made checks the end and opens the bar.
 * From then on ShowTick sets the target, MoveToTarget picks one of two replays to reach it, and
 * Show puts the result into the arena, the editor's row and the timeline. End returns everything
 * to the live world and is also the starting state.
 */
#include "windows/playback/playback.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <limits>

#include "simulation/simulator.h"
#include "tasks/verdict_words.h"
#include "windows/arena/arena.h"
#include "windows/common/command_action.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"
#include "windows/playback/playback_bar.h"
#include "windows/run/frame_clock.h"

namespace varnock {
namespace {

// A move of at most this many ticks is made at once, without slices: it
// takes well under a millisecond.
constexpr int64_t kTicksAtOnce = 64;
// Starting a replay afresh costs about as much as this many ticks: a new
// world, and the car settled at its start.
constexpr int64_t kRestartTicks = 100;
// Touches of walls less than this many ticks apart are one: the car scrapes
// along or rocks against the wall.
constexpr int64_t kTouchGap = 20;

QPointF CarPoint(const Simulator& sim) {
  const Vec3 at = sim.world().BodyPose(CarPart::kCarBody).position;
  return {at.x, at.z};
}

// Compares bytes, not values: 0.0 and -0.0 count as different, so even the smallest drift in a run
// made again is noticed.
bool SameBits(const Vec3& a, const Vec3& b) {
  return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

// Whether a run made again ended where the run itself did, to the bit.
bool EndsAsRecorded(const Simulator& sim, const RecordedRun& run) {
  const Pose car = sim.world().BodyPose(CarPart::kCarBody);
  return SameBits(car.position, run.car.position) &&
         SameBits(car.axis_x, run.car.axis_x) &&
         SameBits(car.direction, run.car.direction) &&
         sim.interpreter().variables() == run.variables;
}

QString Moment(int64_t tick) {
  return QString::fromStdString(MomentWords(tick));
}

}  // namespace

// The order matters: BuildBar connects the play button to an action that CreateActions made, and
// End disables both the bar's tools and the actions, so it comes last. No signal leaves that first
// End, since there is no recipe yet.
Playback::Playback(PlaybackParts parts, QWidget* bar_parent)
    : QObject(bar_parent),
      parts_(std::move(parts)),
      sliced_(new SlicedReplay(parts_.clock, this)),
      pacer_(parts_.clock) {
  CreateActions();
  BuildBar(bar_parent);
  connect(sliced_, &SlicedReplay::Arrived, this, &Playback::Arrived);
  connect(parts_.editor, &QsciScintilla::textChanged, this, &Playback::End);
  End();
}

Playback::~Playback() {
  // The arena outlives the replays it was shown from only by a moment.
  if (shown_) parts_.arena->ShowFrom(nullptr);
}

void Playback::CreateActions() {
  using Row = CommandRow<Playback, PlaybackCommand>;
  const Row commands[] = {
      {PlaybackCommand::kPlay, "ActionPlayBack",
       QT_TRANSLATE_NOOP("varnock::Commands", "Play back"), "F8",
       QT_TRANSLATE_NOOP(
           "varnock::Commands",
           "Play the last run back from the tick shown, at the speed chosen; "
           "again to pause"),
       &Playback::TogglePlay},
      {PlaybackCommand::kTickBack, "ActionTickBack",
       QT_TRANSLATE_NOOP("varnock::Commands", "A tick back"), "Alt+Left",
       QT_TRANSLATE_NOOP("varnock::Commands",
                         "Show the last run one tick earlier"),
       nullptr},
      {PlaybackCommand::kTickForward, "ActionTickForward",
       QT_TRANSLATE_NOOP("varnock::Commands", "A tick on"), "Alt+Right",
       QT_TRANSLATE_NOOP("varnock::Commands",
                         "Show the last run one tick later"),
       nullptr},
      {PlaybackCommand::kStatementBack, "ActionStatementBack",
       QT_TRANSLATE_NOOP("varnock::Commands", "The statement before"), "Alt+Up",
       QT_TRANSLATE_NOOP(
           "varnock::Commands",
           "Show the last run where the statement before started"),
       nullptr},
      {PlaybackCommand::kStatementForward, "ActionStatementForward",
       QT_TRANSLATE_NOOP("varnock::Commands", "The statement after"),
       "Alt+Down",
       QT_TRANSLATE_NOOP("varnock::Commands",
                         "Show the last run where the next statement started"),
       nullptr},
  };
  NewCommandActions(this, commands, actions_);
  // The four stepping commands have no handler in the table because their methods take a
  // direction; these lambdas supply it.
  connect(action(PlaybackCommand::kTickBack), &QAction::triggered, this,
          [this] { StepTicks(-1); });
  connect(action(PlaybackCommand::kTickForward), &QAction::triggered, this,
          [this] { StepTicks(1); });
  connect(action(PlaybackCommand::kStatementBack), &QAction::triggered, this,
          [this] { StepStatement(-1); });
  connect(action(PlaybackCommand::kStatementForward), &QAction::triggered, this,
          [this] { StepStatement(1); });
}

void Playback::BuildBar(QWidget* parent) {
  auto* bar = new PlaybackBar(parent);
  bar_ = bar;
  play_button_ = bar->play_button();
  timeline_ = bar->timeline();
  time_ = bar->time();
  // The click goes through the action, so the button and F8 share one path and one enabled state.
  connect(play_button_, &QPushButton::clicked, action(PlaybackCommand::kPlay),
          &QAction::trigger);
  connect(timeline_, &Timeline::TickChosen, this, &Playback::ShowTick);
}

// While a sliced move is under way this is already its goal, so quick steps add up: three steps
// back from 100 aim at 97 even if the arena has not followed yet. Before any tick is shown it is
// the run's end, so the first step back in a run of 300 ticks shows 299.
int64_t Playback::tick() const {
  return active_ ? target_ : timeline_->last_tick();
}

void Playback::Offer(std::shared_ptr<const RunRecipe> recipe,
                     std::optional<RecordedRun> check) {
  // The former playback ends even when the new run is then refused.
  End();
  if (!recipe || parts_.document->Lines() != recipe->program) return;
  recipe_ = std::move(recipe);
  check_ = std::move(check);
  marker_ = marker_factory_ ? marker_factory_() : nullptr;
  seeker_ = std::make_unique<RunReplay>(recipe_);
  if (!seeker_->started()) {
    End();
    return;
  }
  // The start position goes in first, so that after one Collect per tick path_[n] is the car's
  // place at tick n.
  path_ = {CarPoint(seeker_->simulator())};
  moving_ = seeker_.get();
  // The run's length is not known yet, so the goal is the largest number and the replay stops at
  // its own end.
  sliced_->MoveTowards(seeker_.get(), std::numeric_limits<int64_t>::max(),
                       [this] { Collect(); });
}

void Playback::Collect() {
  const RunReplay& replay = *seeker_;
  const int64_t tick = replay.tick();
  const TickEvents& events = replay.simulator().events();
  // Ticks arrive in rising order, which the binary searches in StepStatement rely on.
  if (events.statement) statement_ticks_.push_back(tick);
  if (!events.contacts.empty()) {
    // The gap counts from the last tick in contact, not from the last mark. After a scrape ending
    // at tick 130, a contact begun at 150 is still the same touch (20 is not more than 20), while
    // one begun at 151 gets a mark of its own.
    if (!events.contacts_begun.empty() &&
        (last_touch_ < 0 || tick - last_touch_ > kTouchGap)) {
      marks_.push_back({tick, MarkKind::kWallTouch,
                        tr("A wall touched %1").arg(Moment(tick))});
    }
    last_touch_ = tick;
  }
  path_.push_back(CarPoint(replay.simulator()));
  if (marker_) marker_->AfterTick(replay, marks_);
}

void Playback::Made() {
  if (marker_) marker_->AtEnd(*seeker_, marks_);
  if (check_ && !EndsAsRecorded(seeker_->simulator(), *check_)) {
    End();
    emit Message(
        tr("This run cannot be played back: made again, it did not end where "
           "it ended."));
    return;
  }
  // This leaves seeker_ null; it is made again when a move first needs it. active_ stays false, so
  // the arena goes on showing the live world until a tick is chosen.
  shown_ = std::move(seeker_);
  ready_ = true;
  timeline_->SetLastTick(shown_->tick());
  timeline_->SetTick(shown_->tick());
  timeline_->SetMarks(marks_);
  time_->setText(
      tr("%1 in all")
          .arg(QString::fromStdString(SecondsWords(shown_->tick()))));
  ShowReady(true);
  emit Ready();
  if (pending_) {
    const int64_t tick = *pending_;
    pending_.reset();
    ShowTick(tick);
  }
}

void Playback::AddMarks(const std::vector<TimelineMark>& marks) {
  marks_.insert(marks_.end(), marks.begin(), marks.end());
  timeline_->SetMarks(marks_);
}

void Playback::ShowTick(int64_t tick) {
  if (!recipe_) return;
  if (!ready_) {
    // The length is still unknown, so the tick is kept unclamped; a later choice replaces it, and
    // Made shows the last one.
    pending_ = tick;
    return;
  }
  target_ = std::clamp<int64_t>(tick, 0, last_tick());
  timeline_->SetTick(target_);
  active_ = true;
  MoveToTarget();
}

void Playback::MoveToTarget() {
  // A move cut short leaves its replay at some tick in between, and the costs below are counted
  // from there.
  sliced_->Cancel();
  moving_ = nullptr;
  if (seeker_ && seeker_->tick() == target_ && shown_->tick() != target_) {
    std::swap(shown_, seeker_);
  }
  if (shown_->tick() == target_) {
    Show();
    return;
  }
  // The shown replay only moves on; the seeker also starts afresh.
  constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
  // Going back is impossible for the shown replay, hence the endless cost. With it at 1000, a
  // target of 400 costs the seeker 200 from tick 200, but 500 from tick 700, as it must start
  // afresh (400 + 100).
  const int64_t by_shown =
      shown_->tick() < target_ ? target_ - shown_->tick() : kNever;
  const int64_t by_seeker = seeker_ && seeker_->tick() <= target_
                                ? target_ - seeker_->tick()
                                : target_ + kRestartTicks;
  RunReplay* mover = shown_.get();
  if (by_seeker < by_shown) {
    if (!seeker_) seeker_ = std::make_unique<RunReplay>(recipe_);
    mover = seeker_.get();
  }
  // A fresh start costs at least 100, above the limit of 64, so it is always sliced; only short
  // moves forward are made here.
  if (std::min(by_shown, by_seeker) <= kTicksAtOnce) {
    mover->MoveTowards(target_);
    moving_ = mover;
    Arrived();
    return;
  }
  moving_ = mover;
  sliced_->MoveTowards(mover, target_);
}

void Playback::Arrived() {
  if (!ready_) {
    Made();
    return;
  }
  // When the seeker made the move, the two change roles, and the replay shown until now becomes
  // the seeker for later moves.
  if (moving_ != nullptr && moving_ == seeker_.get()) {
    std::swap(shown_, seeker_);
  }
  moving_ = nullptr;
  Show();
}

void Playback::Show() {
  const Simulator& sim = shown_->simulator();
  // Must be set anew each time, as a swap changes which simulator is shown.
  parts_.arena->ShowFrom(&sim);
  parts_.run_control->ShowPlayedBackRow(ShownRow(sim.interpreter()));
  timeline_->SetTick(shown_->tick());
  time_->setText(tr("%1 (tick %2 of %3)")
                     .arg(QString::fromStdString(SecondsWords(shown_->tick())))
                     .arg(shown_->tick())
                     .arg(last_tick()));
  parts_.arena->Show();
  emit Shown();
}

void Playback::StepTicks(int64_t delta) {
  if (ready_) ShowTick(tick() + delta);
}

void Playback::StepStatement(int direction) {
  if (!ready_) return;
  const int64_t now = tick();
  const std::vector<int64_t>& ticks = statement_ticks_;
  // With statements started at 5, 12 and 20, tick 12 leads on to 20 and back to 5, while tick 15
  // leads back to 12. Past the last start it goes to the run's end, before the first to tick 0.
  if (direction > 0) {
    const auto next = std::upper_bound(ticks.begin(), ticks.end(), now);
    ShowTick(next == ticks.end() ? last_tick() : *next);
  } else {
    const auto next = std::lower_bound(ticks.begin(), ticks.end(), now);
    ShowTick(next == ticks.begin() ? 0 : *std::prev(next));
  }
}

void Playback::TogglePlay() {
  if (!ready_) return;
  playing_ = !playing_;
  // The first frame plays one tick's time, however long ago the last was.
  if (playing_) pacer_.Restart();
  // At the end there is nothing left to play, so playing begins again from the start. That move
  // may be sliced; Frame waits until it is done.
  if (playing_ && tick() >= last_tick()) ShowTick(0);
  if (playing_ && !active_) ShowTick(tick());
  ShowPlayButton();
  if (playing_ && parts_.frame_clock != nullptr) parts_.frame_clock->Wake();
}

void Playback::ShowReady(bool ready) {
  // The bar keeps its room, so that the arena does not move when a run
  // ends.
  timeline_->setEnabled(ready);
  play_button_->setEnabled(ready);
  for (QAction* a : actions_) a->setEnabled(ready);
  if (!ready) {
    timeline_->SetMarks({});
    timeline_->SetLastTick(0);
    time_->setText(tr("Run a program to play it back"));
  }
  ShowPlayButton();
}

void Playback::ShowPlayButton() {
  play_button_->setIcon(bar_->style()->standardIcon(
      playing_ ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  play_button_->setToolTip(playing_ ? tr("Pause the playback (F8)")
                                    : tr("Play the run back (F8)"));
  play_button_->setAccessibleName(playing_ ? tr("Pause the playback")
                                           : tr("Play back"));
  play_button_->setAccessibleDescription(play_button_->toolTip());
}

void Playback::Frame() {
  if (!playing_ || !ready_ || sliced_->busy()) return;
  if (pacer_.speed() != parts_.run_control->speed()) {
    pacer_.set_speed(parts_.run_control->speed());
  }
  pacer_.BeginFrame();
  // One frame may play several ticks or none, as the pacer allows, but the arena is drawn once,
  // after the last of them.
  while (shown_->tick() < last_tick() && pacer_.NextTick()) {
    shown_->MoveTowards(shown_->tick() + 1);
  }
  // Keeps tick() in step with playing, so that a step after a pause starts from the tick on
  // screen.
  target_ = shown_->tick();
  Show();
  if (shown_->tick() >= last_tick()) {
    playing_ = false;
    ShowPlayButton();
  }
}

void Playback::End() {
  // The sliced move holds a plain pointer to a replay, so it is cancelled before the replays are
  // destroyed; likewise the arena lets go of the shown simulator before shown_ is reset.
  sliced_->Cancel();
  moving_ = nullptr;
  const bool was = recipe_ != nullptr;
  if (shown_ || active_) parts_.arena->ShowFrom(nullptr);
  parts_.run_control->ShowPlayedBackRow(-1);
  shown_.reset();
  seeker_.reset();
  marker_.reset();
  recipe_.reset();
  check_.reset();
  marks_.clear();
  statement_ticks_.clear();
  path_.clear();
  last_touch_ = -1;
  pending_.reset();
  ready_ = active_ = playing_ = false;
  ShowReady(false);
  // Editing calls End on every change of the text; without a run there is nothing to redraw or
  // announce. The signals come last, so that their receivers find the state already cleared.
  if (!was) return;
  parts_.arena->Show();
  emit Ended();
  emit Shown();
}

}  // namespace varnock
