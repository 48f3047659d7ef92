/*
 * Drives a program document through a real editor and scripted dialogs, and checks what reaches
 * the screen, the disk and the pupil's questions. A test queues the answers and file names first,
 * then calls the document, which takes them from the queues as it asks. Afterwards the test
 * compares the editor's text and modified flag, the bytes in a temporary folder, the last caption
 * signalled and the questions and errors the dialogs recorded. Queue order matters, since one
 * action may take a save answer and then a file name.
 */
#include "windows/editor/program_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <deque>
#include <string>
#include <vector>

#include "base/files.h"
#include "fake_dialogs.h"
#include "find_child.h"
#include "interpreter/program_text.h"
#include "windows/editor/program_editor.h"

namespace varnock {
namespace {

using Answer = SaveAnswer;

const QString kUntitledQuestion =
    "The content of VIDIZAV file has been changed,\r\nsave it?";
// The caption while no file is open; with one, " - " and the bare file name follow it.
const QString kTitle = "Varnock Simulation Robot Ver3.0";

class ProgramDocumentTest : public testing::Test {
 protected:
  ProgramDocumentTest() {
    // Every dialog a test does not expect fails it.
    dialogs_.AnswerOnlyFromQueues();
    // The document works on the fixture's own editor and dialogs through plain pointers, so both
    // have to outlive it. Members are destroyed in reverse order of declaration, which is why
    // document_ stands after them.
    document_ = std::make_unique<ProgramDocument>(&editor_, &dialogs_);
    QObject::connect(document_.get(), &ProgramDocument::CaptionChanged,
                     [this](const QString& caption) { caption_ = caption; });
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return Path(name);
  }

  // A file that cannot be opened gives "<missing>", so that it is not mistaken for an empty one.
  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
  }

  // Queues the name before the call, because the dialog is answered while Open() runs. If the text
  // in the editor needs a question first, its answer must already be queued too.
  void Open(const QString& path) {
    dialogs_.open_names.push_back(path);
    document_->Open();
  }

  void SaveAs(const QString& path) {
    dialogs_.save_names.push_back(path);
    document_->SaveAs();
  }

  // Inserts at the cursor, which is at the start after a file is opened: typing "10 " into
  // "VIDIZAV" gives "10 VIDIZAV". It also marks the text as modified.
  void Type(const QString& text) { editor_.insert(text); }

  QTemporaryDir dir_;
  ProgramEditor editor_;
  FakeDialogs dialogs_;
  std::unique_ptr<ProgramDocument> document_;
  QString caption_ = "<none>";
};

TEST_F(ProgramDocumentTest, EmptyDocumentAsksNothing) {
  document_->New();
  Open(WriteFile("a.txt", "VIDIZAV"));
  document_->New();  // opened, not changed
  EXPECT_TRUE(editor_.IsEmpty());
  EXPECT_TRUE(document_->MayClose());
  EXPECT_TRUE(dialogs_.questions.empty());
}

// Text that belongs to no file would be lost whatever the modified flag says, so the flag does not
// spare the question. Cancel leaves "a" in place; No clears it along with the undo history.
TEST_F(ProgramDocumentTest, UntitledTextAlwaysAsks) {
  Type("a");
  editor_.setModified(false);  // even unchanged
  dialogs_.answers = {Answer::kCancel, Answer::kNo};
  document_->New();
  EXPECT_EQ(editor_.Text(), "a");
  document_->New();
  EXPECT_TRUE(editor_.IsEmpty());
  EXPECT_FALSE(editor_.isModified());
  EXPECT_FALSE(editor_.isUndoAvailable());
  EXPECT_EQ(caption_, kTitle);
  EXPECT_EQ(dialogs_.questions,
            (std::vector<QString>{kUntitledQuestion, kUntitledQuestion}));
}

TEST_F(ProgramDocumentTest, LineBreakAloneIsNotEmpty) {
  Type("\n");
  dialogs_.answers = {Answer::kCancel};
  EXPECT_FALSE(document_->MayClose());
  EXPECT_EQ(dialogs_.questions.size(), 1u);
}

// The question names the file by its full path, the caption by its name alone. Cancel must leave
// the program modified, or the next close would drop the change without asking.
TEST_F(ProgramDocumentTest, TitledAsksOnlyWhenModifiedWithFullPath) {
  const QString path = WriteFile("maze.txt", "VIDIZAV\r\n");
  Open(path);
  EXPECT_TRUE(document_->MayClose());
  EXPECT_TRUE(dialogs_.questions.empty());

  Type("x");
  dialogs_.answers = {Answer::kCancel};
  EXPECT_FALSE(document_->MayClose());
  EXPECT_TRUE(document_->ProgramModified());
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0], "The content of VIDIZAV file " +
                                       QFileInfo(path).absoluteFilePath() +
                                       " has been changed,\r\nsave it?");
  EXPECT_EQ(caption_, kTitle + " - maze.txt");
  EXPECT_EQ(document_->Caption(), caption_);
}

