#include "windows/common/status_line.h"

#include <QAccessible>

namespace varnock {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setObjectName("StatusLine");
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAccessibleName(tr("Nothing has happened yet"));
  setAccessibleDescription(
      tr("What just happened: the end of a run, a goal met or broken, a "
         "wall touched"));
}

void StatusLine::Announce(const QString& text) {
  setText(text);
  // setAccessibleName tells of a new name only; the same words again are
  // news all the same.
  if (accessibleName() == text) {
    QAccessibleEvent same(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&same);
  } else {
    setAccessibleName(text);
  }
  QAccessibleValueChangeEvent value(this, text);
  QAccessible::updateAccessibility(&value);
  emit Announced(text);
}

}  // namespace varnock
