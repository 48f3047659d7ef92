#pragma once

#include <QLabel>

class QPainter;
class QPalette;
class QRect;

namespace varnock {

/// The width of a focus frame, pixels.
inline constexpr int kFocusFrameWidth = 2;

/// Draws the frame that shows the focus just inside the edges of rect, in
/// the highlight colour of palette.
void DrawFocusFrame(QPainter& painter, const QRect& rect,
                    const QPalette& palette);

/// A label that Tab reaches, so that a pupil at the keyboard, or a screen
/// reader, can read it in turn, with a focus frame while it has the focus.
class FocusLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FocusLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace varnock
