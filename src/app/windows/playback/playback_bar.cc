#include "windows/playback/playback_bar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "windows/playback/timeline.h"

namespace varnock {
namespace {

// The shortest the timeline may be beside the time, in pixels.
constexpr int kShortestTimeline = 120;

}  // namespace

PlaybackBar::PlaybackBar(QWidget* parent) : QWidget(parent) {
  setObjectName("PlaybackBar");
  // The arena keeps the width it may shrink to; the bar fits in it.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(4, 0, 4, 0);
  grid_->setHorizontalSpacing(6);
  grid_->setVerticalSpacing(0);
  play_button_ = new QPushButton(this);
  play_button_->setObjectName("ButtonPlayBack");
  play_button_->setFocusPolicy(Qt::NoFocus);
  timeline_ = new Timeline(this);
  time_ = new QLabel(this);
  time_->setObjectName("PlaybackTime");
  time_width_ = time_->fontMetrics().horizontalAdvance(
      "600.00 s (tick 600000 of 600000)");
  grid_->addWidget(play_button_, 0, 0);
  grid_->addWidget(timeline_, 0, 1);
  grid_->setColumnStretch(1, 1);
  PlaceTime(true);
}

void PlaybackBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QMargins margins = grid_->contentsMargins();
  const int spacing = grid_->horizontalSpacing();
  const int beside = margins.left() + play_button_->sizeHint().width() +
                     spacing + kShortestTimeline + spacing + time_width_ +
                     margins.right();
  const bool fits = event->size().width() >= beside;
  if (fits != beside_) PlaceTime(fits);
}

void PlaybackBar::PlaceTime(bool beside) {
  beside_ = beside;
  grid_->removeWidget(time_);
  if (beside) {
    // As wide as the longest time it shows, so that the timeline keeps its
    // length as the time changes.
    time_->setMinimumWidth(time_width_);
    grid_->addWidget(time_, 0, 2);
  } else {
    time_->setMinimumWidth(0);
    grid_->addWidget(time_, 1, 1);
  }
}

}  // namespace varnock
