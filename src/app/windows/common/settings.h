#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

namespace varnock {

/// What the simulator remembers between starts: the window's place and
/// split, the arena view's zoom, the text size of the panes and whether the
/// interface is large, the folder of the last file dialog, the recent
/// program files, the last serial port and the language chosen. Every
/// change is written at once.
class Settings {
 public:
  /// Most recent program files kept.
  static constexpr int kMaxRecentFiles = 8;

  /// Settings kept in the file at path; in the user's own settings
  /// ("varnock-sim") when path is empty.
  explicit Settings(const QString& path = {});
  ~Settings();

  /// The main window's geometry (QWidget::saveGeometry); empty when none.
  QByteArray window_geometry() const;
  void SetWindowGeometry(const QByteArray& geometry);
  /// A splitter's state (QSplitter::saveState) by its name.
  QByteArray splitter_state(const QString& name) const;
  void SetSplitterState(const QString& name, const QByteArray& state);

  /// The arena view's zoom factor; 0 when none was kept.
  double zoom_factor() const;
  void SetZoomFactor(double factor);

  /// The text size of the panes, in percent of their usual size; 0 when
  /// none was kept.
  int text_percent() const;
  void SetTextPercent(int percent);
  /// Whether the whole interface is drawn large (from the next start).
  bool large_interface() const;
  void SetLargeInterface(bool large);

  /// The folder the file dialogs open in; empty when none was kept.
  QString last_folder() const;
  void SetLastFolder(const QString& folder);
  /// Remembers the folder of a file a dialog chose; ignores an empty name.
  void RememberFolderOf(const QString& file);

  /// Program files opened or saved, the latest first.
  QStringList recent_files() const;
  /// Puts path first in the recent files, dropping the oldest beyond
  /// kMaxRecentFiles.
  void AddRecentFile(const QString& path);
  void RemoveRecentFile(const QString& path);

  /// The serial port last opened for a download; empty when none.
  QString serial_port() const;
  void SetSerialPort(const QString& device);

  /// The language chosen in View → Language ("de"); empty to follow the
  /// desktop.
  QString language() const;
  void SetLanguage(const QString& code);

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace varnock
