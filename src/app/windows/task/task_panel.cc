/*
 * Shows the pupil one task as a scrollable column: title, text, start, clock, goals, verdict,
 * hints and buttons. The constructor builds the fixed widgets once, and Show then fills them from
 * the session it is given, building goal rows anew only when the task changes. The session is not
 * stored, so the panel is only as fresh as the last call of Show. Clicks go out as signals: a link
 * in the verdict names a program line or a goal, and a click on a goal row gives its index. Text
 * from the task file or the program is escaped before it enters a rich text label.
 */
#include "windows/task/task_panel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>

#include "tasks/grading.h"
#include "tasks/hints.h"
#include "tasks/verdict_words.h"
#include "windows/access/focus_frame.h"
#include "windows/access/text_size.h"
#include "windows/access/theme_colors.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

// The title's size against the rest of the panel's text.
constexpr double kTitleScale = 1.2;

// What a hidden goal says until the run was judged.
const char* const kHiddenGoal =
    QT_TRANSLATE_NOOP("varnock::TaskPanel", "one more check by your teacher");

void SetText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

// Asks whether the widget would show if its parent did. Plain isVisible() is false for every child
// while the panel itself is hidden, so it could not tell a row that was switched off from one that
// is merely off screen.
void SetShown(QWidget* widget, bool shown) {
  if (widget->isVisibleTo(widget->parentWidget()) != shown) {
    widget->setVisible(shown);
  }
}

QString Html(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped();
}

QString Seconds(int64_t ticks) {
  return QString::fromStdString(SecondsWords(ticks));
}

// The colour of a row's text in state, on the panel's ground.
QString RowColor(GoalState state, const QPalette& palette) {
  const VerdictHue hue = state == GoalState::kMet      ? VerdictHue::kPass
                         : state == GoalState::kBroken ? VerdictHue::kFail
                                                       : VerdictHue::kPending;
  return VerdictText(hue, palette.color(QPalette::Window),
                     palette.color(QPalette::WindowText))
      .name();
}

// A row of the checklist: its mark (a ring, a tick or a cross, so that the
// shape says what the colour says), the goal and what was measured.
QString GoalRow(GoalState state, const QString& goal, const std::string& count,
                const QPalette& palette) {
  // The goal must arrive here as HTML already, while count is plain text and is escaped below. A
  // met goal with the count "2 of 3" gives a coloured tick, the goal in the same colour, then "— 2
  // of 3" in the pending colour. A pending goal gets no span and keeps the label's own text
  // colour.
  const char* mark = state == GoalState::kMet      ? "✔"
                     : state == GoalState::kBroken ? "✘"
                                                   : "○";
  const QString color = RowColor(state, palette);
  const QString pending = RowColor(GoalState::kPending, palette);
  QString row = QString("<span style=\"color:%1\">%2</span> ").arg(color, mark);
  row += state == GoalState::kPending
             ? goal
             : QString("<span style=\"color:%1\">%2</span>").arg(color, goal);
  if (!count.empty()) {
    row += QString(" <span style=\"color:%1\">— %2</span>")
               .arg(pending, Html(count));
  }
  return row;
}

// A goal's row as words to be read out: its state first.
QString GoalWords(GoalState state, const QString& goal,
                  const std::string& count) {
  QString words = state == GoalState::kMet      ? TaskPanel::tr("Met: %1")
                  : state == GoalState::kBroken ? TaskPanel::tr("Broken: %1")
                                                : TaskPanel::tr("Pending: %1");
  words = words.arg(goal);
  if (!count.empty()) words += " — " + QString::fromStdString(count);
  return words;
}

// A row of the checklist: its marks and colours, and its words.
void ShowGoal(QLabel* row, GoalState state, const QString& goal,
              const std::string& count) {
  SetText(row, GoalRow(state, goal.toHtmlEscaped(), count, row->palette()));
  const QString words = GoalWords(state, goal, count);
  // Setting an accessible name notifies screen readers, so it is set only when the words differ
  // and not on each refresh.
  if (row->accessibleName() != words) row->setAccessibleName(words);
}