TEST_F(ProgramDocumentTest, YesSavesThenGoesOn) {
  const QString path = WriteFile("p.txt", "VIDIZAV");
  Open(path);
  Type("10 ");
  // No save name is queued here: a titled program goes straight back to its own file, and a save
  // dialog would fail the test.
  dialogs_.answers = {Answer::kYes};
  document_->New();
  EXPECT_EQ(ReadFile(path), "10 VIDIZAV");
  EXPECT_TRUE(editor_.IsEmpty());
  EXPECT_TRUE(document_->ProgramFileName().isEmpty());

  Type("untitled");
  dialogs_.answers = {Answer::kYes};
  // An untitled program needs a name as well as the Yes. MayClose() is true only because that save
  // succeeded.
  dialogs_.save_names = {Path("u.txt")};
  EXPECT_TRUE(document_->MayClose());
  EXPECT_EQ(ReadFile(Path("u.txt")), "untitled");
  EXPECT_EQ(caption_, kTitle + " - u.txt");
}

TEST_F(ProgramDocumentTest, YesWithNothingSavedKeepsTheText) {
  // A cancelled save dialog, or a name that is not ".txt", writes nothing:
  // the action that asked is given up.
  Type("a");
  dialogs_.answers = {Answer::kYes, Answer::kYes};
  // New() meets the cancelled dialog and Open() the name ending in ".bas". No open name is queued,
  // so Open() must give up before it shows its own dialog.
  dialogs_.save_names = {"", Path("b.bas")};
  document_->New();
  document_->Open();
  EXPECT_EQ(editor_.Text(), "a");
  EXPECT_TRUE(editor_.isModified());
  EXPECT_FALSE(QFile::exists(Path("b.bas")));
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(caption_, "<none>");
}

// A save that fails counts like a Cancel: New() keeps the text and MayClose() refuses. Unlike a
// refused name, each failure shows an error.
TEST_F(ProgramDocumentTest, YesWithFailedSaveKeepsTheText) {
  Type("a");
  dialogs_.answers = {Answer::kYes, Answer::kYes};
  dialogs_.save_names = {Path("missing/p.txt"), Path("missing/p.txt")};
  document_->New();
  EXPECT_EQ(editor_.Text(), "a");
  EXPECT_FALSE(document_->MayClose());
  EXPECT_EQ(dialogs_.errors.size(), 2u);
}

TEST_F(ProgramDocumentTest, OpenStopsSilentlyUnlessAnExistingTxtFile) {
  WriteFile("prog.bas", "VIDIZAV");
  QDir(dir_.path()).mkdir("dir.txt");
  Type("keep");
  editor_.setModified(false);
  // "keep" is untitled and may be asked about at each open: four names that are turned down and
  // UPPER.TXT make five.
  dialogs_.answers.assign(5, Answer::kNo);
  for (const QString& name :
       {QString(), Path("prog.bas"), Path("none.txt"), Path("dir.txt")}) {
    Open(name);
    EXPECT_EQ(editor_.Text(), "keep") << name.toStdString();
  }
  EXPECT_TRUE(document_->ProgramFileName().isEmpty());
  EXPECT_TRUE(dialogs_.errors.empty());

  // The ending is compared without regard to case, so ".TXT" opens as well.
  Open(WriteFile("UPPER.TXT", "VIDIZAV"));
  EXPECT_EQ(editor_.Text(), "VIDIZAV");
}

TEST_F(ProgramDocumentTest, UnreadableFileShowsErrorAndChangesNothing) {
  const QString path = WriteFile("locked.txt", "VIDIZAV");
  QFile::setPermissions(path, QFileDevice::Permissions());
  // Some users, such as root, can read a file whatever its permissions, and then the failure under
  // test cannot be produced.
  if (QFile(path).open(QIODevice::ReadOnly)) {
    GTEST_SKIP() << "this user reads files without read permission";
  }
  Open(WriteFile("first.txt", "10 FD 5\n"));
  Open(path);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].contains("locked.txt"));
  EXPECT_EQ(editor_.Text(), "10 FD 5\n");
  EXPECT_TRUE(document_->ProgramFileName().endsWith("first.txt"));
  // The line break is checked too, since a failed open must not leave the settings of one file
  // with the text of another.
  EXPECT_EQ(document_->LineSeparator(), "\n");
}

