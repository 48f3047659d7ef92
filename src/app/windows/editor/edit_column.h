#pragma once

#include <QSplitter>
#include <QString>

class QAction;
class QPlainTextEdit;

namespace varnock {

class Dialogs;
class HelpWindow;
class ProblemsPanel;
class ProgramDocument;
class ProgramEditor;

/// The column beside the arena (object name "PanelEdit"): the program
/// editor with its document, the Problems list under it, and at the bottom
/// the message pane ("MemoMessage"), which wraps long lines and keeps at
/// most 100,000 of them. It also holds "VIDIZAV language" (F1), the
/// language reference at the keyword under the editor's cursor.
class EditColumn : public QSplitter {
  Q_OBJECT

 public:
  /// dialogs answers the document's questions; the real ones when null. It
  /// must outlive the column.
  explicit EditColumn(Dialogs* dialogs, QWidget* parent = nullptr);

  ProgramEditor* editor() const { return editor_; }
  ProgramDocument* document() const { return document_; }
  QPlainTextEdit* message_pane() const { return message_pane_; }
  /// "VIDIZAV language" (F1).
  QAction* help_action() const { return help_action_; }

  /// The column's width, in pixels, that shows whole program lines beside
  /// the editor's gutter.
  int ProgramWidth() const;
  /// A line in the message pane; none for empty text.
  void Say(const QString& line);
  /// Shows the editor's row (from 0), with the cursor at its start.
  void ShowRow(int row);
  /// Shows the text of the editor, the Problems list and the message pane
  /// scale times its usual size.
  void SetTextScale(double scale);

 private:
  /// The language reference at the keyword under the editor's cursor.
  void ShowHelp();
  /// The Problems list has rows to show: it gets the height they need,
  /// from the editor.
  void GiveRoomTo(QWidget* problems);

  ProgramEditor* editor_;
  ProgramDocument* document_;
  ProblemsPanel* problems_;
  QPlainTextEdit* message_pane_;
  QAction* help_action_;
  HelpWindow* help_window_ = nullptr;
};

}  // namespace varnock