QString Points(double points) {
  return QString::fromStdString(PointsWords(points));
}

// A failed goal's sentence as grading writes it, the goal a link to the
// moment that decided it and its line a link that puts the cursor there,
// with the line's statement.
QString FailureHtml(const TaskSession& session, std::size_t goal_index,
                    const Goal& goal, const GoalResult& result) {
  // A copy, so its text can be turned into a link before the sentence is put together. Goal 2
  // becomes a link to "goal:2", which the banner's handler turns into GoalClicked(2).
  GoalFailure failure = FailureOf(goal, result);
  failure.what = QString("<a href=\"goal:%1\">%2</a>")
                     .arg(goal_index)
                     .arg(Html(failure.what))
                     .toStdString();
  // A negative line means that no program line belongs to the failure, so the sentence carries
  // only the goal's link.
  if (failure.program_line < 0) {
    return QString::fromStdString(FailureSentence(failure));
  }
  const std::string statement = session.Statement(failure.program_line);
  // The statement is filled in last: each arg() replaces the lowest marker left, so a "%1" in the
  // pupil's own code would otherwise be taken for a marker.
  const QString link =
      QString("<a href=\"line:%1\">%2%3</a>")
          .arg(failure.program_line)
          .arg(TaskPanel::tr("line %1").arg(failure.program_line))
          .arg(statement.empty() ? QString() : " " + Html(statement));
  return QString::fromStdString(FailureSentence(failure, link.toStdString()));
}

}  // namespace

TaskPanel::TaskPanel(QWidget* parent) : QScrollArea(parent) {
  setObjectName("TaskPanel");
  // The content takes the width of the view, which makes the labels wrap. This is needed because
  // the horizontal scroll bar is switched off and wider text could not be reached.
  setWidgetResizable(true);
  // Tab stops at what the panel holds, which it scrolls into view.
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(this);
  column_ = new QVBoxLayout(content);
  column_->setContentsMargins(4, 2, 4, 2);
  column_->setSpacing(4);
  // What the pupil reads in turn with Tab is a FocusLabel.
  const auto label = [&](const char* name, bool read_in_turn = false) {
    QLabel* l = read_in_turn ? new FocusLabel(content) : new QLabel(content);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    column_->addWidget(l);
    return l;
  };
  title_ = label("TaskTitle");
  text_ = label("TaskText", true);
  text_->setAccessibleDescription(tr("What the task asks"));
  // Undoes the rich text that the helper sets: the task's text appears literally, so a "<" in it
  // is no markup and Show must pass it unescaped.
  text_->setTextFormat(Qt::PlainText);
  start_ = label("TaskStart");
  clock_ = label("TaskClock");
  // A layout, not a widget of its own, so that wrapped rows grow taller.
  checklist_ = new QVBoxLayout;
  checklist_->setSpacing(2);
  column_->addLayout(checklist_);
  banner_ = label("TaskBanner", true);
  banner_->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                   Qt::LinksAccessibleByKeyboard);
  banner_->setMargin(6);
  banner_->setAccessibleDescription(
      tr("The verdict of the last run; Tab reaches its link to the program "
         "line, Enter follows it"));
  banner_->hide();
  connect(banner_, &QLabel::linkActivated, this, [this](const QString& link) {
    // Both prefixes are five characters long, hence mid(5): "line:12" emits LineClicked(12). A new
    // kind of link needs its own prefix here and in FailureHtml.
    if (link.startsWith("line:")) emit LineClicked(link.mid(5).toInt());
    if (link.startsWith("goal:")) emit GoalClicked(link.mid(5).toInt());
  });
  hints_ = label("TaskHints");
  hints_->hide();
  hint_button_ = new QPushButton(tr("Hint"), content);
  hint_button_->setObjectName("ButtonHint");
  hint_button_->setToolTip(tr("One more hint from your teacher"));
  hint_button_->hide();
  connect(hint_button_, &QPushButton::clicked, this, &TaskPanel::HintAsked);
  column_->addWidget(hint_button_);
  check_button_ = new QPushButton(tr("Check all variants"), content);
  check_button_->setObjectName("ButtonCheckVariants");
  check_button_->setAccessibleDescription(
      tr("Run the program from every start of the task at full speed, as "
         "your teacher grades it"));
  check_button_->setToolTip(
      tr("Run the program from every start of the task at full speed, as your "
         "teacher grades it"));
  column_->addWidget(check_button_);
  column_->addStretch(1);
  setWidget(content);
  // Comes after setWidget, because SetTextScale reaches the content through widget(), which is
  // null until then.
  SetTextScale(1.0);
}