TEST_F(ProgramDocumentTest, HugeFileShowsErrorAndChangesNothing) {
  const QString path = Path("huge.txt");
  {
    // The inner block closes the file before the document opens it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(17 * 1024 * 1024));  // sparse: no disk used
  }
  Open(path);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  // The command line's limit and words.
  EXPECT_EQ(dialogs_.errors[0],
            QString("cannot read %1: it holds more than %2")
                .arg(path, QString::fromStdString(
                               ByteCountText(kMaxProgramFileBytes))));
  EXPECT_TRUE(editor_.IsEmpty());
  EXPECT_TRUE(document_->ProgramFileName().isEmpty());
}

struct RoundTrip {
  const char* name;
  QByteArray bytes;
  QString text;  // as the editor shows it
  // The lines hold the file's own bytes, not the editor's characters: in a Latin-1 file the
  // character U+00E9 stays the single byte E9. Breaks are left out, so "VIDIZAV\n\n" gives three
  // lines, the last two empty, while an empty file gives none.
  std::vector<std::string> lines;
};

class RoundTripTest : public ProgramDocumentTest,
                      public testing::WithParamInterface<RoundTrip> {};

// Saves under a second name, so the bytes compared must come from the save and not from the file
// that was opened.
TEST_P(RoundTripTest, SavesTheBytesItOpened) {
  const RoundTrip& c = GetParam();
  Open(WriteFile("in.txt", c.bytes));
  EXPECT_EQ(editor_.Text(), c.text);
  EXPECT_EQ(document_->Lines(), c.lines);
  SaveAs(Path("out.txt"));
  EXPECT_EQ(ReadFile(Path("out.txt")), c.bytes);
  EXPECT_TRUE(dialogs_.errors.empty());
}

// The cases cover each line break and the choice of encoding. Bytes that form valid UTF-8 are read
// as such: C7 BD becomes U+01FD. A lone C3 lacks its second byte, so that file is read as Latin-1
// and shows U+00C3. The byte order mark stays in the text and in the first line. The zero-byte
// case passes its length 3, as a plain literal would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Files, RoundTripTest,
    testing::Values(
        RoundTrip{"CrLf",
                  "VIDIZAV\r\n10 FD 5",
                  "VIDIZAV\n10 FD 5",
                  {"VIDIZAV", "10 FD 5"}},
        RoundTrip{"Lf",
                  "VIDIZAV\n10 FD 5",
                  "VIDIZAV\n10 FD 5",
                  {"VIDIZAV", "10 FD 5"}},
        RoundTrip{"Cr",
                  "VIDIZAV\r10 FD 5",
                  "VIDIZAV\n10 FD 5",
                  {"VIDIZAV", "10 FD 5"}},
        RoundTrip{
            "EndsWithBreak", "VIDIZAV\n\n", "VIDIZAV\n\n", {"VIDIZAV", "", ""}},
        RoundTrip{"Empty", "", "", {}},
        RoundTrip{"Latin1",
                  "10 PRINT '\xE9\xC7'",
                  "10 PRINT '\u00E9\u00C7'",
                  {"10 PRINT '\xE9\xC7'"}},
        // Code-page bytes that happen to be valid UTF-8 are
        // shown as UTF-8 and come back unchanged.
        RoundTrip{"Utf8Looking", "'\xC7\xBD'", "'\u01FD'", {"'\xC7\xBD'"}},
        RoundTrip{"Utf8",
                  "10 PRINT '\xC3\xA9'",
                  "10 PRINT '\u00E9'",
                  {"10 PRINT '\xC3\xA9'"}},
        RoundTrip{"Utf8WithMark",
                  "\xEF\xBB\xBFVIDIZAV",
                  QChar(0xFEFF) + QString("VIDIZAV"),
                  {"\xEF\xBB\xBFVIDIZAV"}},
        RoundTrip{"TruncatedUtf8", "A\xC3", "A\u00C3", {"A\xC3"}},
        RoundTrip{"Nul",
                  QByteArray("A\0B", 3),
                  QString("A") + QChar(0) + "B",
                  {std::string("A\0B", 3)}}),
    [](const testing::TestParamInfo<RoundTrip>& param_info) {
      // Google Test accepts only letters, digits and underscores here, and each name must be
      // unique within the suite.
      return param_info.param.name;
    });

