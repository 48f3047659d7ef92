/*
 * Checks the editor from its parts up to the whole widget. Plain strings go through the line
 * styler and the keyword lookup, a font chooser is tried on lists of candidates, and the remaining
 * tests drive a real ProgramEditor held by a fixture. Those tests change the editor by calls,
 * triggered actions or key events, then read the result back from its text, its Scintilla state or
 * the enabled flags of its actions. The system clipboard is shared by the tests that use the
 * fixture, so the fixture empties it before each one.
 */
#include "windows/editor/program_editor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <string>
#include <string_view>
#include <vector>

#include "find_child.h"
#include "interpreter/keywords.h"
#include "windows/editor/editor_gutter.h"
#include "windows/common/fonts.h"
#include "windows/editor/vidizav_lexer.h"

namespace varnock {
namespace {

// One letter a byte: D default, C comment, K keyword, S string, N number,
// I identifier.
std::string StyleLetters(std::string_view line) {
  std::string letters;
  for (const VidizavStyle style : StyleVidizavLine(line)) {
    // The style value indexes the literal directly, so the letters must stand in the numeric order
    // of VidizavStyle. A new or moved style needs the same change here.
    letters.push_back("DCKSNI"[style]);
  }
  return letters;
}

// One input line and its expected letters, one per byte, so both views have the same length. They
// view string literals, which outlive the tests.
struct StyleCase {
  std::string_view line;
  std::string_view styles;
};

class HighlighterLineTest : public testing::TestWithParam<StyleCase> {};

TEST_P(HighlighterLineTest, StylesEachByte) {
  EXPECT_EQ(StyleLetters(GetParam().line), GetParam().styles)
      << "line: " << GetParam().line;
}

// Digits end where letters begin, so 10FD is a number and then a keyword, while FD10 is a single
// identifier. In 2E the E still counts as number although no exponent digits follow. Double quotes
// open no string, so the semicolon in "a;b" starts a comment that also takes the closing quote.
// The é is a separate literal because a hex escape swallows every hex digit after it, and F and D
// are hex digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, HighlighterLineTest,
    testing::Values(
        StyleCase{"fd Fd FD", "IIDIIDKK"}, StyleCase{"10FD", "NNKK"},
        StyleCase{"FD10 _FD x_1", "IIIIDIIIDIII"},
        StyleCase{"1.5e3x 2E", "NNNNNIDNN"}, StyleCase{"'a;b' FD", "SSSSSDKK"},
        StyleCase{"'FD ;", "SSSSS"}, StyleCase{"\"a;b\"", "DICCC"},
        StyleCase{"10 ; FD 'x'", "NNDCCCCCCCC"}, StyleCase{"REM FD", "KKKDKK"},
        StyleCase{"A+B<>C", "IDIDDI"},
        // The two bytes of a UTF-8 "é" are no letters.
        StyleCase{"\xC3\xA9"
                  "FD",
                  "DDKK"},
        StyleCase{"", ""}));

// Only capitals are keywords: the language reads print as the variable P.
TEST(HighlighterKeywordTest, EveryKeywordInCapitalsOnly) {
  for (const std::string_view keyword : Keywords()) {
    std::string lower(keyword);
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    // Only the last character is lowered, so a single small letter must be enough to reject the
    // word. This needs every keyword to be non-empty.
    std::string mixed(keyword);
    mixed.back() = static_cast<char>(std::tolower(mixed.back()));
    EXPECT_TRUE(IsVidizavKeyword(keyword)) << keyword;
    EXPECT_FALSE(IsVidizavKeyword(lower)) << lower;
    // A keyword whose last character has no lower case comes out unchanged and is still a keyword,
    // so it is not tested here.
    if (mixed != keyword) {
      EXPECT_FALSE(IsVidizavKeyword(mixed)) << mixed;
    }
  }
  EXPECT_FALSE(IsVidizavKeyword("FORWARD"));
  EXPECT_FALSE(IsVidizavKeyword("F"));
  EXPECT_FALSE(IsVidizavKeyword(""));
}

class ProgramEditorTest : public testing::Test {
 protected:
  // What an earlier test left on the clipboard would enable Paste and change the fifth flag of
  // Enabled().
  ProgramEditorTest() { QGuiApplication::clipboard()->clear(); }