void TaskPanel::SetTextScale(double scale) {
  // Both sizes start from the panel's own font, which is never changed here, so calls do not add
  // up: scale 1.5 given twice is still 1.5. The title has a font of its own and must be set each
  // time, here at 1.5 × 1.2 = 1.8.
  widget()->setFont(ScaledFont(font(), scale));
  QFont title = ScaledFont(font(), scale * kTitleScale);
  title.setBold(true);
  title_->setFont(title);
}

QString TaskPanel::BannerWords() const {
  // ShowBanner leaves the old verdict in the label when it hides it, so a hidden banner must give
  // no words. isHidden() looks at the banner's own flag, so the words are still given while the
  // whole panel is off screen.
  if (banner_->isHidden()) return {};
  // The bullets of the broken goals stay, as a pause between them.
  return QTextDocumentFragment::fromHtml(banner_->text()).toPlainText();
}

// Relies on the stretch being the last item of the column. With the ten items of the constructor
// the first widget goes in at index 9, below the check button, and the next at index 10, below the
// first.
void TaskPanel::AddBelow(QWidget* widget) {
  // Above the stretch that keeps the rows at the top.
  column_->insertWidget(column_->count() - 1, widget);
}

void TaskPanel::BuildGoalRows(int count) {
  // Deleting a label also takes it out of the checklist layout and the tab order, so only the list
  // of pointers is left to clear.
  for (QLabel* row : goals_) delete row;
  goals_.clear();
  QWidget* before = text_;
  for (int i = 0; i < count; ++i) {
    auto* row = new FocusLabel(widget());
    row->setObjectName(QString("TaskGoal%1").arg(i));
    row->setWordWrap(true);
    row->setTextFormat(Qt::RichText);
    row->setAccessibleDescription(tr("A goal of the task"));
    // Labels have no click signal; the filter lets eventFilter see the mouse on each row.
    row->installEventFilter(this);
    checklist_->addWidget(row);
    goals_.push_back(row);
    // Tab reads the goals in their order, after the task's text.
    setTabOrder(before, row);
    before = row;
  }
}

void TaskPanel::Show(const TaskSession& session) {
  const Task* task = session.task();
  // Only the pointers are compared. The rows must match the task before ShowChecklist runs, since
  // it uses a row's index for the session's goals too.
  if (task != shown_task_) {
    shown_task_ = task;
    BuildGoalRows(task == nullptr ? 0 : static_cast<int>(task->goals.size()));
  }
  // Every row that depends on a task is dealt with here, and the return is needed: ShowHints and
  // ShowBanner use the task without a null test.
  if (task == nullptr) {
    SetText(title_, tr("No task"));
    SetText(text_, tr("Open a task from the Task menu."));
    SetShown(text_, true);
    SetShown(start_, false);
    SetShown(clock_, false);
    SetShown(banner_, false);
    SetShown(hints_, false);
    SetShown(hint_button_, false);
    check_button_->setEnabled(false);
    return;
  }
  check_button_->setEnabled(true);
  const std::string title = InLanguage(task->title, task->title_in);
  const std::string text = InLanguage(task->text, task->text_in);
  SetText(title_, Html(title.empty() ? task->id : title));
  SetText(text_, QString::fromStdString(text));
  SetShown(text_, !text.empty());
  const std::size_t variants = task->variants.size();
  SetShown(start_, variants > 1);
  if (variants > 1) {
    // The session counts starts from 0 and the pupil from 1, so variant 0 of three reads "Start 1
    // of 3". The name goes in last, so that a percent sign in it is not taken for a marker.
    SetText(start_, tr("Start %1 of %2: %3")
                        .arg(session.variant() + 1)
                        .arg(variants)
                        .arg(Html(session.setting().name)));
  }
  ShowClock(session);
  ShowChecklist(session);
  ShowBanner(session);
  ShowHints(session);
}

