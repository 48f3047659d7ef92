/*
 * Checks the program a short pause after the last edit and shows the findings in the editor.
 * CheckNow encodes the text, runs DiagnoseProgram and has Place turn each finding's line and byte
 * column into editor positions, which it keeps in findings_. ShowFindings draws underlines and
 * margin marks from that list, and ToolTipAt reads the same list, so tips match what is drawn.
 */
#include "windows/editor/diagnostics_marker.h"

#include <QEvent>
#include <algorithm>
#include <set>
#include <utility>

#include "windows/editor/editor_gutter.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"

namespace varnock {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: in C3 A9, A9 & C0 is 80, while C3 & C0 is C0.
bool IsContinuationByte(int byte) { return (byte & 0xC0) == 0x80; }

// The mask brings the result to 0 to 255, even where a byte above 7F comes back as a negative
// number.
int ByteAt(const ProgramEditor& editor, long position) {
  return static_cast<int>(
      editor.SendScintilla(QsciScintillaBase::SCI_GETCHARAT,
                           static_cast<unsigned long>(position)) &
      0xFF);
}

QString SeverityWord(Severity severity) {
  return severity == Severity::kError ? DiagnosticsMarker::tr("Error")
                                      : DiagnosticsMarker::tr("Warning");
}

}  // namespace

// Converts an index into the encoded line to one in the editor's UTF-8 text, where a Latin-1 byte
// from 80 up takes two bytes. For "é=1", index 1, the "=", becomes 2.
long EditorByteOffset(std::string_view line, long byte_index,
                      ProgramEncoding encoding) {
  if (encoding == ProgramEncoding::kUtf8 || byte_index <= 0) {
    return byte_index;
  }
  const auto within = static_cast<std::size_t>(
      std::min<long>(byte_index, static_cast<long>(line.size())));
  // Starts with the part of the index beyond the line's end, counted one to one: index 5 in the 3
  // bytes of "é=1" gives 2 + (2 + 1 + 1) = 6.
  long offset = byte_index - static_cast<long>(within);
  for (std::size_t i = 0; i < within; ++i) {
    offset += static_cast<unsigned char>(line[i]) < 0x80 ? 1 : 2;
  }
  return offset;
}

// Characters a line of a problem's tooltip holds at most (but one long
// word).
constexpr int kToolTipColumns = 64;

QString FindingsToolTip(const std::vector<const Finding*>& findings) {
  QString text;
  for (const Finding* f : findings) {
    // Broken into lines here: a tip left to wrap itself is a narrow column.
    const QString sentence =
        SeverityWord(f->severity) + ": " + QString::fromStdString(f->message);
    QStringList lines;
    for (const QString& word : sentence.split(u' ', Qt::SkipEmptyParts)) {
      // The 1 is the joining blank: after 58 characters a word of 5 still fits (64), one of 6
      // starts a new line. A longer word than the limit gets a line to itself.
      if (lines.isEmpty() ||
          lines.back().size() + 1 + word.size() > kToolTipColumns) {
        lines.append(word);
      } else {
        lines.back() += u' ' + word;
      }
    }
    // Escaped so that "<" or "&" in a message is shown and not read as markup; the pre style keeps
    // the line breaks made above.
    text += "<p style='white-space:pre'>" + lines.join('\n').toHtmlEscaped() +
            "</p>";
  }
  return text;
}

DiagnosticsMarker::DiagnosticsMarker(ProgramEditor* editor,
                                     const ProgramDocument* document,
                                     QObject* parent)
    : QObject(parent), editor_(editor), document_(document) {
  delay_.setSingleShot(true);
  delay_.setInterval(kDelay);
  connect(&delay_, &QTimer::timeout, this, &DiagnosticsMarker::CheckNow);
  // Each change restarts the single-shot timer, so a check runs only once typing has paused for
  // the whole interval.
  connect(editor_, &QsciScintilla::textChanged, &delay_,
          qOverload<>(&QTimer::start));
  editor_->viewport()->installEventFilter(this);
}

void DiagnosticsMarker::CheckNow() {
  // A direct call makes a pending check needless, so it is cancelled.
  delay_.stop();
  const EncodedProgramLines encoded =
      EncodeProgramLines(editor_->Text(), document_->Encoding());
  findings_.clear();
  for (const Finding& finding : DiagnoseProgram(encoded.lines)) {
    // Uses the encoding returned with the lines, since the byte columns count in those bytes.
    findings_.push_back(Place(finding, encoded.lines, encoded.encoding));
  }
  ShowFindings();
  emit FindingsChanged();
}

