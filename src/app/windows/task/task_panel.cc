#include "windows/task/task_panel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "tasks/grading.h"
#include "tasks/hints.h"
#include "tasks/verdict_words.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

const char* const kMetColor = "#1a7f37";
const char* const kBrokenColor = "#c62828";
const char* const kPendingColor = "#808080";
// What a hidden goal says until the run was judged.
const char* const kHiddenGoal =
    QT_TRANSLATE_NOOP("varnock::TaskPanel", "one more check by your teacher");

void SetText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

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

QString GoalRow(GoalState state, const QString& goal,
                const std::string& count) {
  const char* mark = "○";
  const char* color = kPendingColor;
  if (state == GoalState::kMet) {
    mark = "✔";
    color = kMetColor;
  } else if (state == GoalState::kBroken) {
    mark = "✘";
    color = kBrokenColor;
  }
  QString row = QString("<span style=\"color:%1\">%2</span> ").arg(color, mark);
  row += state == GoalState::kPending
             ? goal
             : QString("<span style=\"color:%1\">%2</span>").arg(color, goal);
  if (!count.empty()) {
    row += QString(" <span style=\"color:%1\">— %2</span>")
               .arg(kPendingColor, Html(count));
  }
  return row;
}

QString Points(double points) {
  return QString::fromStdString(PointsWords(points));
}

