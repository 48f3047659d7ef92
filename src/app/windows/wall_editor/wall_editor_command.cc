/*
 * Ties the wall editor to the arena. The editor and its action are made once, and signals then
 * carry car pictures to the editor and saved wall files back to the arena. Show loads the arena's
 * walls and car before it runs the editor.
 */
#include "windows/wall_editor/wall_editor_command.h"

#include <QAction>
#include <utility>

#include "windows/arena/arena.h"
#include "windows/common/command_action.h"

namespace varnock {

WallEditorCommand::WallEditorCommand(Arena& arena, WallEditorOptions options,
                                     QWidget* parent)
    : QObject(parent),
      arena_(arena),
      editor_(new WallEditorWindow(parent, std::move(options))),
      action_(NewCommandAction(
          "ActionWallEditor", WallEditorCommand::tr("Wall editor"), nullptr,
          WallEditorCommand::tr("Open the wall editor"), this)) {
  connect(action_, &QAction::triggered, this, &WallEditorCommand::Show);
  connect(&arena_, &Arena::CarPictureChosen, editor_,
          &WallEditorWindow::SetCarPicture);
  connect(editor_, &WallEditorWindow::WallFileSaved, &arena_,
          &Arena::ShowSavedWalls);
}

void WallEditorCommand::Show() {
  // The editor forgets its walls when it closes: each showing starts from
  // the arena's.
  if (!arena_.wall_file().isEmpty()) editor_->OpenWallFile(arena_.wall_file());
  if (const auto& car = arena_.view()->car()) editor_->ShowCar(*car);
  // Blocks until the editor is closed, so everything it is to show must be set before.
  editor_->exec();
}

}  // namespace varnock
