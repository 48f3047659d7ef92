#pragma once

#include <QScrollArea>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace varnock {

class TaskSession;
struct Task;

/// The task beside the arena view (object name "TaskPanel"): its title and
/// the text the pupil reads ("TaskTitle", "TaskText"), the start chosen
/// ("TaskStart"), the run's time ("TaskClock"), a checklist of its goals in
/// plain words ("TaskGoal0", ...), each pending, met (green) or broken
/// (red) with a live count, and after a run a banner ("TaskBanner"):
/// "Solved" with points and time, or "Not yet" with each broken goal, what
/// was measured and a link to the program line that was running then.
/// Clicking a goal of the banner or of a judged checklist asks for the tick
/// that decided it. While a run is played back, the time and the checklist
/// are those of the tick shown. The teacher's hints offered so far follow
/// ("TaskHints"), with "Hint" ("ButtonHint") naming how many are left.
/// "Check all variants" ("ButtonCheckVariants") sits below. The rows and
/// the banner say their state in words to assistive technology ("Met:
/// Stop in the box — 1.4 units inside").
class TaskPanel : public QScrollArea {
  Q_OBJECT

 public:
  explicit TaskPanel(QWidget* parent = nullptr);

  /// Shows the session as it stands. Cheap when little changed: only
  /// labels whose text differs are set.
  void Show(const TaskSession& session);

  /// Shows every text of the panel scale times its usual size.
  void SetTextScale(double scale);

  /// The banner as words to be read out ("Solved — 2 of 2 points in 2.5
  /// s"); empty while it is hidden.
  QString BannerWords() const;

  /// Where the variants' results go, under the button.
  void AddBelow(QWidget* widget);
  QPushButton* check_button() const { return check_button_; }

 signals:
  /// A program line's link in the banner was clicked.
  void LineClicked(int line);
  /// A goal of the banner or the checklist was clicked, by its index.
  void GoalClicked(int goal);
  /// The Hint button was pressed.
  void HintAsked();

 protected:
  /// A click on a checklist row is a click on its goal.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// The checklist's rows, one per goal, made when the task changed.
  void BuildGoalRows(int count);
  void ShowClock(const TaskSession& session);
  void ShowChecklist(const TaskSession& session);
  void ShowBanner(const TaskSession& session);
  void ShowHints(const TaskSession& session);

  QLabel* title_ = nullptr;
  QLabel* text_ = nullptr;
  QLabel* start_ = nullptr;
  QLabel* clock_ = nullptr;
  QVBoxLayout* checklist_ = nullptr;
  std::vector<QLabel*> goals_;
  QLabel* banner_ = nullptr;
  QLabel* hints_ = nullptr;
  QPushButton* hint_button_ = nullptr;
  QPushButton* check_button_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  /// The task whose goals the checklist's rows are made for.
  const Task* shown_task_ = nullptr;
};

}  // namespace varnock
