#pragma once

#include <QColor>
#include <QWidget>

namespace varnock {

/// A round indicator lamp: red when on, maroon when off.
class LedIndicator : public QWidget {
  Q_OBJECT

 public:
  explicit LedIndicator(QWidget* parent = nullptr);

  void SetOn(bool on);
  bool on() const { return on_; }
  QColor color() const;

  QSize sizeHint() const override { return {17, 17}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool on_ = false;
};

}  // namespace varnock
