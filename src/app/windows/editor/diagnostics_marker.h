#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <string_view>
#include <vector>

#include "check/diagnostics.h"
#include "windows/editor/program_file.h"

namespace varnock {

class ProgramDocument;
class ProgramEditor;

/// A finding placed in the editor's text.
struct EditorFinding {
  Finding finding;
  int line = 0;    ///< editor line, from 0
  long start = 0;  ///< first byte of the editor's UTF-8 text marked
  long end = 0;    ///< one past the last byte marked
};

/// Where byte byte_index of a line, as encoded for the loader, lies in the
/// editor's UTF-8 form of the same line: the same for UTF-8, and one or two
/// bytes a character for Latin-1. A byte_index past the line's end counts
/// on by one byte a character.
long EditorByteOffset(std::string_view line, long byte_index,
                      ProgramEncoding encoding);

/// Points out what will not run as written while the pupil types: a moment
/// after each change it checks the editor's lines as Run would read them,
/// underlines each finding with a wavy line (red for errors, yellow for
/// warnings), puts a mark in the gutter and shows the message as a tooltip
/// over either.
class DiagnosticsMarker : public QObject {
  Q_OBJECT

 public:
  /// Milliseconds of quiet typing before the check.
  static constexpr int kDelay = 150;

  /// editor and document must outlive the marker.
  DiagnosticsMarker(ProgramEditor* editor, const ProgramDocument* document,
                    QObject* parent = nullptr);

  /// Checks the text now instead of after the delay.
  void CheckNow();
  /// The findings of the last check, sorted by line and column.
  const std::vector<EditorFinding>& findings() const { return findings_; }

  /// The messages at a point of the editor's viewport: those underlined
  /// under it, or those of the line beside it in the gutter; empty when
  /// there are none.
  QString ToolTipAt(QPoint point) const;

 signals:
  /// A check has finished.
  void FindingsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EditorFinding Place(const Finding& finding,
                      const std::vector<std::string>& lines,
                      ProgramEncoding encoding) const;
  void ShowFindings();

  ProgramEditor* editor_;
  const ProgramDocument* document_;
  QTimer delay_;
  std::vector<EditorFinding> findings_;
};

/// The messages of findings as tooltip text, one paragraph each.
QString FindingsToolTip(const std::vector<const Finding*>& findings);

}  // namespace varnock
