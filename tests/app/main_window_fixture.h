#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "fake_dialogs.h"
#include "find_child.h"
#include "interpreter/sound_port.h"
#include "test_clock.h"
#include "windows/editor/program_editor.h"
#include "windows/main/main_window.h"
#include "windows/task/task_session.h"

namespace varnock {

// A main window on a temporary folder, with its own settings file there,
// silent sound, no speech and no frame clock: the test drives the frames,
// each one tick's time of the test's clock.
class MainWindowTest : public testing::Test {
 protected:
  MainWindowOptions Options() {
    MainWindowOptions options;
    options.dialogs = &dialogs_;
    options.start_clock = false;
    options.speech = false;
    options.sound = &sound_;
    options.program_folder = folder_.path();
    options.settings_file = folder_.filePath("settings.ini");
    options.clock = clock_.clock();
    return options;
  }
  std::unique_ptr<MainWindow> Make(MainWindowOptions options) {
    auto window = std::make_unique<MainWindow>(std::move(options));
    window->show();
    return window;
  }
  std::unique_ptr<MainWindow> Make() { return Make(Options()); }
  void Type(MainWindow& w, const QString& text) {
    FindChild<ProgramEditor>(w, "Editor")->setText(text);
  }
  // One frame, a tick's time after the last.
  void Frame(MainWindow& w) {
    clock_.Frame();
    w.Tick();
  }
  void Ticks(MainWindow& w, int n) {
    for (int i = 0; i < n; ++i) Frame(w);
  }
  // Frames until the task's run was judged or stopped, at most limit, then
  // the run's queued end.
  void RunToVerdict(MainWindow& w, int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
      const TaskRunState state = w.task_session().state();
      if (state == TaskRunState::kJudged || state == TaskRunState::kStopped) {
        break;
      }
      Frame(w);
    }
    QApplication::processEvents();
  }
  QString MessageText(MainWindow& w) {
    return FindChild<QPlainTextEdit>(w, "MemoMessage")->toPlainText();
  }
  QStringList Messages(MainWindow& w) {
    return MessageText(w).split('\n', Qt::SkipEmptyParts);
  }
  QPushButton* Button(MainWindow& w, const char* name) {
    return FindChild<QPushButton>(w, name);
  }
  // A copy of a file of examples/ in the test's folder.
  QString CopyExample(const QString& name) {
    const QString copy = folder_.filePath(name);
    QFile::copy(QString(VARNOCK_EXAMPLES_DIR) + "/" + name, copy);
    return copy;
  }

  QTemporaryDir folder_;
  TestClock clock_;
  FakeDialogs dialogs_;
  SilentSoundPort sound_;
};

}  // namespace varnock
