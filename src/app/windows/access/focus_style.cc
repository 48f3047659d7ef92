/*
 * Lets the underlying style paint first, then lays the focus frame over chosen elements. The three
 * overrides follow Qt's own split into primitives, controls and complex controls, and each asks
 * HasFocus before DrawFrame takes the rectangle and palette from the same option. No state is
 * kept, so the frame depends only on the option of the current paint.
 */
#include "windows/access/focus_style.h"

#include <QPainter>
#include <QStyleOption>

#include "windows/access/focus_frame.h"

namespace varnock {
namespace {

// A disabled control gets no frame even when its state says focus. Refusing null here is what lets
// DrawFrame dereference the option.
bool HasFocus(const QStyleOption* option) {
  return option != nullptr && (option->state & QStyle::State_HasFocus) &&
         (option->state & QStyle::State_Enabled);
}

void DrawFrame(QPainter* painter, const QStyleOption* option) {
  DrawFocusFrame(*painter, option->rect, option->palette);
}

}  // namespace

void FocusStyle::drawPrimitive(PrimitiveElement element,
                               const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  // The base goes first, since its own painting would otherwise cover the frame.
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  // The current row of a list, and the frame of a field.
  if ((element == PE_FrameFocusRect || element == PE_FrameLineEdit) &&
      HasFocus(option)) {
    DrawFrame(painter, option);
  }
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  // Buttons, and the frames of lists and text panes.
  if ((element == CE_PushButton || element == CE_ShapedFrame) &&
      HasFocus(option)) {
    DrawFrame(painter, option);
  }
}

void FocusStyle::drawComplexControl(ComplexControl control,
                                    const QStyleOptionComplex* option,
                                    QPainter* painter,
                                    const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  // Other complex controls, such as sliders, keep just the base style's drawing.
  if ((control == CC_ComboBox || control == CC_SpinBox ||
       control == CC_ToolButton) &&
      HasFocus(option)) {
    DrawFrame(painter, option);
  }
}

}  // namespace varnock
