#include "windows/common/panel_dock.h"

#include <QAction>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

namespace varnock {

PanelDock::PanelDock(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setObjectName("PanelMain");
  setHandleWidth(5);
  setChildrenCollapsible(false);
}

void PanelDock::Dock(QScrollArea* panel, QAction* shown_by) {
  // Between the arena view and the edit column.
  insertWidget(count() - 1, panel);
  panel->hide();
  connect(shown_by, &QAction::toggled, panel, &QWidget::setVisible);
  connect(shown_by, &QAction::toggled, this, [this, panel](bool shown) {
    MakeRoomForPanel(panel, shown);
    if (shown) emit PanelShown(panel);
  });
  // The column shows whole program lines; the arena view takes the rest and
  // gives each panel its width when it is shown.
  QList<int> sizes(count(), kPanelWidth);
  sizes.front() = window()->width() - handleWidth() - column_width_;
  sizes.back() = column_width_;
  setSizes(sizes);
  for (int i = 0; i < count(); ++i) setStretchFactor(i, i == 0 ? 1 : 0);
}

void PanelDock::MakeRoomForPanel(QScrollArea* panel, bool shown) {
  QList<int> sizes = this->sizes();
  const int index = indexOf(panel);
  if (shown && index > 0 && sizes[index] < panel_width()) {
    // A split kept while the panel was hidden gives it no width: it takes
    // its width from the arena.
    sizes[0] = std::max(sizes[0] + sizes[index] - panel_width(),
                        widget(0)->minimumWidth());
    sizes[index] = panel_width();
    setSizes(sizes);
  }
  QWidget* window = this->window();
  QSize& grown = grown_for_panel_[panel];
  if (window->isMaximized() || window->isFullScreen()) {
    grown = {};
    return;
  }
  const QScreen* shown_on = window->screen();
  if (shown && shown_on != nullptr) {
    const QRect room = shown_on->availableGeometry();
    grown = RoomFor(*panel, room);
    window->resize(window->size() + grown);
    // Stay on the screen: a window near its right or bottom edge moves.
    const QRect frame = window->frameGeometry();
    const QPoint over(std::max(frame.right() - room.right(), 0),
                      std::max(frame.bottom() - room.bottom(), 0));
    if (!over.isNull()) window->move(window->pos() - over);
  } else if (!shown && !grown.isNull()) {
    window->resize(window->size() - grown);
    grown = {};
  }
}

QSize PanelDock::RoomFor(const QScrollArea& panel, const QRect& room) const {
  const QRect frame = window()->frameGeometry();
  // Tall enough to show every row without scrolling, with room for a long
  // row (the running statement, the pen) to wrap onto a second line.
  const QWidget* rows = panel.widget();
  const int rows_width = panel_width() - 2 * panel.frameWidth();
  const int wanted =
      (rows->hasHeightForWidth() ? rows->heightForWidth(rows_width)
                                 : rows->sizeHint().height()) +
      2 * panel.frameWidth() + panel.fontMetrics().lineSpacing();
  return QSize(
      std::clamp(room.width() - frame.width(), 0, panel_width()),
      std::clamp(wanted - height(), 0, room.height() - frame.height()));
}

int PanelDock::panel_width() const {
  return static_cast<int>(kPanelWidth * text_scale_);
}

void PanelDock::SetTextScale(double scale) {
  text_scale_ = std::max(1.0, scale);
  QList<int> sizes = this->sizes();
  bool widened = false;
  for (int i = 1; i + 1 < count(); ++i) {
    if (widget(i)->isHidden() || sizes[i] >= panel_width()) continue;
    const int more =
        std::min(panel_width() - sizes[i],
                 std::max(0, sizes[0] - widget(0)->minimumWidth()));
    sizes[0] -= more;
    sizes[i] += more;
    widened = widened || more > 0;
  }
  if (widened) setSizes(sizes);
}

void RestoreSplitterState(QSplitter* splitter, const QByteArray& state) {
  // A damaged or odd state may give a pane no room (and make it one that
  // collapses), and nothing in the window would bring it back: its sizes
  // are read on a splitter of the same panes before it is used.
  QSplitter probe;
  for (int i = 0; i < splitter->count(); ++i) probe.addWidget(new QWidget);
  if (!probe.restoreState(state)) return;
  const QList<int> sizes = probe.sizes();
  for (int i = 0; i < splitter->count(); ++i) {
    if (!splitter->widget(i)->isHidden() && sizes.value(i) <= 0) return;
  }
  splitter->restoreState(state);
  splitter->setChildrenCollapsible(false);
}

}  // namespace varnock
