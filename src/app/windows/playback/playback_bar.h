#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;

namespace varnock {

class Timeline;

/// The bar under the arena view: the play button, the timeline and the
/// time shown. The time stands right of the timeline while the row has room
/// for both, and under it when the arena is narrow, so that neither covers
/// the other.
class PlaybackBar : public QWidget {
  Q_OBJECT

 public:
  explicit PlaybackBar(QWidget* parent);

  QPushButton* play_button() const { return play_button_; }
  Timeline* timeline() const { return timeline_; }
  QLabel* time() const { return time_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  /// Puts the time beside the timeline or under it.
  void PlaceTime(bool beside);

  QGridLayout* grid_ = nullptr;
  QPushButton* play_button_ = nullptr;
  Timeline* timeline_ = nullptr;
  QLabel* time_ = nullptr;
  /// The width of the longest time the label shows, pixels.
  int time_width_ = 0;
  bool beside_ = true;
};

}  // namespace varnock