// A failed goal's sentence as grading writes it, the goal a link to the
// moment that decided it and its line a link that puts the cursor there,
// with the line's statement.
QString FailureHtml(const TaskSession& session, std::size_t goal_index,
                    const Goal& goal, const GoalResult& result) {
  GoalFailure failure = FailureOf(goal, result);
  failure.what = QString("<a href=\"goal:%1\">%2</a>")
                     .arg(goal_index)
                     .arg(Html(failure.what))
                     .toStdString();
  if (failure.program_line < 0) {
    return QString::fromStdString(FailureSentence(failure));
  }
  const std::string statement = session.Statement(failure.program_line);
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
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(this);
  column_ = new QVBoxLayout(content);
  column_->setContentsMargins(4, 2, 4, 2);
  column_->setSpacing(4);
  const auto label = [&](const char* name) {
    auto* l = new QLabel(content);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    column_->addWidget(l);
    return l;
  };
  title_ = label("TaskTitle");
  QFont font = title_->font();
  font.setBold(true);
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * 1.2);
  } else {
    font.setPixelSize(font.pixelSize() * 6 / 5);
  }
  title_->setFont(font);
  text_ = label("TaskText");
  text_->setTextFormat(Qt::PlainText);
  start_ = label("TaskStart");
  clock_ = label("TaskClock");
  // A layout, not a widget of its own, so that wrapped rows grow taller.
  checklist_ = new QVBoxLayout;
  checklist_->setSpacing(2);
  column_->addLayout(checklist_);
  banner_ = label("TaskBanner");
  banner_->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                   Qt::LinksAccessibleByKeyboard);
  banner_->setMargin(6);
  banner_->hide();
  connect(banner_, &QLabel::linkActivated, this, [this](const QString& link) {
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
  check_button_->setToolTip(
      tr("Run the program from every start of the task at full speed, as your "
         "teacher grades it"));
  column_->addWidget(check_button_);
  column_->addStretch(1);
  setWidget(content);
}

void TaskPanel::AddBelow(QWidget* widget) {
  // Above the stretch that keeps the rows at the top.
  column_->insertWidget(column_->count() - 1, widget);
}

void TaskPanel::BuildGoalRows(int count) {
  for (QLabel* row : goals_) delete row;
  goals_.clear();
  for (int i = 0; i < count; ++i) {
    auto* row = new QLabel(widget());
    row->setObjectName(QString("TaskGoal%1").arg(i));
    row->setWordWrap(true);
    row->setTextFormat(Qt::RichText);
    row->installEventFilter(this);
    checklist_->addWidget(row);
    goals_.push_back(row);
  }
}

void TaskPanel::Show(const TaskSession& session) {
  const Task* task = session.task();
  if (task != shown_task_) {
    shown_task_ = task;
    BuildGoalRows(task == nullptr ? 0 : static_cast<int>(task->goals.size()));
  }
  if (task == nullptr) {
    SetText(title_, tr("No task"));
    SetText(text_, tr("Open a task from the Task menu."));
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
  SetText(title_, Html(title.empty() ? task->id : title));
  SetText(text_, QString::fromStdString(InLanguage(task->text, task->text_in)));
  const std::size_t variants = task->variants.size();
  SetShown(start_, variants > 1);
  if (variants > 1) {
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
  std::vector<GoalStatus> status;
  if (const TaskWatch* watch = session.shown_watch()) status = watch->Status();
  const bool judged = session.state() == TaskRunState::kJudged;
  const bool played = session.played_back() != nullptr;
  for (std::size_t i = 0; i < goals_.size(); ++i) {
    const Goal& goal = session.setting().goals[i];
    QString row;
    if (judged && !played) {
      const GoalResult& result = session.result()->goals[i];
      row = GoalRow(result.passed ? GoalState::kMet : GoalState::kBroken,
                    Html(GoalText(goal)), result.measured);
    } else if (goal.hidden && !judged) {
      row = GoalRow(GoalState::kPending, tr(kHiddenGoal), {});
    } else if (i < status.size()) {
      row = GoalRow(status[i].state, Html(GoalText(goal)), status[i].counter);
    } else {
      row = GoalRow(GoalState::kPending, Html(GoalText(goal)), {});
    }
    SetText(goals_[i], row);
    // A judged goal leads to the moment that decided it.
    goals_[i]->setCursor(judged ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
}

bool TaskPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const auto row = std::find(goals_.begin(), goals_.end(), watched);
    if (row != goals_.end()) {
      emit GoalClicked(static_cast<int>(row - goals_.begin()));
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

void TaskPanel::ShowHints(const TaskSession& session) {
  const Task& task = *session.task();
  const int count = HintCount(task);
  SetShown(hints_, count > 0);
  SetShown(hint_button_, count > 0);
  if (count == 0) return;
  const HintLadder* ladder = session.hints();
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
  if (shown == 0) {
    const QString hints = count == 1 ? tr("a hint") : tr("%1 hints").arg(count);
    const QString after = task.hints_after == 1
                              ? tr("a run that fails")
                              : tr("%1 runs that fail").arg(task.hints_after);
    text = tr("Your teacher has %1 for you after %2.").arg(hints, after);
  }
  SetText(hints_, text);
  const int left = count - shown;
  hint_button_->setEnabled(ladder != nullptr && ladder->MayAsk());
  const QString caption = left == 0   ? tr("No hints left")
                          : left == 1 ? tr("Hint (1 left)")
                                      : tr("Hint (%1 left)").arg(left);
  if (hint_button_->text() != caption) hint_button_->setText(caption);
}

void TaskPanel::ShowBanner(const TaskSession& session) {
  QString text;
  QString background;
  if (session.state() == TaskRunState::kStopped) {
    text = tr("<b>Stopped</b> — %1").arg(session.stop_reason().toHtmlEscaped());
    background = "#ececec";
  } else if (session.state() == TaskRunState::kJudged) {
    const Task& task = *session.task();
    const VariantRun& run = *session.result();
    if (session.solved()) {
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
      background = "#d8f5d0";
    } else {
      text = tr("<b>Not yet</b>");
      for (const std::string& breach : session.breaches()) {
        text += "<br>• " + Html(breach);
      }
      for (std::size_t i = 0; i < run.goals.size(); ++i) {
        const GoalResult& result = run.goals[i];
        if (result.passed) continue;
        text += "<br>• " +
                FailureHtml(session, i, session.setting().goals[i], result);
      }
      background = "#fde2e1";
    }
  }
  SetShown(banner_, !text.isEmpty());
  if (text.isEmpty()) return;
  SetText(banner_, text);
  const QString style =
      QString("QLabel#TaskBanner { background: %1; border-radius: 4px; }")
          .arg(background);
  if (banner_->styleSheet() != style) banner_->setStyleSheet(style);
}

}  // namespace varnock
