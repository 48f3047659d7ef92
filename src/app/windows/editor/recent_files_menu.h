#pragma once

#include <QMenu>
#include <QString>

namespace varnock {

class Settings;

/// "Open Recent": the program files kept in the settings, the latest first,
/// rebuilt each time it opens.
class RecentFilesMenu : public QMenu {
  Q_OBJECT

 public:
  /// settings must outlive the menu.
  explicit RecentFilesMenu(Settings* settings, QWidget* parent = nullptr);

  /// Fills the menu from the settings.
  void Rebuild();

 signals:
  /// A file of the list was chosen.
  void FileChosen(const QString& path);

 private:
  Settings* settings_;
};

}  // namespace varnock