void TaskPanel::ShowClock(const TaskSession& session) {
  SetShown(clock_, true);
  const QString limit = Seconds(session.setting().tick_limit);
  // The order of the tests is the rule: a run played back comes before the run being watched, and
  // that before the judged result. With none of them, only the time limit of the current start is
  // shown.
  if (const TaskWatch* played = session.played_back()) {
    SetText(clock_,
            tr("Played back: %1 of %2").arg(Seconds(played->tick()), limit));
  } else if (const TaskWatch* watch = session.watch()) {
    SetText(clock_, tr("Time: %1 of %2").arg(Seconds(watch->tick()), limit));
  } else if (session.state() == TaskRunState::kJudged) {
    SetText(clock_, tr("Time: %1").arg(Seconds(session.result()->ticks)));
  } else {
    SetText(clock_, tr("Time limit: %1").arg(limit));
  }
}

void TaskPanel::ShowChecklist(const TaskSession& session) {
  // Stays empty when the session has no watch to show; the rows then fall through to the last
  // branch and read as pending without a count.
  std::vector<GoalStatus> status;
  if (const TaskWatch* watch = session.shown_watch()) status = watch->Status();
  const bool judged = session.state() == TaskRunState::kJudged;
  const bool played = session.played_back() != nullptr;
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    const Goal& goal = session.setting().goals[i];
    const QString text = QString::fromStdString(GoalText(goal));
    // The verdict knows only passed or not, so a goal that was still pending when the run ended
    // now shows as broken. During playback this branch is skipped and the rows follow the watch
    // instead.
    if (judged && !played) {
      const GoalResult& result = session.result()->goals[i];
      ShowGoal(goals_[i], result.passed ? GoalState::kMet : GoalState::kBroken,
               text, result.measured);
    } else if (goal.hidden && !judged) {
      // Hides both the goal's text and its state, so that neither mark nor count gives it away.
      // Once the run is judged, playback shows hidden goals like the others.
      ShowGoal(goals_[i], GoalState::kPending, tr(kHiddenGoal), {});
    } else if (i < status.size()) {
      ShowGoal(goals_[i], status[i].state, text, status[i].counter);
    } else {
      ShowGoal(goals_[i], GoalState::kPending, text, {});
    }
    // A judged goal leads to the moment that decided it.
    goals_[i]->setCursor(judged ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
}

bool TaskPanel::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested first because the cast to QMouseEvent holds only for mouse events.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The position among the rows is the goal's index: the third row emits GoalClicked(2). Other
    // watched objects are not found and emit nothing.
    const auto row = std::find(goals_.begin(), goals_.end(), watched);
    if (row != goals_.end()) {
      emit GoalClicked(static_cast<int>(row - goals_.begin()));
    }
  }
  // The event is passed on, never swallowed: QScrollArea filters its content widget's events
  // itself to follow changes of its size.
  return QScrollArea::eventFilter(watched, event);
}

