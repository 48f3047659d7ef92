#pragma once

#include <QColor>
#include <QWidget>

namespace varnock {

/// A small square of one colour with a thin frame; its accessible name
/// says the colour ("Colour #ff0000").
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  /// Repaints only when the colour changes; words, when given, are its
  /// accessible name instead of the colour's ("Colour #ff0000").
  void SetColor(const QColor& color, const QString& words = {});
  const QColor& color() const { return color_; }

  QSize sizeHint() const override { return {14, 14}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  /// Gives the swatch words, or the colour's, as its accessible name.
  void ShowName(const QString& words);

  QColor color_{Qt::black};
};

}  // namespace varnock
