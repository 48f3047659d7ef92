#pragma once

#include <QColor>
#include <QWidget>

namespace varnock {

/// A small square of one colour with a thin frame.
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  /// Repaints only when the colour changes.
  void SetColor(const QColor& color);
  const QColor& color() const { return color_; }

  QSize sizeHint() const override { return {14, 14}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_{Qt::black};
};

}  // namespace varnock