// The editor holds one kind of break, so a mix cannot be restored; all three breaks here become CR
// LF.
TEST_F(ProgramDocumentTest, MixedBreaksAreSavedAsCrLf) {
  Open(WriteFile("mixed.txt", "a\nb\r\nc\rd"));
  SaveAs(Path("out.txt"));
  EXPECT_EQ(ReadFile(Path("out.txt")), "a\r\nb\r\nc\r\nd");
}

// C7 before a line break is not valid UTF-8, so the file is Latin-1. After New() the LF is kept
// for the next program, but U+00E9 is written as C3 A9, not as the single byte E9.
TEST_F(ProgramDocumentTest, LastFilesBreakSurvivesNewButItsEncodingDoesNot) {
  Open(WriteFile("lf.txt", "\xC7\n"));
  EXPECT_EQ(document_->Encoding(), ProgramEncoding::kLatin1);
  document_->New();
  Type("VIDIZAV\n\u00E9");
  SaveAs(Path("new.txt"));
  EXPECT_EQ(ReadFile(Path("new.txt")), "VIDIZAV\n\xC3\xA9");
}

// Latin-1 has no U+20AC, so the whole text moves to UTF-8: the E9 already there becomes C3 A9 too.
// Lines() gives the new bytes even before the save.
TEST_F(ProgramDocumentTest, Latin1FileWithWiderCharacterIsSavedAsUtf8) {
  const QString path = WriteFile("l1.txt", "'\xE9'");
  Open(path);
  Type(QString(QChar(0x20AC)));
  EXPECT_EQ(document_->Lines(),
            std::vector<std::string>{"\xE2\x82\xAC'\xC3\xA9'"});
  document_->Save();
  EXPECT_EQ(ReadFile(path), "\xE2\x82\xAC'\xC3\xA9'");
  EXPECT_EQ(document_->Encoding(), ProgramEncoding::kUtf8);
}

TEST_F(ProgramDocumentTest, SaveWritesToTheOpenFileWithoutDialog) {
  const QString path = WriteFile("p.txt", "VIDIZAV\r\n");
  Open(path);
  Type("X");
  EXPECT_TRUE(editor_.isModified());
  document_->Save();
  EXPECT_EQ(ReadFile(path), "XVIDIZAV\r\n");
  EXPECT_FALSE(editor_.isModified());
  EXPECT_FALSE(document_->ProgramModified());
}

TEST_F(ProgramDocumentTest, SaveDialogNames) {
  Type("VIDIZAV");
  // One name for each Save(): a cancelled dialog, an ending that is refused, and a name without an
  // ending, which gets ".txt". The first two leave the document untitled and modified.
  dialogs_.save_names = {"", Path("prog.bas"), Path("prog")};
  document_->Save();
  document_->Save();
  EXPECT_TRUE(editor_.isModified());
  EXPECT_TRUE(document_->ProgramFileName().isEmpty());
  EXPECT_EQ(caption_, "<none>");
  document_->Save();
  EXPECT_EQ(ReadFile(Path("prog.txt")), "VIDIZAV");
  EXPECT_FALSE(QFile::exists(Path("prog.bas")));
  EXPECT_FALSE(QFile::exists(Path("prog")));
  EXPECT_EQ(document_->ProgramFileName(), Path("prog.txt"));
  EXPECT_EQ(caption_, kTitle + " - prog.txt");
  EXPECT_TRUE(dialogs_.errors.empty());

  // An ending in capitals is accepted as it stands, with no second ".txt" added.
  SaveAs(Path("Other.TXT"));
  EXPECT_EQ(ReadFile(Path("Other.TXT")), "VIDIZAV");
  EXPECT_EQ(caption_, kTitle + " - Other.TXT");
}

// The file name, caption and modified flag may change only after the bytes are written; otherwise
// a later Save() would go to a file that was never made.
TEST_F(ProgramDocumentTest, FailedSaveKeepsOldFileAndState) {
  const QString path = WriteFile("p.txt", "OLD");
  Open(path);
  Type("NEW ");
  // A folder that does not exist, and one that is a file.
  for (const QString& target : {Path("missing/q.txt"), Path("p.txt/q.txt")}) {
    SaveAs(target);
    EXPECT_FALSE(QFile::exists(target));
  }
  ASSERT_EQ(dialogs_.errors.size(), 2u);
  EXPECT_TRUE(dialogs_.errors[0].contains("q.txt"));
  EXPECT_EQ(ReadFile(path), "OLD");
  EXPECT_EQ(document_->ProgramFileName(), QFileInfo(path).absoluteFilePath());
  EXPECT_EQ(caption_, kTitle + " - p.txt");
  EXPECT_TRUE(editor_.isModified());
  EXPECT_EQ(editor_.Text(), "NEW OLD");
}