EditorFinding DiagnosticsMarker::Place(const Finding& finding,
                                       const std::vector<std::string>& lines,
                                       ProgramEncoding encoding) const {
  EditorFinding placed;
  placed.finding = finding;
  const int last_line = std::max(0, editor_->lines() - 1);
  // Findings count lines from 1, the editor from 0. One past the end is put on the last line.
  placed.line = std::clamp(finding.line - 1, 0, last_line);
  const auto line = static_cast<unsigned long>(placed.line);
  const long line_start =
      editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  const long line_end =
      editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
  // For a line number of 0 the cast wraps to a huge value, so it too gets the empty text instead
  // of an invalid index.
  const std::string_view text =
      static_cast<std::size_t>(finding.line - 1) < lines.size()
          ? std::string_view(lines[static_cast<std::size_t>(finding.line - 1)])
          : std::string_view();
  const long from = finding.byte_column - 1;
  long start = line_start + EditorByteOffset(text, from, encoding);
  // Start and end are converted separately because characters may widen between them. A length of
  // 0 still covers one byte.
  long end =
      line_start +
      EditorByteOffset(text, from + std::max(1, finding.byte_length), encoding);
  start = std::clamp(start, line_start, line_end);
  // Relies on start being clamped already, so that the end never falls before it.
  end = std::clamp(end, start, line_end);
  // Whole characters only: a mark never splits a UTF-8 sequence.
  while (start > line_start && IsContinuationByte(ByteAt(*editor_, start))) {
    --start;
  }
  while (end < line_end && IsContinuationByte(ByteAt(*editor_, end))) ++end;
  // On an empty line both stay equal: nothing is underlined, but the margin mark still appears.
  if (start == end && start > line_start) {
    // A mark at the end of the line underlines the last character.
    start = editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE,
                                   static_cast<unsigned long>(end));
  }
  placed.start = start;
  placed.end = end;
  return placed;
}

void DiagnosticsMarker::ShowFindings() {
  const long length = editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  for (const int indicator : {kErrorIndicator, kWarningIndicator}) {
    // Selects the indicator that the following clear or fill call acts on, so the two must stay
    // together.
    editor_->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT,
                           static_cast<unsigned long>(indicator));
    editor_->SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0ul,
                           length);
  }
  editor_->markerDeleteAll(kErrorMarker);
  editor_->markerDeleteAll(kWarningMarker);
  // Collected first, so that a warning listed before an error on its line already gets the error's
  // mark.
  std::set<int> error_lines;
  for (const EditorFinding& f : findings_) {
    if (f.finding.severity == Severity::kError) error_lines.insert(f.line);
  }
  std::set<std::pair<int, int>> marked;
  for (const EditorFinding& f : findings_) {
    const Severity severity = f.finding.severity;
    editor_->SendScintilla(
        QsciScintillaBase::SCI_SETINDICATORCURRENT,
        static_cast<unsigned long>(ProblemIndicator(severity)));
    editor_->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE,
                           static_cast<unsigned long>(f.start),
                           f.end - f.start);
    // One mark a line: an error's when the line has one.
    const Severity shown =
        error_lines.contains(f.line) ? Severity::kError : severity;
    if (marked.emplace(f.line, static_cast<int>(shown)).second) {
      editor_->markerAdd(f.line, ProblemMarker(shown));
    }
  }
}

QString DiagnosticsMarker::ToolTipAt(QPoint point) const {
  std::vector<const Finding*> found;
  const int margin = editor_->MarginAt(point.x());
  // In these two margins a tip lists each finding of the line, including those with no underlined
  // text.
  if (margin == kLineNumberMargin || margin == kProblemMargin) {
    const int line = editor_->LineAtY(point.y());
    for (const EditorFinding& f : findings_) {
      if (f.line == line) found.push_back(&f.finding);
    }
  } else if (margin < 0) {
    const long position = editor_->SendScintilla(
        QsciScintillaBase::SCI_CHARPOSITIONFROMPOINTCLOSE,
        static_cast<unsigned long>(point.x()), static_cast<long>(point.y()));
    for (const EditorFinding& f : findings_) {
      // The position is negative when no character is near the point. The end is exclusive, so the
      // character after an underline shows no tip.
      if (position >= 0 && f.start <= position && position < f.end) {
        found.push_back(&f.finding);
      }
    }
  }
  return FindingsToolTip(found);
}

bool DiagnosticsMarker::eventFilter(QObject* watched, QEvent* event) {
  return ShowToolTip(watched, event,
                     [this](QPoint point) { return ToolTipAt(point); }) ||
         QObject::eventFilter(watched, event);
}

}  // namespace varnock
