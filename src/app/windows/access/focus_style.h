#pragma once

#include <QProxyStyle>

namespace varnock {

/// The desktop's style, with a frame kFocusFrameWidth pixels wide in the
/// highlight colour around the control that has the focus (buttons, lists
/// and their current row, text panes, combo and spin boxes, fields), so
/// that the focus shows across a classroom, not only on the screen in
/// front of the pupil.
class FocusStyle : public QProxyStyle {
  Q_OBJECT

 public:
  /// Over base, which it owns; the desktop's style when null.
  explicit FocusStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                     QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option,
                   QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control,
                          const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

}  // namespace varnock
