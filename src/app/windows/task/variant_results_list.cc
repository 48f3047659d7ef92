#include "windows/task/variant_results_list.h"

#include <QColor>

#include "windows/access/theme_colors.h"

namespace varnock {
namespace {

// Only result rows carry their variant's index.
constexpr int kVariantIndexRole = Qt::UserRole;

// A row whose text tells hue on the list's ground.
QListWidgetItem* Row(const QString& text, VerdictHue hue,
                     const QPalette& palette) {
  auto* item = new QListWidgetItem(text);
  item->setForeground(VerdictText(hue, palette.color(QPalette::Base),
                                  palette.color(QPalette::Text)));
  return item;
}

}  // namespace

VariantResultsList::VariantResultsList(QWidget* parent) : QListWidget(parent) {
  setObjectName(kObjectName);
  setAccessibleName(tr("Results of every start"));
  setAccessibleDescription(
      tr("A row for each start of the task. Enter puts that start in the "
         "arena"));
  // A row says why a start failed: it wraps rather than hides the words.
  setWordWrap(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setResizeMode(QListView::Adjust);
  setSpacing(2);
  connect(this, &QListWidget::itemClicked, this, &VariantResultsList::Choose);
  // Choosing a variant twice does no harm, so a style that activates on
  // one click may send both.
  connect(this, &QListWidget::itemActivated, this, &VariantResultsList::Choose);
}

void VariantResultsList::ShowResults(const QVector<VariantCheckRow>& rows) {
  clear();
  for (int i = 0; i < rows.size(); ++i) {
    const VariantCheckRow& row = rows[i];
    const QString name = row.variant.isEmpty() ? tr("the task") : row.variant;
    QListWidgetItem* item = row.solved ? Row("✓ " + name + " — " + tr("solved"),
                                             VerdictHue::kPass, palette())
                                       : Row("✗ " + name + " — " + row.problem,
                                             VerdictHue::kFail, palette());
    item->setData(kVariantIndexRole, i);
    item->setToolTip(item->text());
    addItem(item);
  }
}

void VariantResultsList::ShowRunning() {
  clear();
  addItem(Row(tr("checking every start…"), VerdictHue::kPending, palette()));
}

void VariantResultsList::ShowFailure(const QString& reason) {
  clear();
  QListWidgetItem* item =
      Row(tr("the check could not be made: %1").arg(reason), VerdictHue::kFail,
          palette());
  item->setToolTip(item->text());
  addItem(item);
}

void VariantResultsList::Choose(QListWidgetItem* item) {
  const QVariant index = item->data(kVariantIndexRole);
  if (index.isValid()) emit VariantChosen(index.toInt());
}

}  // namespace varnock
