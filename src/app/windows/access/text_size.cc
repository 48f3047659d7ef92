/*
 * Keeps the text size of the panes in percent and a switch for a larger interface, both stored in
 * Settings. The size takes effect at once: the actions call SetPercent, which stores it and emits
 * Changed with the new scale. The switch is only stored; ApplyLargeInterface turns it into an
 * environment variable that Qt reads as the application starts, so it must run before the
 * QApplication is made.
 */
#include "windows/access/text_size.h"

#include <QAction>
#include <QKeySequence>
#include <algorithm>
#include <cmath>

#include "windows/common/command_action.h"
#include "windows/common/settings.h"

namespace varnock {
namespace {

constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";

}  // namespace

// A font is sized in pixels or in points, and the unit not in use reads as -1, so the one that is
// set is scaled. 13 pixels at 1.5 make 19.5, rounded to 20. Neither unit drops below 1, and a font
// with no size comes back unchanged.
QFont ScaledFont(const QFont& font, double scale) {
  QFont scaled = font;
  if (font.pixelSize() > 0) {
    scaled.setPixelSize(
        std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
  } else if (font.pointSizeF() > 0) {
    scaled.setPointSizeF(std::max(1.0, font.pointSizeF() * scale));
  }
  return scaled;
}

void ApplyLargeInterface(const Settings& settings) {
  // A scale already set in the environment wins over the stored choice.
  if (!settings.large_interface() ||
      qEnvironmentVariableIsSet(kScaleVariable)) {
    return;
  }
  qputenv(kScaleVariable, QByteArray::number(TextSize::kLargeInterfaceScale));
}

TextSize::TextSize(Settings* settings, QObject* parent)
    : QObject(parent), settings_(settings) {
  larger_ = NewCommandAction("ActionLargerText", tr("Larger text"), "Ctrl++",
                             tr("Make the text of the editor, the messages, "
                                "the Problems list and the task larger"),
                             this);
  // "+" shares its key with "=" on many keyboards.
  larger_->setShortcuts({larger_->shortcut(), QKeySequence("Ctrl+=")});
  smaller_ = NewCommandAction("ActionSmallerText", tr("Smaller text"), "Ctrl+-",
                              tr("Make the text of the panes smaller"), this);
  normal_ = NewCommandAction(
      "ActionNormalText", tr("Normal text size"), "Ctrl+0",
      tr("Give the text of the panes its usual size (in the arena, Ctrl+0 "
         "fits the arena)"),
      this);
  large_interface_ = NewCommandAction(
      "ActionLargeInterface", tr("Large interface"), "Ctrl+Shift+I",
      tr("Draw the whole window larger, for a projector, from the next "
         "start"),
      this);
  large_interface_->setCheckable(true);
  // Set before toggled is connected, so that restoring the choice neither stores it again nor
  // emits Message.
  large_interface_->setChecked(settings_->large_interface());
  connect(larger_, &QAction::triggered, this,
          [this] { SetPercent(percent_ + kStepPercent); });
  connect(smaller_, &QAction::triggered, this,
          [this] { SetPercent(percent_ - kStepPercent); });
  connect(normal_, &QAction::triggered, this, [this] { SetPercent(100); });
  connect(large_interface_, &QAction::toggled, this,
          &TextSize::ChooseLargeInterface);
  // Zero or less counts as no stored size and becomes 100. The member is set directly, so the
  // starting size is not announced through Changed.
  const int kept = settings_->text_percent();
  percent_ = std::clamp(kept > 0 ? kept : 100, kMinPercent, kMaxPercent);
  ShowLimits();
}

void TextSize::SetPercent(int percent) {
  const int size = std::clamp(percent, kMinPercent, kMaxPercent);
  // A request beyond a limit that is already reached clamps to the current size and ends here,
  // with nothing stored or emitted.
  if (size == percent_) return;
  percent_ = size;
  settings_->SetTextPercent(size);
  ShowLimits();
  emit Changed(scale());
}

void TextSize::ShowLimits() {
  // An action is switched off only at its limit; a last step that would overshoot lands on the
  // limit through the clamp in SetPercent.
  larger_->setEnabled(percent_ < kMaxPercent);
  smaller_->setEnabled(percent_ > kMinPercent);
}

void TextSize::ChooseLargeInterface(bool large) {
  settings_->SetLargeInterface(large);
  emit Message(large ? tr("The whole window is drawn larger from the next "
                          "start of the simulator.")
                     : tr("The window is drawn at its usual size from the "
                          "next start of the simulator."));
}

}  // namespace varnock
