#pragma once

#include <QLabel>

class QPainter;

namespace varnock {

/// The width of a focus frame, pixels.
inline constexpr int kFocusFrameWidth = 2;

/// Draws the frame that shows widget has the focus, just inside its edges,
/// in the desktop's highlight colour.
void DrawFocusFrame(QPainter& painter, const QWidget& widget);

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
