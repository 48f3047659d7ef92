#pragma once

#include <QAbstractSpinBox>
#include <QString>

#include "walls/spin_field.h"

namespace varnock {

/// A right-aligned numeric spin field showing one of the wall editor's
/// SpinFields with two decimals. It only reports what the user does; the
/// editor's model decides the value, and Refresh shows it.
class WallSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  /// A view of field, which must outlive it.
  explicit WallSpinEdit(const SpinField& field, QWidget* parent = nullptr);

  /// Shows the field's value, unless the change came from the user's own
  /// typing, which stays as typed until editing ends.
  void Refresh();

  void stepBy(int steps) override;

 signals:
  /// The user changed the text to text.
  void TextTyped(const QString& text);
  /// An arrow button, arrow key, page key or the wheel moved the field by
  /// steps (negative: down).
  void Stepped(int steps);

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;

 private:
  void OnTextEdited(const QString& text);
  void ShowValue();

  const SpinField& field_;
  // Set while the user's typing is being reported.
  bool typing_ = false;
};

}  // namespace varnock
