#pragma once

#include <QString>

class QMenuBar;
class QWidget;

namespace varnock {

class Arena;
class DownloadCommand;
class EditColumn;
class Playback;
class RunControl;
class RunTools;
class Settings;
class TaskControl;
class TaskEditorCommand;
class TextSize;
class WallEditorCommand;

/// The features whose commands the main window's tool bar and menus show;
/// each must outlive the bars made of them.
struct WindowCommandParts {
  EditColumn* edit = nullptr;
  Settings* settings = nullptr;
  /// Where File → Examples looks for programs.
  QString examples_folder;
  Arena* arena = nullptr;
  RunControl* run_control = nullptr;
  RunTools* run_tools = nullptr;
  Playback* playback = nullptr;
  TaskControl* tasks = nullptr;
  /// Puts its entries in the Task menu.
  TaskEditorCommand* task_editor = nullptr;
  TextSize* text_size = nullptr;
  DownloadCommand* download = nullptr;
  WallEditorCommand* wall_editor = nullptr;
};

/// The tool bar of window, from one table of buttons.
QWidget* NewWindowToolBar(const WindowCommandParts& parts, QWidget* window);

/// The menu bar of window above the tool bar, with the commands the tool
/// bar has no room for; every key of its commands acts in the whole window.
QMenuBar* NewWindowMenuBar(const WindowCommandParts& parts, QWidget* window);

}  // namespace varnock
