#pragma once

#include <gtest/gtest.h>

#include <QPrinter>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "windows/common/dialogs.h"

namespace varnock {

/// Dialogs answered by the test. Each kind of dialog answers from its queue
/// while it holds answers, then with its standing answer; a dialog with
/// neither fails the test and is cancelled. By default the save question is
/// answered "NO" and the file dialogs are cancelled. The questions, the
/// save dialogs' filters and the errors are recorded.
class FakeDialogs : public Dialogs {
 public:
  SaveAnswer AskSave(QWidget*, const QString& text) override {
    questions.push_back(text);
    return Next(answers, answer, "save question", SaveAnswer::kCancel);
  }
  QString OpenFileName(QWidget*, const QString&, const QString&) override {
    return Next(open_names, open_name, "open dialog", QString());
  }
  QString OpenFileNameIn(QWidget* parent, const QString& title,
                         const QString& filter,
                         const QString& folder) override {
    open_folders.push_back(folder);
    return OpenFileName(parent, title, filter);
  }
  QString SaveFileName(QWidget*, const QString&, const QString& filter,
                       const QString& default_suffix) override {
    save_filters.push_back(filter + " / " + default_suffix);
    return Next(save_names, save_name, "save dialog", QString());
  }
  QString SaveFileNameAs(QWidget* parent, const QString& title,
                         const QString& filter, const QString& default_suffix,
                         const QString& suggested) override {
    save_suggestions.push_back(suggested);
    return SaveFileName(parent, title, filter, default_suffix);
  }
  void ShowError(QWidget*, const QString& message) override {
    errors.push_back(message);
  }
  /// Prints into the PDF file named by the next answer; an empty one
  /// cancels.
  bool ChoosePrinter(QWidget*, QPrinter* printer) override {
    const QString file =
        Next(print_files, print_file, "print dialog", QString());
    if (file.isEmpty()) return false;
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return true;
  }

  /// Makes every dialog not queued fail the test.
  void AnswerOnlyFromQueues() {
    answer.reset();
    open_name.reset();
    save_name.reset();
    print_file.reset();
  }

  std::deque<SaveAnswer> answers;
  std::optional<SaveAnswer> answer = SaveAnswer::kNo;
  std::deque<QString> open_names;
  std::optional<QString> open_name = QString();
  std::deque<QString> save_names;
  std::optional<QString> save_name = QString();
  std::deque<QString> print_files;
  std::optional<QString> print_file = QString();

  /// The name offered by each save dialog that was given one.
  std::vector<QString> save_suggestions;
  /// The folder each open dialog that was given one opened in.
  std::vector<QString> open_folders;
  std::vector<QString> questions;
  /// "FILTER / SUFFIX" of each save dialog.
  std::vector<QString> save_filters;
  std::vector<QString> errors;

 private:
  template <typename T>
  static T Next(std::deque<T>& queue, const std::optional<T>& standing,
                const char* dialog, T cancelled) {
    if (!queue.empty()) {
      T next = queue.front();
      queue.pop_front();
      return next;
    }
    if (standing) return *standing;
    ADD_FAILURE() << "unexpected " << dialog;
    return cancelled;
  }
};

}  // namespace varnock
