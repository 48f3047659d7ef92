#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnock {

/// The child of owner with the object name, of type T, that belongs to owner
/// itself and not to one of the dialogs it owns (the main window and the wall
/// editor both hold a "GLSceneViewer1"). Throws, failing the test, unless
/// there is exactly one.
template <typename T>
T* FindChild(const QObject& owner, const QString& name) {
  std::vector<T*> found;
  for (T* child : owner.findChildren<T*>(name)) {
    bool in_dialog = false;
    for (const QObject* p = child->parent(); p != &owner; p = p->parent()) {
      in_dialog = in_dialog || qobject_cast<const QDialog*>(p) != nullptr;
    }
    if (!in_dialog) found.push_back(child);
  }
  if (found.size() != 1) {
    throw std::runtime_error(std::to_string(found.size()) + " children named " +
                             name.toStdString());
  }
  return found.front();
}

}  // namespace varnock