  // Scintilla styles text lazily, so the whole document (0 to -1, its end) is styled before the
  // style is read. The position counts bytes, not characters.
  int StyleAt(long position) {
    editor_.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0l, -1l);
    return static_cast<int>(
        editor_.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT,
                              static_cast<unsigned long>(position)));
  }

  // Events go straight to the editor and are handled before sendEvent returns, so a test can check
  // the text at once. A key that should type something needs its text too; the key code alone
  // carries none.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&editor_, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&editor_, &release);
  }

  // The enabled state of the seven actions, "1" or "0" each, in menu order.
  std::string Enabled() {
    std::string flags;
    for (const char* name :
         {"ActionEditUndo", "ActionEditRedo", "ActionEditCut", "ActionEditCopy",
          "ActionEditPaste", "ActionEditDelete", "ActionEditSelectAll"}) {
      flags.push_back(Action(name)->isEnabled() ? '1' : '0');
    }
    return flags;
  }

  // The editor's actions and context menu, by object name.
  QAction* Action(const char* name) {
    return FindChild<QAction>(editor_, name);
  }
  QMenu* Menu() { return FindChild<QMenu>(editor_, "PopupMenu2"); }

  ProgramEditor editor_;
};

TEST_F(ProgramEditorTest, Settings) {
  EXPECT_EQ(editor_.objectName(), "Editor");
  EXPECT_EQ(editor_.lexer(), FindChild<VidizavLexer>(editor_, "SynVIDIZAVSyn"));
  EXPECT_EQ(QFontInfo(ProgramEditorFont()).pixelSize(), 13);
  // The height Scintilla lays lines out with (it takes points only).
  EXPECT_GE(editor_.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0ul), 13);
  EXPECT_TRUE(QFontInfo(ProgramEditorFont()).fixedPitch());
  EXPECT_EQ(editor_.edgeMode(), QsciScintilla::EdgeNone);
  EXPECT_EQ(editor_.marginType(0), QsciScintilla::NumberMargin);
  // Then a column for breakpoints and one for problem marks; no folding.
  for (const int margin : {int{kBreakpointMargin}, int{kProblemMargin}}) {
    EXPECT_EQ(editor_.marginType(margin), QsciScintilla::SymbolMargin);
    EXPECT_GT(editor_.marginWidth(margin), 0) << margin;
  }
  for (int margin = kProblemMargin + 1; margin < editor_.margins(); ++margin) {
    EXPECT_EQ(editor_.marginWidth(margin), 0) << margin;
  }
  const QFontMetrics metrics(ProgramEditorFont());
  const int three_digits = editor_.marginWidth(0);
  EXPECT_GE(three_digits, metrics.horizontalAdvance("999") + 2);
  EXPECT_LT(three_digits, metrics.horizontalAdvance("9999"));
  // 1200 line breaks make 1201 lines, so the number margin must grow from three digits to four.
  editor_.LoadText(QString("\n").repeated(1200));
  EXPECT_GE(editor_.marginWidth(0), metrics.horizontalAdvance("9999") + 2);
}

// Which fonts a machine has decides which candidate is taken, never whether
// it is fixed-pitch: a proportional font answering a monospace name is
// passed over.
TEST(FixedPitchFontTest, TakesTheFirstFixedPitchCandidate) {
  QFont proportional("DejaVu Sans");
  proportional.setStyleHint(QFont::SansSerif);
  if (QFontInfo(proportional).fixedPitch()) {
    GTEST_SKIP() << "this machine has no proportional font";
  }
  const QFont fixed = CourierOrFixedFont();
  // The cases below expect this font to be picked for its fixed pitch, so they mean nothing if it
  // has none.
  ASSERT_TRUE(QFontInfo(fixed).fixedPitch());
  const struct {
    const char* name;
    QList<QFont> candidates;
    QFont expected;
  } cases[] = {
      {"proportional first", {proportional, fixed}, fixed},
      {"fixed first", {fixed, proportional}, fixed},
      {"none fixed: the last", {proportional}, proportional},
      {"no candidates", {}, QFont()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstFixedPitchFont(c.candidates), c.expected) << c.name;
  }
}

TEST_F(ProgramEditorTest, HighlightsInTheEditor) {
  editor_.LoadText("10 FD ;x\n'a;b' \"c;d\"");
  EXPECT_EQ(StyleAt(0), kVidizavNumber);
  EXPECT_EQ(StyleAt(3), kVidizavKeyword);
  EXPECT_EQ(StyleAt(6), kVidizavComment);
  EXPECT_EQ(StyleAt(9), kVidizavString);
  EXPECT_EQ(StyleAt(11), kVidizavString);
  EXPECT_EQ(StyleAt(16), kVidizavIdentifier);
  EXPECT_EQ(StyleAt(17), kVidizavComment);

  // Typing restyles: the apostrophe turns the rest of its line into a string.
  editor_.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 3ul);
  // The text becomes 10 'FD ;x, so position 7 is now the semicolon, inside the string. Position 10
  // is the apostrophe that opens the second line, moved on by one byte.
  editor_.insert("'");
  EXPECT_EQ(StyleAt(7), kVidizavString);
  EXPECT_EQ(StyleAt(10), kVidizavString);
}

