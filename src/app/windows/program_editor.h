#pragma once

#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QString>

class QAction;
class QContextMenuEvent;
class QMenu;

namespace varnock {

class TSynVIDIZAVSyn;

/// Courier New 13 pixels high where installed, else the system's
/// fixed-width font at that height.
QFont ProgramEditorFont();

/// The program editor (object name "Editor"): VIDIZAV highlighting, a
/// line-number gutter, the seven Edit actions and their context menu. Its
/// text always holds LF line breaks and is stored as UTF-8.
class ProgramEditor : public QsciScintilla {
  Q_OBJECT

 public:
  explicit ProgramEditor(QWidget* parent = nullptr);
  ~ProgramEditor() override;

  /// The whole text, lines joined by LF.
  QString Text() const;
  /// Whether the text has no character at all (one empty line is empty
  /// too: the editor cannot tell it from no line).
  bool IsEmpty() const;
  /// Replaces the text (lines joined by LF), forgets the undo history and
  /// clears the modified flag.
  void LoadText(const QString& text);
  /// Empties the editor completely: text, markers, undo history and the
  /// modified flag.
  void ClearAll();

  /// Highlights the line (0-based) that the running program is at; a line
  /// outside the text only clears the highlight.
  void MarkRunningLine(int editor_line);
  /// Removes the running-line highlight.
  void ClearRunningLine();
  /// The highlighted line, or -1.
  int RunningLine() const;

  /// Recomputes the enabled state of the Edit actions.
  void UpdateEditActions();

  // The Edit actions and the context menu, under their designer names; the
  // editor owns them.
  QAction* ActionEditUndo = nullptr;
  QAction* ActionEditRedo = nullptr;
  QAction* ActionEditCut = nullptr;
  QAction* ActionEditCopy = nullptr;
  QAction* ActionEditPaste = nullptr;
  QAction* ActionEditDelete = nullptr;
  QAction* ActionEditSelectAll = nullptr;
  QMenu* PopupMenu2 = nullptr;
  TSynVIDIZAVSyn* SynVIDIZAVSyn = nullptr;  ///< the highlighter

 protected:
  /// Shows PopupMenu2 instead of the component's own menu.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateEditActions();
  void CreatePopupMenu();
  void FitLineNumberMargin();

  QFont font_;
};

}  // namespace varnock
