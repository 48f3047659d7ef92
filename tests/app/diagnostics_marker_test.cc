/*
 * Tests how mistakes in a program are marked in the editor, from the check of the text to what the
 * user sees. Text goes into a real editor, the marker checks it after a pause or at once through
 * CheckNow, and the findings then show as underlines, margin marks, rows in the problem list and
 * tooltips. The underlines are read back from Scintilla byte by byte, so the expected strings
 * count UTF-8 bytes, not characters.
 */
#include "windows/editor/diagnostics_marker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "fake_dialogs.h"
#include "find_child.h"
#include "windows/editor/editor_gutter.h"
#include "windows/editor/problems_panel.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"

namespace varnock {
namespace {

// The offset adds up the UTF-8 lengths before the index. In Latin-1 "a\xE9x", index 2 has a (1
// byte) and é (2 bytes) before it, which gives 3. For "ab" at index 4, the two characters give 2
// and the two places past the end add 1 each.
TEST(EditorByteOffsetTest, CountsEachLatin1CharacterAsItsUtf8Length) {
  const struct {
    std::string_view line;
    long byte_index;
    ProgramEncoding encoding;
    long offset;
  } cases[] = {
      {"a\xC3\xA9x", 3, ProgramEncoding::kUtf8, 3},
      {"a\xE9x", 2, ProgramEncoding::kLatin1, 3},
      {"a\xE9x", 1, ProgramEncoding::kLatin1, 1},
      {"\xE9\xE9", 2, ProgramEncoding::kLatin1, 4},
      {"ab", 4, ProgramEncoding::kLatin1, 4},  // past the end, a byte each
      {"\xE9", 0, ProgramEncoding::kLatin1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EditorByteOffset(c.line, c.byte_index, c.encoding), c.offset)
        << c.line << " at " << c.byte_index;
  }
}

// The order of the members matters: document, marker and panel take pointers to members declared
// above them, so those must be built first and destroyed last.
class DiagnosticsMarkerTest : public testing::Test {
 protected:
  DiagnosticsMarkerTest() {
    editor_.resize(600, 300);
    editor_.show();
  }

  // The finding kinds' underline at each byte of a line: "E" error, "W"
  // warning, "." none.
  std::string Underlines(int line) {
    const long start =
        editor_.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                              static_cast<unsigned long>(line));
    // This end leaves out the line-break characters, so the result has one mark for each byte of
    // the line's text.
    const long end =
        editor_.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION,
                              static_cast<unsigned long>(line));
    std::string marks;
    for (long p = start; p < end; ++p) {
      const auto at = [&](int indicator) {
        return editor_.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT,
                                     static_cast<unsigned long>(indicator),
                                     p) != 0;
      };
      // An error hides a warning on the same byte, so an E says nothing about a warning beneath
      // it.
      marks.push_back(at(kErrorIndicator)     ? 'E'
                      : at(kWarningIndicator) ? 'W'
                                              : '.');
    }
    return marks;
  }

  // The viewport point at the middle of a byte position's character.
  QPoint PointAt(long position) {
    // Scintilla gives the left edge of the character and the top of its line; two pixels right and
    // half a line down land inside the character.
    const auto x = editor_.SendScintilla(
        QsciScintillaBase::SCI_POINTXFROMPOSITION, 0ul, position);
    const auto y = editor_.SendScintilla(
        QsciScintillaBase::SCI_POINTYFROMPOSITION, 0ul, position);
    const auto height =
        editor_.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0ul);
    return QPoint(static_cast<int>(x) + 2, static_cast<int>(y + height / 2));
  }

  FakeDialogs dialogs_;
  ProgramEditor editor_;
  ProgramDocument document_{&editor_, &dialogs_};
  DiagnosticsMarker marker_{&editor_, &document_};
  ProblemsPanel panel_{&marker_, &editor_};
};