TEST_F(ProgramEditorTest, StyleLooks) {
  const VidizavLexer& lexer =
      *FindChild<VidizavLexer>(editor_, "SynVIDIZAVSyn");
  EXPECT_TRUE(lexer.font(kVidizavKeyword).bold());
  EXPECT_FALSE(lexer.font(kVidizavComment).italic());
  EXPECT_FALSE(lexer.font(kVidizavComment).bold());
  EXPECT_EQ(lexer.paper(kVidizavComment), QColor(0xE0, 0xE0, 0xE0));
  // As the editor got it (Scintilla colours are 0xBBGGRR).
  EXPECT_EQ(editor_.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK,
                                  static_cast<unsigned long>(kVidizavComment)),
            0xE0E0E0);
  // Asks Scintilla itself, since a font set in the lexer shows only once the editor has received
  // it.
  const auto weight = [this](int style) {
    return editor_.SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT,
                                 static_cast<unsigned long>(style));
  };
  EXPECT_NE(weight(kVidizavKeyword), weight(kVidizavDefault));
  EXPECT_EQ(weight(kVidizavComment), weight(kVidizavDefault));
  for (const int style :
       {kVidizavDefault, kVidizavString, kVidizavNumber, kVidizavIdentifier}) {
    EXPECT_FALSE(lexer.font(style).bold()) << style;
    EXPECT_EQ(lexer.paper(style), lexer.paper(kVidizavDefault)) << style;
    EXPECT_EQ(lexer.color(style), lexer.color(kVidizavDefault)) << style;
  }
}

TEST_F(ProgramEditorTest, WordsEndOnlyAtBlanksAndControls) {
  // Spaces stand at 13 and a tab at 15, so the words cover 0 to 13, 14 to 15 and 16 to 18, ends
  // excluded. Brackets, quotes and operators do not split the first one.
  editor_.LoadText("a(b);c+'d'\"e\" x\tyz");
  const auto word_end = [this](unsigned long from) {
    return editor_.SendScintilla(QsciScintillaBase::SCI_WORDENDPOSITION, from,
                                 1l);
  };
  const auto word_start = [this](unsigned long from) {
    return editor_.SendScintilla(QsciScintillaBase::SCI_WORDSTARTPOSITION, from,
                                 1l);
  };
  EXPECT_EQ(word_end(0), 13);
  EXPECT_EQ(word_start(12), 0);
  EXPECT_EQ(word_end(14), 15);
  EXPECT_EQ(word_start(18), 16);
}

TEST_F(ProgramEditorTest, ActionsStartDisabled) {
  EXPECT_EQ(Enabled(), "0000000");
}

TEST_F(ProgramEditorTest, ActionEnableRules) {
  editor_.insert("FD 10");
  EXPECT_EQ(Enabled(), "1000001");  // undo, select all

  editor_.setSelection(0, 0, 0, 2);
  EXPECT_EQ(Enabled(), "1011011");  // + cut, copy, delete

  Action("ActionEditDelete")->trigger();
  EXPECT_EQ(editor_.Text(), " 10");
  EXPECT_EQ(Enabled(), "1000001");

  Action("ActionEditUndo")->trigger();
  EXPECT_EQ(editor_.Text(), "FD 10");
  EXPECT_EQ(Enabled()[1], '1');  // redo

  // Paste, at index 4, follows the clipboard alone here: the document does not change between the
  // two checks.
  QGuiApplication::clipboard()->setText("x");
  EXPECT_EQ(Enabled()[4], '1');
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(Enabled()[4], '0');

  editor_.ClearAll();
  EXPECT_EQ(Enabled(), "0000000");
}

TEST_F(ProgramEditorTest, ActionsRecomputedBeforeTheMenuOpens) {
  // Changes the editor does not announce still show once the menu opens.
  editor_.blockSignals(true);
  editor_.insert("FD 10");
  editor_.selectAll();
  editor_.blockSignals(false);
  EXPECT_EQ(Enabled(), "0000000");
  emit Menu()->aboutToShow();
  EXPECT_EQ(Enabled(), "1011011");
}

