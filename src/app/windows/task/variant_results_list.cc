#include "windows/task/variant_results_list.h"

#include <QColor>

namespace varnock {
namespace {

// Only result rows carry their variant's index.
constexpr int kVariantIndexRole = Qt::UserRole;

const QColor kSolvedColor(0x1e, 0x7b, 0x34);
const QColor kFailedColor(0xc0, 0x1c, 0x28);
const QColor kRunningColor(0x80, 0x80, 0x80);

QListWidgetItem* Row(const QString& text, const QColor& color) {
  auto* item = new QListWidgetItem(text);
  item->setForeground(color);
  return item;
}

}  // namespace

VariantResultsList::VariantResultsList(QWidget* parent) : QListWidget(parent) {
  setObjectName(kObjectName);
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
    QListWidgetItem* item =
        row.solved ? Row("✓ " + name + " — " + tr("solved"), kSolvedColor)
                   : Row("✗ " + name + " — " + row.problem, kFailedColor);
    item->setData(kVariantIndexRole, i);
    item->setToolTip(item->text());
    addItem(item);
  }
}

void VariantResultsList::ShowRunning() {
  clear();
  addItem(Row(tr("checking every start…"), kRunningColor));
}

void VariantResultsList::ShowFailure(const QString& reason) {
  clear();
  QListWidgetItem* item =
      Row(tr("the check could not be made: %1").arg(reason), kFailedColor);
  item->setToolTip(item->text());
  addItem(item);
}

void VariantResultsList::Choose(QListWidgetItem* item) {
  const QVariant index = item->data(kVariantIndexRole);
  if (index.isValid()) emit VariantChosen(index.toInt());
}

}  // namespace varnock
