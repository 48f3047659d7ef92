/*
 * Ties a "Download" action to a modal window that is made once and shown again each time the
 * action is triggered.
 */
#include "windows/download/download_command.h"

#include <QAction>
#include <utility>

#include "windows/common/command_action.h"
#include "windows/download/download_window.h"

namespace varnock {

DownloadCommand::DownloadCommand(std::function<QString()> program_text,
                                 Settings* settings, QWidget* parent)
    : QObject(parent),
      program_text_(std::move(program_text)),
      window_(new DownloadWindow(parent, settings)),
      action_(NewCommandAction(
          "ActionDownload", DownloadCommand::tr("Download"), nullptr,
          DownloadCommand::tr("Download the program to the robot"), this)) {
  connect(action_, &QAction::triggered, this, &DownloadCommand::Show);
}

void DownloadCommand::Show() {
  // The text is fetched at every showing, so the window gets the program as it stands now, not as
  // it was at construction.
  window_->SetProgramText(program_text_());
  window_->exec();
}

}  // namespace varnock