TEST_F(ProgramEditorTest, ClipboardActions) {
  editor_.insert("FD 10");
  editor_.setSelection(0, 0, 0, 2);
  Action("ActionEditCopy")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "FD");
  // Copying left the selection in place, so Cut removes the same FD and leaves it on the clipboard
  // for Paste.
  Action("ActionEditCut")->trigger();
  EXPECT_EQ(editor_.Text(), " 10");
  editor_.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
  Action("ActionEditPaste")->trigger();
  EXPECT_EQ(editor_.Text(), " 10FD");
  Action("ActionEditSelectAll")->trigger();
  EXPECT_EQ(editor_.selectedText(), " 10FD");
  Action("ActionEditUndo")->trigger();
  Action("ActionEditRedo")->trigger();
  EXPECT_EQ(editor_.Text(), " 10FD");
}

TEST_F(ProgramEditorTest, ContextMenu) {
  std::vector<std::string> entries;
  for (const QAction* action : Menu()->actions()) {
    entries.push_back(action->isSeparator() ? "-"
                                            : action->text().toStdString());
    if (action == Action("ActionEditSelectAll")) {
      EXPECT_TRUE(action->icon().isNull());
    } else if (!action->isSeparator()) {
      // An icon made from an image that fails to load can still be non-null, so a pixmap is
      // rendered to prove there is a picture.
      EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << entries.back();
    }
  }
  EXPECT_EQ(entries, (std::vector<std::string>{
                         "Undo(&U)", "Redo(&R)", "-", "Cut(&T)", "Copy(&C)",
                         "Paste(&P)", "Delete(&L)", "-", "SelectAll(&A)"}));
  EXPECT_EQ(Menu()->actions()[0], Action("ActionEditUndo"));
  // Separators count as entries: the one at index 2 puts Delete at 6.
  EXPECT_EQ(Menu()->actions()[6], Action("ActionEditDelete"));
}

TEST_F(ProgramEditorTest, Keys) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // A second widget that takes focus gives Tab somewhere to go, so the tab character in the text
  // shows that the editor kept the key.
  auto* other = new QLineEdit(&window);
  editor_.setParent(&window);
  layout->addWidget(&editor_);
  layout->addWidget(other);
  window.show();
  editor_.setFocus();

  Key(Qt::Key_Tab, Qt::NoModifier, "\t");
  EXPECT_EQ(editor_.Text(), "\t");
  Key(Qt::Key_A, Qt::NoModifier, "a");
  // Takes back only the letter: the tab and the a are separate undo steps.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor_.Text(), "\t");
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(editor_.Text(), "\ta");
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(editor_.Text(), "\ta");
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(editor_.selectedText(), "\ta");
  Key(Qt::Key_Delete);
  EXPECT_TRUE(editor_.IsEmpty());
  // The window deletes its children when it goes out of scope, but the editor is a member of the
  // fixture. It must be detached first, so nothing above may return early.
  editor_.setParent(nullptr);
}

TEST_F(ProgramEditorTest, RunningLine) {
  editor_.LoadText("VIDIZAV\n10 FD 5\n20 END");
  EXPECT_EQ(editor_.RunningLine(), -1);
  editor_.MarkRunningLine(1);
  EXPECT_EQ(editor_.RunningLine(), 1);
  editor_.MarkRunningLine(2);
  EXPECT_EQ(editor_.RunningLine(), 2);
  EXPECT_EQ(editor_.markerFindPrevious(1, ~0u), -1);  // line 1 let go
  // The last line is 2, so 3 is out of range: the old mark goes and no new one is set.
  editor_.MarkRunningLine(3);
  EXPECT_EQ(editor_.RunningLine(), -1);
  editor_.MarkRunningLine(0);
  editor_.ClearRunningLine();
  EXPECT_EQ(editor_.RunningLine(), -1);
}

TEST_F(ProgramEditorTest, LoadTextKeepsEveryCharacterAndForgetsHistory) {
  // Leaves a modified document with an undo step, both of which LoadText must clear.
  editor_.insert("old");
  // The embedded null character would cut the text short wherever it was handled as a C string.
  const QString text = QString("a") + QChar(0) + "b\n\xE9\n" + QChar(0x20AC);
  editor_.LoadText(text);
  EXPECT_EQ(editor_.Text(), text);
  EXPECT_FALSE(editor_.isModified());
  EXPECT_FALSE(editor_.isUndoAvailable());
  editor_.insert("x");
  EXPECT_TRUE(editor_.isModified());
  editor_.ClearAll();
  EXPECT_TRUE(editor_.IsEmpty());
  EXPECT_FALSE(editor_.isModified());
  EXPECT_FALSE(editor_.isUndoAvailable());
}

}  // namespace
}  // namespace varnock
