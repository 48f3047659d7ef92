#pragma once

#include <QMenu>
#include <QString>

namespace varnock {

class Settings;

/// View → Language: the desktop's language, or one the simulator speaks,
/// chosen for the next start and kept in the settings.
class LanguageMenu : public QMenu {
  Q_OBJECT

 public:
  /// settings must outlive the menu.
  explicit LanguageMenu(Settings* settings, QWidget* parent = nullptr);

 signals:
  /// What the choice does, for the message pane.
  void Message(const QString& text);

 private:
  void Choose(const QString& code, const QString& name);

  Settings* settings_;
};

}  // namespace varnock
