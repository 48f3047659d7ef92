#pragma once

#include <QLabel>
#include <QString>

namespace varnock {

/// A line that says what just happened ("StatusLine"): the end of a run,
/// a goal met or broken, a wall touched. Each announcement shows as its
/// text and its accessible name, and goes to assistive technology as a
/// change of name and value, which screen readers speak (Qt 6.4 has no
/// announcement event of its own).
class StatusLine : public QLabel {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent = nullptr);

  /// Shows text and tells assistive technology; an announcement the same
  /// as the last is told again.
  void Announce(const QString& text);

 signals:
  /// text was announced.
  void Announced(const QString& text);

 protected:
  /// The text in as many whole lines as fit, the last cut short with "…"
  /// when the rest does not fit; the tool tip shows it all.
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace varnock