TEST_F(DiagnosticsMarkerTest, MarksUnderlinesAndListsFindingsAsYouType) {
  editor_.setText(
      "10 REM \"VIDIZAV\"\n"
      "20 REM \"PRINT \xC3\xA9 + x\"\n"
      "30 REM \"FOR I = 1 TO 9 STEP 2\"\n"
      "40 REM \"NEXT I\"");
  // The check waits for a pause in typing.
  EXPECT_TRUE(marker_.findings().empty());
  // Runs the event loop for up to two seconds so that the delayed check can happen.
  QTRY_COMPARE_WITH_TIMEOUT(marker_.findings().size(), 3u, 2000);

  // The é, two bytes in the editor, and the x; STEP 2, which FOR leaves out.
  EXPECT_EQ(Underlines(1), std::string(14, '.') + "EE...E.");
  // The 8 bytes up to and including the quote and the 15 of "FOR I = 1 TO 9 " make 23 unmarked
  // bytes before the 6 of STEP 2.
  EXPECT_EQ(Underlines(2), std::string(23, '.') + "EEEEEE.");
  EXPECT_EQ(Underlines(0), std::string(16, '.'));
  const auto markers = [&](int line) { return editor_.markersAtLine(line); };
  // The whole mask is compared, so another marker on the line would fail the test too.
  EXPECT_EQ(markers(1), static_cast<int>(MarkerBit(kErrorMarker)));
  EXPECT_EQ(markers(2), static_cast<int>(MarkerBit(kErrorMarker)));
  EXPECT_EQ(markers(0), 0);

  auto* list = FindChild<QListWidget>(panel_, "ProblemList");
  ASSERT_EQ(list->count(), 3);
  EXPECT_TRUE(
      list->item(1)->text().startsWith("Text line 2: Variables must be"));
  EXPECT_TRUE(list->item(2)->text().startsWith("Text line 3: "));
  EXPECT_EQ(panel_.Title(), "Problems: 3 errors, 0 warnings");

  // A click on a row puts the caret at the spot.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  int line = -1, index = -1;
  editor_.getCursorPosition(&line, &index);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(editor_.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS),
            marker_.findings()[1].start);

  // Mending the line takes its marks away.
  editor_.setText("10 REM \"VIDIZAV\"\n20 REM \"PRINT 5\"");
  // Checks without the pause. No events run before the list is read, so the panel must have
  // followed by the time this returns.
  marker_.CheckNow();
  EXPECT_TRUE(marker_.findings().empty());
  EXPECT_EQ(Underlines(1), std::string(16, '.'));
  EXPECT_EQ(editor_.markersAtLine(1), 0);
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(panel_.Title(), "Problems: none");
}

TEST_F(DiagnosticsMarkerTest, ALatin1FileIsMarkedAtTheSameCharacters) {
  QTemporaryDir dir;
  QFile file(dir.filePath("latin.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("10 REM \"VIDIZAV\"\r\n20 REM \"PRINT \xE9 + x\"\r\n");
  file.close();
  ASSERT_TRUE(document_.OpenFile(file.fileName()));
  ASSERT_EQ(document_.Encoding(), ProgramEncoding::kLatin1);
  marker_.CheckNow();
  ASSERT_EQ(marker_.findings().size(), 2u);
  // Byte 19 of the file's line is x; in the editor's UTF-8 it is byte 20.
  EXPECT_EQ(marker_.findings()[1].finding.byte_column, 19);
  // The column counts from 1: é is the 15th byte of the file's line and x the 19th. In this
  // string, counted from 0, é fills 14 and 15 and x stands at 19.
  EXPECT_EQ(Underlines(1), std::string(14, '.') + "EE...E.");
}

TEST_F(DiagnosticsMarkerTest, TooltipsShowTheMessageOverTheUnderlineOrTheMark) {
  editor_.setText("10 REM \"VIDIZAV\"\n20 REM \"IF 5>3 THEN GOTO 60\"");
  marker_.CheckNow();
  ASSERT_EQ(marker_.findings().size(), 1u);
  const EditorFinding& f = marker_.findings()[0];
  const QString message = QString::fromStdString(f.finding.message);
  EXPECT_TRUE(marker_.ToolTipAt(PointAt(f.start)).contains("THEN must be"));
  EXPECT_TRUE(marker_.ToolTipAt(PointAt(f.start)).contains("Error"));
  EXPECT_EQ(marker_.ToolTipAt(PointAt(f.start - 2)), "");
  // Over the gutter beside the line: its mark, and its number.
  int x = 0;
  // The widths of the margins before the problem margin add up to its left edge, so x + 2 lies
  // just inside it.
  for (int margin = 0; margin < kProblemMargin; ++margin) {
    x += editor_.marginWidth(margin);
  }
  const int y = PointAt(f.start).y();
  EXPECT_TRUE(marker_.ToolTipAt({x + 2, y}).contains("THEN must be"));
  EXPECT_TRUE(marker_.ToolTipAt({2, y}).contains("THEN must be"));
  EXPECT_EQ(marker_.ToolTipAt({2, PointAt(0).y()}), "");

  // Shown wide, below the line it explains.
  QHelpEvent help(QEvent::ToolTip, PointAt(f.start),
                  editor_.viewport()->mapToGlobal(PointAt(f.start)));
  QApplication::sendEvent(editor_.viewport(), &help);
  QWidget* tip = nullptr;
  // The tooltip's label is a private Qt class, so it is looked up by class name among the
  // top-level widgets.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
  }
  ASSERT_NE(tip, nullptr);
  // Makes left(40) a true part of the message, so the width check below shows that the tip is not
  // wrapped into a narrow column.
  ASSERT_GT(message.size(), 40);
  EXPECT_GT(tip->width(),
            tip->fontMetrics().horizontalAdvance(message.left(40)));
  const int line_bottom =
      editor_.viewport()->mapToGlobal(QPoint(0, LineBottomAt(editor_, y))).y();
  EXPECT_GE(tip->geometry().top(), line_bottom);
  QToolTip::hideText();
}

}  // namespace
}  // namespace varnock
