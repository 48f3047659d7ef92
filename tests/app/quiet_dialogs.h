#pragma once

#include "windows/document_dialogs.h"
#include "windows/window_dialogs.h"

namespace varnock {

/// Document dialogs that answer "NO" to the save question and are cancelled
/// otherwise.
class NoDocumentDialogs : public DocumentDialogs {
 public:
  Answer AskSave(const QString&) override { return Answer::kNo; }
  QString GetOpenFileName() override { return {}; }
  QString GetSaveFileName() override { return {}; }
  void ShowError(const QString&) override {}
};

/// Window dialogs that are cancelled and show no error.
class NoWindowDialogs : public WindowDialogs {
 public:
  QString OpenFileName(QWidget*, const QString&, const QString&) override {
    return {};
  }
  void ShowError(QWidget*, const QString&) override {}
};

}  // namespace varnock
