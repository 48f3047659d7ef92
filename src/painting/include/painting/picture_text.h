#pragma once

#include <memory>

class QGuiApplication;

namespace varnock {

/// While it lives, arena pictures carry text (the zones' names, the
/// checkpoints' numbers), which Qt draws only in a process with a Qt Gui
/// application: a process without one, as the command line is, gets one on
/// the offscreen platform, which needs no display and leaves the
/// environment as it is; an application the process has serves as it is.
/// Make it on the process's main thread, before any worker process starts;
/// throws QtImageWorkError as RunQtImageWork does.
class PictureText {
 public:
  PictureText();
  PictureText(const PictureText&) = delete;
  PictureText& operator=(const PictureText&) = delete;
  ~PictureText();

 private:
  /// The command line the application reads, and takes its options out
  /// of, while it lives.
  int argument_count_ = 0;
  char* arguments_[4] = {};
  /// The application made here; null when the process had one.
  std::unique_ptr<QGuiApplication> application_;
};

/// Whether arena pictures drawn now can carry text: a Qt Gui application
/// runs.
bool PicturesCarryText();

}  // namespace varnock
