/*
 * Builds the File menu from the document's own actions, two submenus and the print actions, and
 * connects them. A path chosen under recent files or examples goes through OpenChosenProgram to
 * the document; wall files and messages are passed on as signals. The document's opened and saved
 * signals feed the recent files in the settings.
 */
#include "windows/editor/file_menu.h"

#include <QFileInfo>

#include "windows/common/settings.h"
#include "windows/editor/examples_menu.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_print.h"
#include "windows/editor/recent_files_menu.h"

namespace varnock {

FileMenu::FileMenu(ProgramDocument* document, Settings* settings,
                   const QString& examples_folder, QWidget* parent)
    : QMenu(FileMenu::tr("&File"), parent),
      document_(document),
      settings_(settings) {
  setObjectName("MenuFile");
  setToolTipsVisible(true);
  // A pupil's changes to an example are saved under a name of their own.
  document_->ProtectFolder(examples_folder);
  addAction(document_->action(FileCommand::kNew));
  addAction(document_->action(FileCommand::kOpen));
  auto* recent = new RecentFilesMenu(settings_, this);
  auto* examples = new ExamplesMenu(examples_folder, this);
  addMenu(recent);
  addMenu(examples);
  addSeparator();
  addAction(document_->action(FileCommand::kSave));
  addAction(document_->action(FileCommand::kSaveAs));
  addSeparator();
  auto* print = new ProgramPrint(document_, this);
  addAction(print->print_action());
  addAction(print->export_action());
  connect(print, &ProgramPrint::Message, this, &FileMenu::Message);
  addSeparator();
  addAction(document_->action(FileCommand::kExit));
  connect(recent, &RecentFilesMenu::FileChosen, this,
          &FileMenu::OpenChosenProgram);
  connect(examples, &ExamplesMenu::ProgramChosen, this,
          &FileMenu::OpenChosenProgram);
  connect(examples, &ExamplesMenu::WallsChosen, this, &FileMenu::WallsChosen);
  // Recording on the document's signals covers its own Open and Save actions as well as the
  // submenus.
  for (const auto signal :
       {&ProgramDocument::FileOpened, &ProgramDocument::FileSaved}) {
    connect(document_, signal, this,
            [this](const QString& path) { settings_->AddRecentFile(path); });
  }
}

void FileMenu::OpenChosenProgram(const QString& path) {
  QString reason;
  // Silent on success, and also on a failure that gives no reason.
  if (document_->OpenAfterQuestion(path, &reason) || reason.isEmpty()) return;
  emit Message(reason);
  // A file that exists but could not be opened stays in the recent files, so it can be tried
  // again.
  if (!QFileInfo::exists(path)) settings_->RemoveRecentFile(path);
}

}  // namespace varnock