TEST_F(ProgramDocumentTest, FailedSaveInReadOnlyFolderKeepsOldFile) {
  const QString path = WriteFile("p.txt", "OLD");
  Open(path);
  Type("NEW ");
  // The folder can still be listed and entered, but no file can be created in it. p.txt itself
  // stays writable, so the expected error shows that saving does not overwrite the old file in
  // place.
  QFile::setPermissions(dir_.path(),
                        QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // Opening the probe for writing tells whether this user is held by the folder's permissions at
  // all.
  const bool writable = QFile(Path("probe")).open(QIODevice::WriteOnly);
  if (!writable) document_->Save();
  QFile::remove(Path("probe"));
  // Restored before the skip and the checks, so that the temporary folder can be deleted whichever
  // way the test ends.
  QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner |
                                         QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner);
  if (writable) GTEST_SKIP() << "this user writes into read-only folders";
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(ReadFile(path), "OLD");
  EXPECT_TRUE(editor_.isModified());
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
            QStringList{"p.txt"});  // no temporary file left
}

TEST_F(ProgramDocumentTest, DownloadTextAndLinesLeaveTheDocumentAlone) {
  Open(WriteFile("p.txt", "VIDIZAV\n10 FD 5\n"));
  Type("; x\n");
  // The download text has CR LF although the file uses LF. Neither call saves, so the file keeps
  // its old bytes and the text stays modified.
  EXPECT_EQ(document_->TextForDownload(), "; x\r\nVIDIZAV\r\n10 FD 5\r\n");
  EXPECT_EQ(document_->Lines(),
            (std::vector<std::string>{"; x", "VIDIZAV", "10 FD 5", ""}));
  EXPECT_TRUE(editor_.isModified());
  EXPECT_TRUE(document_->ProgramFileName().endsWith("p.txt"));
  EXPECT_EQ(ReadFile(Path("p.txt")), "VIDIZAV\n10 FD 5\n");
}

TEST_F(ProgramDocumentTest, ToolbarActions) {
  struct Expected {
    FileCommand command;
    const char* name;
    const char* text;
    const char* keys;
  };
  for (const Expected& e : {
           Expected{FileCommand::kNew, "ActionFileNew", "New", "Ctrl+N"},
           Expected{FileCommand::kOpen, "ActionFileOpen", "Open…", "Ctrl+O"},
           Expected{FileCommand::kSave, "ActionFileSave", "Save", "Ctrl+S"},
           Expected{FileCommand::kSaveAs, "ActionFileSaveAs", "Save As…",
                    "Ctrl+Shift+S"},
           Expected{FileCommand::kExit, "ActionFileExit", "Exit", "Ctrl+Q"},
       }) {
    const QAction* action = document_->action(e.command);
    EXPECT_EQ(action, FindChild<QAction>(*document_, e.name));
    EXPECT_EQ(action->text(), e.text);
    EXPECT_EQ(action->shortcut(), QKeySequence(e.keys)) << e.text;
    // Tooltips spell the keys as the platform does, so the expected text is made in the same
    // native form.
    EXPECT_TRUE(action->toolTip().contains(
        QKeySequence(e.keys).toString(QKeySequence::NativeText)))
        << e.text;
  }
  // Answering No empties the editor, so the open further down has no text to ask about and needs
  // only its file name.
  Type("a");
  dialogs_.answers = {Answer::kNo};
  document_->action(FileCommand::kNew)->trigger();
  EXPECT_TRUE(editor_.IsEmpty());
  dialogs_.save_names = {""};
  document_->action(FileCommand::kSaveAs)->trigger();
  dialogs_.open_names = {""};
  document_->action(FileCommand::kOpen)->trigger();
  // Empty queues prove that both actions really opened their dialogs, since a cancelled dialog
  // leaves no other trace.
  EXPECT_TRUE(dialogs_.save_names.empty() && dialogs_.open_names.empty());
}

}  // namespace
}  // namespace varnock
