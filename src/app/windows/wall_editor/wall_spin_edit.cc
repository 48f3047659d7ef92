#include "windows/wall_editor/wall_spin_edit.h"

#include <QLineEdit>

#include "walls/wall_number.h"

namespace varnock {

WallSpinEdit::WallSpinEdit(const SpinField& field, QWidget* parent)
    : QAbstractSpinBox(parent), field_(field) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setAccelerated(true);
  // The value is kept by the model; the base class must not interpret the
  // text itself.
  setKeyboardTracking(false);
  connect(lineEdit(), &QLineEdit::textEdited, this,
          &WallSpinEdit::OnTextEdited);
  connect(this, &QAbstractSpinBox::editingFinished, this,
          &WallSpinEdit::ShowValue);
  ShowValue();
}

void WallSpinEdit::Refresh() {
  if (!typing_) ShowValue();
}

void WallSpinEdit::stepBy(int steps) {
  emit Stepped(steps);
  ShowValue();
}

QAbstractSpinBox::StepEnabled WallSpinEdit::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  StepEnabled enabled = StepNone;
  if (field_.value() < field_.upper()) enabled |= StepUpEnabled;
  if (field_.value() > field_.lower()) enabled |= StepDownEnabled;
  return enabled;
}

QValidator::State WallSpinEdit::validate(QString&, int&) const {
  // Any text may be typed: what is not a number counts as the lower limit.
  return QValidator::Acceptable;
}

void WallSpinEdit::OnTextEdited(const QString& text) {
  typing_ = true;
  emit TextTyped(text);
  typing_ = false;
  // A number the field cannot hold as typed (beyond a limit, or with more
  // than two decimals) shows at once what the field made of it. Other text,
  // such as a lone "-" or nothing, stays so that a number can be typed in.
  const std::optional<double> typed = TryParseWallNumber(text.toStdString());
  if (typed && *typed != field_.value()) ShowValue();
}

void WallSpinEdit::ShowValue() {
  const QString text = QString::fromStdString(field_.Text());
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

}  // namespace varnock