void TaskPanel::ShowHints(const TaskSession& session) {
  const Task& task = *session.task();
  const int count = HintCount(task);
  SetShown(hints_, count > 0);
  SetShown(hint_button_, count > 0);
  if (count == 0) return;
  const HintLadder* ladder = session.hints();
  // The ladder may be null, which counts as no hints shown and leaves the button disabled below.
  const int shown =
      ladder == nullptr ? 0 : static_cast<int>(ladder->shown().size());
  QString text;
  for (int i = 0; i < shown; ++i) {
    text += tr("%1<b>Hint %2:</b> %3")
                .arg(i == 0 ? "" : "<br>")
                .arg(i + 1)
                .arg(Html(HintText(
                    task, ladder->shown()[static_cast<std::size_t>(i)])));
  }
  // With three hints, none shown and hints_after at 2, this reads "Your teacher has 3 hints for
  // you after 2 runs that fail."
  if (shown == 0) {
    const QString hints = count == 1 ? tr("a hint") : tr("%1 hints").arg(count);
    const QString after = task.hints_after == 1
                              ? tr("a run that fails")
                              : tr("%1 runs that fail").arg(task.hints_after);
    text = tr("Your teacher has %1 for you after %2.").arg(hints, after);
  }
  SetText(hints_, text);
  const int left = count - shown;
  // Whether the pupil may ask is the ladder's decision; the number left only sets the caption. One
  // shown of three gives "Hint (2 left)", even while the button is disabled.
  hint_button_->setEnabled(ladder != nullptr && ladder->MayAsk());
  const QString caption = left == 0   ? tr("No hints left")
                          : left == 1 ? tr("Hint (1 left)")
                                      : tr("Hint (%1 left)").arg(left);
  if (hint_button_->text() != caption) hint_button_->setText(caption);
}

void TaskPanel::ShowBanner(const TaskSession& session) {
  QString text;
  VerdictHue hue = VerdictHue::kPending;
  if (session.state() == TaskRunState::kStopped) {
    text = tr("<b>Stopped</b> — %1").arg(session.stop_reason().toHtmlEscaped());
    hue = VerdictHue::kPending;
  } else if (session.state() == TaskRunState::kJudged) {
    const Task& task = *session.task();
    const VariantRun& run = *session.result();
    if (session.solved()) {
      // The run's result holds only the points earned, so the possible total is summed from the
      // task: goals of 5 and 10 points give "of 15 points".
      double max_points = 0;
      for (const Goal& goal : task.goals) max_points += goal.points;
      text =
          tr("<b>Solved</b> — %1 of %2 points in %3")
              .arg(Points(run.points), Points(max_points), Seconds(run.ticks));
      if (task.variants.size() > 1) {
        text +=
            tr("<br>This start is solved. Check all variants to try every "
               "start.");
      }
      hue = VerdictHue::kPass;
    } else {
      text = tr("<b>Not yet</b>");
      for (const std::string& breach : session.breaches()) {
        text += "<br>• " + Html(breach);
      }
      // One index serves the results, the setting's goals and the number in the link, so all must
      // keep the same order.
      for (std::size_t i = 0; i < run.goals.size(); ++i) {
        const GoalResult& result = run.goals[i];
        if (result.passed) continue;
        text += "<br>• " +
                FailureHtml(session, i, session.setting().goals[i], result);
      }
      hue = VerdictHue::kFail;
    }
  }
  // Text is empty unless the run was stopped or judged, which hides the banner. Showing it must
  // come before the accessible name is set, as BannerWords gives nothing for a hidden banner.
  SetShown(banner_, !text.isEmpty());
  if (text.isEmpty()) return;
  if (banner_->text() != text) {
    banner_->setText(text);
    banner_->setAccessibleName(BannerWords());
  }
  // Worked out even when the text is unchanged, so that a new palette recolours a verdict already
  // shown. The colours come from the panel's palette, and the selector depends on the object name
  // "TaskBanner".
  const QString style =
      QString(
          "QLabel#TaskBanner { background: %1; color: %2; border-radius: "
          "4px; }")
          .arg(VerdictGround(hue, palette().color(QPalette::Window),
                             palette().color(QPalette::WindowText))
                   .name(),
               palette().color(QPalette::WindowText).name());
  if (banner_->styleSheet() != style) banner_->setStyleSheet(style);
}

}  // namespace varnock
