/*
 * Lists the recent program files as numbered actions and signals the full path of the one chosen.
 */
#include "windows/editor/recent_files_menu.h"

#include <QDir>
#include <QFileInfo>

#include "windows/common/settings.h"

namespace varnock {

RecentFilesMenu::RecentFilesMenu(Settings* settings, QWidget* parent)
    : QMenu(RecentFilesMenu::tr("Open &Recent"), parent), settings_(settings) {
  setObjectName("MenuRecentFiles");
  setToolTipsVisible(true);
  connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::Rebuild);
  Rebuild();
}

void RecentFilesMenu::Rebuild() {
  // Deletes the old actions too, as the menu owns them, and their connections go with them.
  clear();
  const QStringList files = settings_->recent_files();
  if (files.isEmpty()) {
    addAction(tr("(none yet)"))->setEnabled(false);
    return;
  }
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    // Numbered 1 to 8 so that a key chooses one.
    QAction* action =
        addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setToolTip(QDir::toNativeSeparators(path));
    // path is captured by value because the action outlives this pass of the loop.
    connect(action, &QAction::triggered, this,
            [this, path] { emit FileChosen(path); });
  }
}

}  // namespace varnock
