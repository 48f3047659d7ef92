/*
 * Turns the marker's findings into a counted title and a list whose rows lead to the places in the
 * editor. Each FindingsChanged signal runs Refill, which updates the title and the list's
 * visibility, then rebuilds the rows if their text differs. The rows store no positions: row i
 * stands for element i of the marker's findings, and GoToRow looks it up there when a row is
 * chosen.
 */
#include "windows/editor/problems_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

#include "windows/access/text_size.h"
#include "windows/editor/diagnostics_marker.h"
#include "windows/editor/editor_gutter.h"
#include "windows/editor/program_editor.h"

namespace varnock {
namespace {

constexpr int kIconSize = 12;
// Rows of findings the list has room for when it first shows them.
constexpr int kRowsShown = 5;

// Singular and plural are separate whole strings, so a translation can word each freely.
QString Errors(std::size_t n) {
  return (n == 1 ? ProblemsPanel::tr("%1 error")
                 : ProblemsPanel::tr("%1 errors"))
      .arg(n);
}

QString Warnings(std::size_t n) {
  return (n == 1 ? ProblemsPanel::tr("%1 warning")
                 : ProblemsPanel::tr("%1 warnings"))
      .arg(n);
}

}  // namespace

ProblemsPanel::ProblemsPanel(DiagnosticsMarker* marker, ProgramEditor* editor,
                             QWidget* parent)
    : QWidget(parent), marker_(marker), editor_(editor), icon_size_(kIconSize) {
  setObjectName("Problems");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  title_ = new QLabel(this);
  title_->setObjectName("ProblemsTitle");
  title_->setContentsMargins(3, 1, 3, 1);
  title_->setToolTip(
      tr("What will not run as written, found while you type. Click a row to "
         "go to the line; point at a wavy line for its message."));
  layout->addWidget(title_);
  list_ = new QListWidget(this);
  list_->setObjectName("ProblemList");
  list_->setAccessibleName(tr("Problems"));
  list_->setAccessibleDescription(
      tr("The lines that will not run as written. Enter goes to the line"));
  list_->setWordWrap(true);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setResizeMode(QListView::Adjust);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setIconSize(QSize(icon_size_, icon_size_));
  layout->addWidget(list_, 1);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { GoToRow(list_->row(item)); });
  // Activation covers Enter. On desktops where a single click also activates, GoToRow runs twice
  // with the same row and ends at the same spot.
  connect(list_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { GoToRow(list_->row(item)); });
  connect(marker_, &DiagnosticsMarker::FindingsChanged, this,
          &ProblemsPanel::Refill);
  // Takes over findings the marker already holds; with none it hides the list and shrinks the
  // panel to its title from the start.
  Refill();
}

QString ProblemsPanel::Title() const { return title_->text(); }

// Asks isHidden() rather than isVisible(), so the hint is right even before the window is on
// screen. With a title of 18 pixels, lines of 16 and a frame of 1, the height is 18 + 5 * 16 + 2 =
// 100.
QSize ProblemsPanel::sizeHint() const {
  const int title = title_->sizeHint().height();
  if (list_->isHidden()) return {QWidget::sizeHint().width(), title};
  return {QWidget::sizeHint().width(),
          title + kRowsShown * fontMetrics().lineSpacing() +
              2 * list_->frameWidth()};
}

void ProblemsPanel::Refill() {
  const std::vector<EditorFinding>& findings = marker_->findings();
  QStringList rows;
  std::size_t errors = 0;
  for (const EditorFinding& f : findings) {
    if (f.finding.severity == Severity::kError) ++errors;
    // "Text line": the messages speak of program line numbers themselves.
    rows << tr("Text line %1: %2")
                .arg(f.line + 1)
                .arg(QString::fromStdString(f.finding.message));
  }
  // Whatever is not an error counts as a warning: three findings with one error read "Problems: 1
  // error, 2 warnings".
  const std::size_t warnings = findings.size() - errors;
  title_->setText(
      findings.empty()
          ? tr("Problems: none")
          : tr("Problems: %1, %2").arg(Errors(errors), Warnings(warnings)));
  // Read before setHidden() changes it, because RowsShown is meant for the step from no rows to
  // some, not for every refill.
  const bool rows_shown = !list_->isHidden();
  list_->setHidden(rows.isEmpty());
  // Without rows the panel may not grow past its title; QWIDGETSIZE_MAX, Qt's default maximum,
  // lifts that limit again.
  setMaximumHeight(rows.isEmpty() ? title_->sizeHint().height()
                                  : QWIDGETSIZE_MAX);
  if (!rows.isEmpty() && !rows_shown) emit RowsShown();
  // Typing elsewhere leaves the list as it is, scrolled where it was.
  if (rows == shown_rows_) return;
  shown_rows_ = rows;
  list_->clear();
  // Rows are added in the order of the findings; GoToRow depends on the two having the same index.
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const bool error = findings[i].finding.severity == Severity::kError;
    auto* item =
        new QListWidgetItem(QIcon(QPixmap::fromImage(ProblemIcon(
                                findings[i].finding.severity, icon_size_))),
                            rows[static_cast<qsizetype>(i)], list_);
    item->setToolTip(error
                         ? tr("Error: this line will not do what it says")
                         : tr("Warning: this line runs, perhaps not as meant"));
  }
}

void ProblemsPanel::SetTextScale(double scale) {
  // The scale is applied to the parent's font, not the panel's own, so calls do not add up: 1.5
  // and then 2 gives twice the size, not three times. The panel must have a parent by now.
  setFont(ScaledFont(parentWidget()->font(), scale));
  // Marks grow with the scale but do not shrink below their usual size: 1.5 gives 18 pixels, 0.5
  // still gives 12.
  icon_size_ = std::max(kIconSize, static_cast<int>(kIconSize * scale));
  list_->setIconSize(QSize(icon_size_, icon_size_));
  // The rows are made anew with marks of the new size.
  shown_rows_.clear();
  Refill();
  updateGeometry();
}

void ProblemsPanel::GoToRow(int row) {
  const std::vector<EditorFinding>& findings = marker_->findings();
  if (row < 0 || static_cast<std::size_t>(row) >= findings.size()) return;
  // The start is read at the moment of the click, since an edit can move a finding within its line
  // while the row's text, and so the list, stays the same.
  editor_->GoToPosition(findings[static_cast<std::size_t>(row)].start);
}

}  // namespace varnock
