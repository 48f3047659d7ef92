#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <utility>

namespace varnock {

/// One step of an editor's history, kept as the editor's state before and
/// after it. The change is made before the step is pushed, so that the
/// push does not make it again; undo and redo put a state back through
/// put.
template <typename State>
class StateStep : public QUndoCommand {
 public:
  StateStep(const QString& text, State before, State after,
            std::function<void(const State&)> put)
      : QUndoCommand(text),
        before_(std::move(before)),
        after_(std::move(after)),
        put_(std::move(put)) {}

  void undo() override { put_(before_); }
  void redo() override {
    if (done_) {
      done_ = false;
      return;
    }
    put_(after_);
  }

 protected:
  State before_;
  State after_;

 private:
  std::function<void(const State&)> put_;
  bool done_ = true;
};

}  // namespace varnock
