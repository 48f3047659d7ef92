#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace varnock {

/// A round indicator lamp: red when on, maroon when off. Its accessible
/// name says what it shows and its state in words ("Front bumper: touching
/// a wall"), and changes with it.
class LedIndicator : public QWidget {
  Q_OBJECT

 public:
  explicit LedIndicator(QWidget* parent = nullptr);

  /// What the lamp shows ("Front bumper") and its two states in words; the
  /// description also shows as the tooltip.
  void SetMeaning(const QString& what, const QString& on_words,
                  const QString& off_words, const QString& description);
  void SetOn(bool on);
  bool on() const { return on_; }
  QColor color() const;

  QSize sizeHint() const override { return {17, 17}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  /// The accessible name for the state shown.
  void ShowState();

  bool on_ = false;
  /// What the lamp shows, and its states in words; no name while empty.
  QString what_;
  QString on_words_;
  QString off_words_;
};

}  // namespace varnock
