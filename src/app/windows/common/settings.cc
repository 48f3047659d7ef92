/*
 * Typed getters and setters over one QSettings store, which the constructor picks: an INI file
 * when a path is given, otherwise the user's own settings. A getter shares its key constant with
 * the methods that write the value, so a renamed key would lose what users have already stored. A
 * missing key reads as an empty value, zero or false, which stands for nothing kept.
 */
#include "windows/common/settings.h"

#include <QFileInfo>

namespace varnock {
namespace {

constexpr char kGeometry[] = "window/geometry";
constexpr char kSplitters[] = "window/splitter/";
constexpr char kZoom[] = "view/zoom";
constexpr char kTextPercent[] = "view/text_percent";
constexpr char kLargeInterface[] = "view/large_interface";
constexpr char kLastFolder[] = "files/last_folder";
constexpr char kRecentFiles[] = "files/recent";
constexpr char kSerialPort[] = "download/port";
constexpr char kLanguage[] = "view/language";

}  // namespace

Settings::Settings(const QString& path)
    : settings_(path.isEmpty()
                    ? std::make_unique<QSettings>("varnock-sim", "varnock-sim")
                    : std::make_unique<QSettings>(path, QSettings::IniFormat)) {
}

Settings::~Settings() = default;

QByteArray Settings::window_geometry() const {
  return settings_->value(kGeometry).toByteArray();
}

void Settings::SetWindowGeometry(const QByteArray& geometry) {
  settings_->setValue(kGeometry, geometry);
}

QByteArray Settings::splitter_state(const QString& name) const {
  // The name becomes part of the key: "main" is kept under "window/splitter/main", so two
  // splitters need different names.
  return settings_->value(kSplitters + name).toByteArray();
}

void Settings::SetSplitterState(const QString& name, const QByteArray& state) {
  settings_->setValue(kSplitters + name, state);
}

double Settings::zoom_factor() const {
  bool ok = false;
  const double factor = settings_->value(kZoom).toDouble(&ok);
  // A missing or unreadable value leaves ok false, and a stored -1.5 fails the second test; both
  // read as 0, like no zoom kept.
  return ok && factor > 0 ? factor : 0;
}

void Settings::SetZoomFactor(double factor) {
  settings_->setValue(kZoom, factor);
}

int Settings::text_percent() const {
  bool ok = false;
  const int percent = settings_->value(kTextPercent).toInt(&ok);
  return ok && percent > 0 ? percent : 0;
}

void Settings::SetTextPercent(int percent) {
  settings_->setValue(kTextPercent, percent);
}

bool Settings::large_interface() const {
  return settings_->value(kLargeInterface).toBool();
}

void Settings::SetLargeInterface(bool large) {
  settings_->setValue(kLargeInterface, large);
}

QString Settings::last_folder() const {
  return settings_->value(kLastFolder).toString();
}

void Settings::SetLastFolder(const QString& folder) {
  settings_->setValue(kLastFolder, folder);
}

void Settings::RememberFolderOf(const QString& file) {
  // A relative name is resolved against the current directory now, so the folder kept still holds
  // after a start from elsewhere.
  if (!file.isEmpty()) SetLastFolder(QFileInfo(file).absolutePath());
}

QStringList Settings::recent_files() const {
  return settings_->value(kRecentFiles).toStringList();
}

void Settings::AddRecentFile(const QString& path) {
  QStringList files = recent_files();
  // Removed first, so that a known path moves to the front instead of appearing twice. With 8
  // files kept, a new path makes 9 and the oldest is dropped.
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kMaxRecentFiles) files.removeLast();
  settings_->setValue(kRecentFiles, files);
}

void Settings::RemoveRecentFile(const QString& path) {
  QStringList files = recent_files();
  files.removeAll(path);
  settings_->setValue(kRecentFiles, files);
}

QString Settings::serial_port() const {
  return settings_->value(kSerialPort).toString();
}

void Settings::SetSerialPort(const QString& device) {
  settings_->setValue(kSerialPort, device);
}

QString Settings::language() const {
  return settings_->value(kLanguage).toString();
}

void Settings::SetLanguage(const QString& code) {
  if (code.isEmpty()) {
    // With the key gone, language() gives an empty string again.
    settings_->remove(kLanguage);
  } else {
    settings_->setValue(kLanguage, code);
  }
}

}  // namespace varnock
