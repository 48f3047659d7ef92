/*
 * Drives the wall editor's model without a window: walls are added, selected, edited, deleted,
 * saved and opened, and the results are read back as entries, boxes, XML text and file bytes. The
 * fields and the selected wall are tied together: an edit goes into the selected wall, and
 * selecting a wall loads its values into the fields, whose rounding and limits can then change it.
 * Whether the set counts as modified decides if the user is asked to save. Files are kept in a
 * temporary folder for each test.
 */
#include "walls/wall_editor_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_files.h"
#include "walls/wall_error.h"
#include "walls/wall_file.h"

namespace varnock {
namespace {

using testing::CrLfLines;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::vector<std::string> Entries(const WallEditorModel& model) {
  std::vector<std::string> entries;
  for (const EditorWall& wall : model.walls()) entries.push_back(wall.entry);
  return entries;
}

// A wall file with one wall of the given values, as text.
std::string OneWallFile(std::string_view name, std::string_view posx) {
  // The other values are fixed at y 2, width 5 and angle 30. The name is inserted unescaped, so a
  // caller can pass a character reference such as "&#65;".
  return CrLfLines(
      {R"(<?xml version="1.0" encoding="iso-8859-1"?>)", "<ZAVAVerev>",
       "  <record>", "    <CtrlNode NAME=\"" + std::string(name) + "\">",
       "      <POSX>" + std::string(posx) + "</POSX>", "      <POSY>2</POSY>",
       "      <WIDTH>5</WIDTH>", "      <ANGLE>30</ANGLE>", "    </CtrlNode>",
       "  </record>", "</ZAVAVerev>"});
}

// Gives each test a fresh folder and an empty model, so no names, fields or files carry over
// between tests.
class WallEditorModelTest : public ::testing::Test {
 protected:
  // Writes text as name in the folder and opens it.
  std::string Open(std::string_view name, std::string_view text) {
    const std::string path = folder_.File(name);
    WriteBytes(path, text);
    EXPECT_TRUE(model_.OpenWallFile(path));
    return path;
  }

  TempFolder folder_;
  WallEditorModel model_;
};

TEST_F(WallEditorModelTest, AddTakesTheFirstFreeNameRegardlessOfCase) {
  model_.AddWall();
  EXPECT_EQ(Entries(model_), std::vector<std::string>{"Wall_1"});
  model_.AddWall();
  model_.AddWall();
  // Deleting the middle wall frees "Wall_2". The next wall takes that name but goes to the end of
  // the list, so names do not follow the order of the walls.
  model_.SelectWall(1);
  model_.DeleteSelectedWall();
  model_.AddWall();
  EXPECT_EQ(Entries(model_),
            (std::vector<std::string>{"Wall_1", "Wall_3", "Wall_2"}));

  WallEditorModel lower;
  lower.AddWall();
  // "wall_1" also blocks "Wall_1", so the next free name is "Wall_2".
  lower.SetNameText("wall_1");
  lower.AddWall();
  EXPECT_EQ(Entries(lower), (std::vector<std::string>{"wall_1", "Wall_2"}));
}

TEST_F(WallEditorModelTest, ANewWallLiesAtTheOriginAndIsSelected) {
  model_.SetFieldValue(WallField::kX, 7);  // from an earlier wall
  model_.AddWall();
  ASSERT_EQ(model_.walls().size(), 1U);
  const EditorWall& wall = model_.walls()[0];
  // The values are x, y, width and angle. The 7 left in the x field must not reach the new wall,
  // which starts at the origin with width 3.
  EXPECT_EQ(wall.box, (WallBox{0, 0, 3, 0}));
  EXPECT_EQ(model_.selected(), 0U);
  EXPECT_EQ(model_.name_text(), "Wall_1");
  EXPECT_EQ(model_.field(WallField::kX).value(), 0);
  EXPECT_EQ(model_.field(WallField::kWidth).value(), 3);
  // The text of a single wall is a document of its own, with an XML declaration and the wall
  // element as root.
  EXPECT_EQ(model_.WallText(0),
            CrLfLines({R"(<?xml version="1.0" encoding="iso-8859-1"?>)",
                       R"(<CtrlNode NAME="Wall_1">)", "  <POSX>0</POSX>",
                       "  <POSY>0</POSY>", "  <WIDTH>3</WIDTH>",
                       "  <ANGLE>0</ANGLE>", "</CtrlNode>"}));
}

TEST_F(WallEditorModelTest, RenameEncodesTheNameAndIgnoresAnEmptyField) {
  model_.AddWall();
  model_.SetNameText("A&B");
  EXPECT_EQ(Entries(model_), std::vector<std::string>{"A&B"});
  // The entry shows the plain name, while the XML holds the ampersand in escaped form.
  EXPECT_NE(model_.WallText(0).find(R"(NAME="A&amp;B")"), std::string::npos);
  // An empty name field is an intermediate state while typing, so the wall keeps its last name
  // both in the list and in the XML.
  model_.SetNameText("");
  EXPECT_EQ(Entries(model_), std::vector<std::string>{"A&B"});
  EXPECT_NE(model_.WallText(0).find(R"(NAME="A&amp;B")"), std::string::npos);

  const std::string path = folder_.File("renamed.wls");
  ASSERT_TRUE(model_.SaveWallsTo(path));
  EXPECT_NE(ReadBytes(path).find(R"(NAME="A&amp;B")"), std::string::npos);
}

TEST_F(WallEditorModelTest, ValueFieldsMoveTheSelectedWall) {
  model_.AddWall();
  // Each edit meets a different rule: 120 is cut to 100, -2.346 is rounded to -2.35, three angle
  // steps of 1 give 3, and empty text counts as the field's lower limit, which is 0 for the width.
  model_.SetFieldText(WallField::kX, "120");
  model_.SetFieldValue(WallField::kY, -2.346);
  model_.StepField(WallField::kAngle, 3);
  model_.SetFieldText(WallField::kWidth, "");
  EXPECT_EQ(model_.walls()[0].box, (WallBox{100, -2.35, 0, 3}));
  // Reading the built document back shows that the XML was changed along with the box.
  const WallRecord record =
      ReadWallValues(ParseWallFile(model_.BuildWallDocument(), "x").walls[0]);
  EXPECT_EQ(record, (WallRecord{"Wall_1", 100, -2.35, 0, 3}));
  // The same empty text gives -100 here, since x has a lower limit below zero.
  model_.SetFieldText(WallField::kX, "");
  EXPECT_EQ(model_.walls()[0].box.x, -100);
}

TEST_F(WallEditorModelTest, DeleteRemovesTheSelectedWallOnly) {
  // With nothing selected, deleting does nothing, also on an empty set.
  model_.DeleteSelectedWall();
  model_.AddWall();
  model_.AddWall();
  model_.SetFieldValue(WallField::kX, 4);
  model_.SelectWall(0);
  model_.DeleteSelectedWall();
  EXPECT_EQ(Entries(model_), std::vector<std::string>{"Wall_2"});
  // The selection is cleared after a deletion and does not move to a neighbour, so a second delete
  // cannot take another wall by accident.
  EXPECT_FALSE(model_.selected());
  EXPECT_EQ(model_.name_text(), "");
  EXPECT_EQ(model_.field(WallField::kWidth).value(), 0);
  // Clearing the fields must not have touched the remaining wall.
  EXPECT_EQ(model_.walls()[0].box, (WallBox{4, 0, 3, 0}));
  model_.DeleteSelectedWall();
  EXPECT_EQ(model_.walls().size(), 1U);
}

TEST_F(WallEditorModelTest, SelectingRoundsTheValuesAndThenTheSetIsModified) {
  const std::string path = Open("round.wls", OneWallFile("W", "1.234"));
  EXPECT_FALSE(model_.AskToSave().ask);
  // Opening keeps the value as written in the file; it is rounded only once it passes through a
  // field.
  EXPECT_EQ(model_.walls()[0].box.x, 1.234);

  // Selecting alone writes 1.23 back over 1.234, in the box and in the XML. The set then differs
  // from the file although the user typed nothing, so the question to save appears.
  model_.SelectWall(0);
  EXPECT_EQ(model_.walls()[0].box.x, 1.23);
  EXPECT_NE(model_.WallText(0).find("<POSX>1.23</POSX>"), std::string::npos);
  const SaveQuestion question = model_.AskToSave();
  EXPECT_TRUE(question.ask);
  EXPECT_EQ(question.text, "The content of Wall file " + path +
                               " has been changed,\r\nsave it?");
  EXPECT_TRUE(model_.wall_modified());
}

TEST_F(WallEditorModelTest, SelectingCutsValuesToTheFieldLimits) {
  Open("far.wls", OneWallFile("W", "150"));
  EXPECT_EQ(model_.walls()[0].box.x, 150);
  model_.SelectWall(0);
  // Only x lies outside its limits; the other three values fit and stay the same.
  EXPECT_EQ(model_.walls()[0].box, (WallBox{100, 2, 5, 30}));
  EXPECT_EQ(model_.field(WallField::kX).Text(), "100.00");
}

TEST_F(WallEditorModelTest, SelectingAnUnchangedWallLeavesItsTextAlone) {
  // Both values would change their spelling if written again: the reference "&#65;" would become
  // "A" and "1.230" would become "1.23".
  Open("exact.wls", OneWallFile("&#65;", "1.230"));
  // Nothing is selected yet, so these calls fill only the fields. They then already match the
  // wall, and selecting it has nothing to write back.
  model_.SetNameText("A");
  model_.SetFieldValue(WallField::kX, 1.23);
  model_.SetFieldValue(WallField::kY, 2);
  model_.SetFieldValue(WallField::kWidth, 5);
  model_.SetFieldValue(WallField::kAngle, 30);
  model_.SelectWall(0);
  // Being unmodified shows that the XML was left alone, since a rewritten value would make the set
  // differ from the opened one.
  EXPECT_FALSE(model_.AskToSave().ask);
  EXPECT_EQ(model_.walls()[0].entry, "A");
}

// The field walls is the number present when the question is asked. A titled set starts from a
// file with one wall, so 0 there means that this wall is deleted.
struct QuestionCase {
  const char* label;
  bool titled;
  int walls;
  bool modify;
  bool ask;
};

TEST_F(WallEditorModelTest, AsksToSaveByTheStateOfTheSet) {
  // An empty set is not worth asking about, even if it has a file name and was changed by deleting
  // its last wall.
  const QuestionCase cases[] = {
      {"empty untitled", false, 0, false, false},
      {"untitled with a wall", false, 1, false, true},
      {"titled unmodified", true, 1, false, false},
      {"titled modified", true, 1, true, true},
      {"titled, all walls deleted", true, 0, true, false},
  };
  for (const QuestionCase& c : cases) {
    WallEditorModel model;
    std::string path;
    if (c.titled) {
      path = folder_.File("question.wls");
      WriteBytes(path, OneWallFile("W", "1"));
      ASSERT_TRUE(model.OpenWallFile(path));
    } else {
      for (int i = 0; i < c.walls; ++i) model.AddWall();
    }
    if (c.modify) {
      model.SelectWall(0);
      if (c.walls == 0) {
        model.DeleteSelectedWall();
      } else {
        // The file holds an angle of 30, so 31 is a real change.
        model.SetFieldValue(WallField::kAngle, 31);
      }
    }
    const SaveQuestion question = model.AskToSave();
    EXPECT_EQ(question.ask, c.ask) << c.label;
    // The text is checked only when the question is asked; it names the file only if the set has
    // one.
    if (!question.ask) continue;
    EXPECT_EQ(question.text,
              c.titled
                  ? "The content of Wall file " + path +
                        " has been changed,\r\nsave it?"
                  : "The content of Wall file has been changed,\r\nsave it?")
        << c.label;
  }
}

TEST_F(WallEditorModelTest, SaveMakesTheSetTitledAndUnmodified) {
  model_.AddWall();
  const std::string path = folder_.File("saved.wls");
  // A wrong extension is refused with false and no exception, and the empty folder shows that
  // nothing was written.
  EXPECT_FALSE(model_.SaveWallsTo(folder_.File("saved.txt")));
  EXPECT_EQ(folder_.EntryCount(), 0U);
  ASSERT_TRUE(model_.SaveWallsTo(path));
  EXPECT_EQ(model_.wall_file_name(), path);
  // The caption shows only the last part of the path, while wall_file_name keeps all of it.
  EXPECT_EQ(model_.Caption(), "Wall Editor - saved.wls");
  EXPECT_FALSE(model_.AskToSave().ask);
  EXPECT_EQ(ReadBytes(path), model_.BuildWallDocument());
}

TEST_F(WallEditorModelTest, AFailedSaveKeepsTheState) {
  const std::string path = Open("kept.wls", OneWallFile("W", "1"));
  model_.SelectWall(0);
  model_.SetFieldValue(WallField::kY, 9);
  ASSERT_TRUE(model_.AskToSave().ask);
  ASSERT_TRUE(model_.wall_modified());
  // The folders in this path do not exist, so the write fails, although the extension is accepted.
  const std::string target = folder_.File("no/such/folder.wls");
  // The exception must leave the old file name and the modified marks in place; otherwise the user
  // could close the editor without being asked and lose the edit.
  EXPECT_THROW(model_.SaveWallsTo(target), WallFileError);
  EXPECT_EQ(model_.wall_file_name(), path);
  EXPECT_TRUE(model_.wall_modified());
  EXPECT_TRUE(model_.IsWallSetModified());
  EXPECT_EQ(ReadBytes(path), OneWallFile("W", "1"));
}

TEST_F(WallEditorModelTest, AFileThatDoesNotParseLeavesTheSetAsItWas) {
  const std::string path = Open("good.wls", OneWallFile("W", "1"));
  const std::string bad = folder_.File("bad.wls");
  // The tags are left open, so parsing fails. The model must not give up its present walls or file
  // name before the new file has been read completely.
  WriteBytes(bad, "<ZAVAVerev><record>");
  EXPECT_THROW(model_.OpenWallFile(bad), WallFileError);
  EXPECT_EQ(Entries(model_), std::vector<std::string>{"W"});
  EXPECT_EQ(model_.wall_file_name(), path);
  EXPECT_FALSE(model_.IsWallSetModified());
}

TEST_F(WallEditorModelTest, OpenIgnoresOtherExtensionsAndMissingFiles) {
  model_.AddWall();
  WriteBytes(folder_.File("walls.txt"), OneWallFile("W", "1"));
  // Both refusals return false, unlike the file with broken content, which throws.
  EXPECT_FALSE(model_.OpenWallFile(folder_.File("walls.txt")));
  EXPECT_FALSE(model_.OpenWallFile(folder_.File("missing.wls")));
  EXPECT_EQ(Entries(model_), std::vector<std::string>{"Wall_1"});
  // The extension is compared without regard to case.
  WriteBytes(folder_.File("UPPER.WLS"), OneWallFile("W", "1"));
  EXPECT_TRUE(model_.OpenWallFile(folder_.File("UPPER.WLS")));
}

TEST_F(WallEditorModelTest, OpenLeavesFieldsAndSelectsNothing) {
  model_.AddWall();
  model_.SetFieldValue(WallField::kAngle, 12);
  Open("open.wls", OneWallFile("W", "1"));
  EXPECT_FALSE(model_.selected());
  // The name and angle are left from the wall edited before. As nothing is selected, they belong
  // to no wall, and the opened wall has its own values.
  EXPECT_EQ(model_.name_text(), "Wall_1");
  EXPECT_EQ(model_.field(WallField::kAngle).value(), 12);
  EXPECT_EQ(model_.Caption(), "Wall Editor - open.wls");
  EXPECT_EQ(model_.walls()[0].box, (WallBox{1, 2, 5, 30}));
}

TEST_F(WallEditorModelTest, UnknownContentSurvivesOpenEditAndSave) {
  const std::string text =
      CrLfLines({R"(<?xml version="1.0" encoding="UTF-8"?>)",
                 "<!-- arena for lesson 3 -->",
                 "<ZAVAVerev>",
                 "  <record>",
                 R"(    <CtrlNode NAME="Gate" COLOR="blue">)",
                 "      <POSX>1</POSX>",
                 "      <POSY>2</POSY>",
                 "      <WIDTH>5</WIDTH>",
                 "      <ANGLE>30</ANGLE>",
                 R"(      <NOTE by="tutor">keep me</NOTE>)",
                 "      <!-- hand edited -->",
                 "    </CtrlNode>",
                 "  </record>",
                 "  <record>",
                 R"(    <Other NAME="Post">)",
                 "      <posx>3</posx>",
                 "      <EXTRA/>",
                 "    </Other>",
                 "  </record>",
                 "</ZAVAVerev>"});
  Open("unknown.wls", text);
  const std::string copy = folder_.File("copy.wls");
  ASSERT_TRUE(model_.SaveWallsTo(copy));
  // Without edits, saving gives back the same bytes, including the declared encoding, comments,
  // extra attributes and elements the editor does not know.
  EXPECT_EQ(ReadBytes(copy), text);

  // This wall uses another element name, a lowercase posx and no POSY, so the edit has to add a
  // missing value and keep the existing one.
  model_.SelectWall(1);
  model_.SetFieldValue(WallField::kY, -4);
  model_.SetNameText("Post 2");
  ASSERT_TRUE(model_.SaveWallsTo(copy));
  const std::string saved = ReadBytes(copy);
  for (const char* kept : {"<!-- arena for lesson 3 -->", R"(COLOR="blue")",
                           R"(<NOTE by="tutor">keep me</NOTE>)",
                           "<!-- hand edited -->", "<EXTRA/>"}) {
    EXPECT_NE(saved.find(kept), std::string::npos) << kept;
  }
  const WallFile file = ParseWallFile(saved, "copy.wls");
  ASSERT_EQ(file.walls.size(), 2U);
  // x is still 3, read from the lowercase element; the width and angle are absent from the source
  // and read as 0.
  EXPECT_EQ(ReadWallValues(file.walls[1]), (WallRecord{"Post 2", 3, -4, 0, 0}));
  // The existing element keeps its spelling and its place; no second POSX is put in front of it.
  EXPECT_EQ(std::string(file.walls[1].first_child().name()), "posx");
}

TEST_F(WallEditorModelTest, RestoringAStateBringsBackWallsSelectionAndFields) {
  const std::string path = Open("gate.wls", OneWallFile("Gate", "1"));
  // This state is taken with no selection and untouched fields, so restoring it must also clear
  // what the added wall put into them.
  const WallSetState opened = model_.SaveState();
  model_.AddWall();
  model_.SetFieldValue(WallField::kX, 7);
  const WallSetState added = model_.SaveState();
  EXPECT_EQ(added.selected, std::optional<std::size_t>(1));

  model_.RestoreState(opened);
  EXPECT_EQ(Entries(model_), std::vector<std::string>{"Gate"});
  EXPECT_FALSE(model_.selected());
  EXPECT_EQ(model_.field(WallField::kX).value(), 0);
  // A restored model saves the same state again, so going back and forth loses nothing.
  EXPECT_EQ(model_.SaveState(), opened);
  // The file name stays, and the set is as it was opened.
  EXPECT_EQ(model_.wall_file_name(), path);
  EXPECT_FALSE(model_.IsWallSetModified());

  // The later state can be restored after the earlier one, which is what a redo needs. The set
  // counts as modified again because it holds a wall the file lacks.
  model_.RestoreState(added);
  EXPECT_EQ(Entries(model_), (std::vector<std::string>{"Gate", "Wall_1"}));
  EXPECT_EQ(model_.selected(), std::optional<std::size_t>(1));
  EXPECT_EQ(model_.field(WallField::kX).value(), 7);
  EXPECT_EQ(model_.walls()[1].box, (WallBox{7, 0, 3, 0}));
  EXPECT_TRUE(model_.IsWallSetModified());
}

TEST_F(WallEditorModelTest, RecordsWithoutAWallElementComeBackAsEmptyWalls) {
  // An empty record, a comment and a record holding only text each count as one wall, which gives
  // three.
  Open("odd.wls",
       "<ZAVAVerev><record/><!-- note --><record>text</record></ZAVAVerev>");
  ASSERT_EQ(model_.walls().size(), 3U);
  for (const EditorWall& wall : model_.walls()) {
    EXPECT_EQ(wall.entry, "");
    EXPECT_EQ(wall.box, WallBox{});
  }
  const std::string path = folder_.File("odd-saved.wls");
  ASSERT_TRUE(model_.SaveWallsTo(path));
  // All three are saved in the same form, with an empty CtrlNode; the comment and the text are not
  // kept.
  const std::string empty_record =
      CrLfLines({"  <record>", "    <CtrlNode/>", "  </record>"});
  EXPECT_EQ(ReadBytes(path),
            CrLfLines({R"(<?xml version="1.0" encoding="iso-8859-1"?>)",
                       "<ZAVAVerev>"}) +
                empty_record + empty_record + empty_record +
                "</ZAVAVerev>\r\n");

  // Such a wall takes the full set of values once edited.
  model_.SelectWall(0);
  model_.SetFieldValue(WallField::kWidth, 2);
  model_.SetNameText("Now");
  // Only the width and the name were set, yet the record reads back complete, with 0 for x, y and
  // angle.
  EXPECT_EQ(
      ReadWallValues(ParseWallFile(model_.BuildWallDocument(), "x").walls[0]),
      (WallRecord{"Now", 0, 0, 2, 0}));
}

TEST_F(WallEditorModelTest, ResetForgetsTheSetAndTheFileName) {
  Open("reset.wls", OneWallFile("W", "1"));
  model_.SelectWall(0);
  model_.ResetWallEditor();
  EXPECT_TRUE(model_.walls().empty());
  EXPECT_FALSE(model_.selected());
  EXPECT_EQ(model_.wall_file_name(), "");
  EXPECT_EQ(model_.Caption(), "Wall Editor");
  EXPECT_EQ(model_.name_text(), "");
  EXPECT_EQ(model_.field(WallField::kWidth).value(), 0);
  // After the reset the set is empty and has no file name, so there is nothing to save.
  EXPECT_FALSE(model_.AskToSave().ask);
  const std::string path = folder_.File("empty.wls");
  ASSERT_TRUE(model_.SaveWallsTo(path));
  // Saving an empty set is allowed and writes the root element alone.
  EXPECT_EQ(ReadBytes(path),
            CrLfLines({R"(<?xml version="1.0" encoding="iso-8859-1"?>)",
                       "<ZAVAVerev/>"}));
}

// Writes each notification into one list, so a test can check the order of the calls as well as
// their number.
class RecordingObserver : public WallEditorObserver {
 public:
  void WallListChanged() override { events.push_back("list"); }
  void WallChanged(std::size_t index) override {
    events.push_back("wall " + std::to_string(index));
  }
  void SelectionChanged() override { events.push_back("selection"); }
  void FieldsChanged() override { events.push_back("fields"); }
  void CaptionChanged() override { events.push_back("caption"); }

  std::vector<std::string> events;
};

TEST_F(WallEditorModelTest, TellsTheObserverOfEveryChange) {
  RecordingObserver observer;
  model_.SetObserver(&observer);
  model_.AddWall();
  // The list is reported before the selection, so an observer can already look up the new wall
  // when told that it is selected. The fields and the wall are then reported twice while the new
  // wall gets its name and values.
  EXPECT_EQ(observer.events,
            (std::vector<std::string>{"list", "selection", "fields", "wall 0",
                                      "fields", "wall 0"}));
  observer.events.clear();
  model_.SaveWallsTo(folder_.File("observed.wls"));
  model_.DeleteSelectedWall();
  // Saving reports only the caption. Deleting reports no "wall 0", because clearing the fields no
  // longer acts on a wall.
  EXPECT_EQ(observer.events,
            (std::vector<std::string>{"caption", "list", "selection", "fields",
                                      "fields"}));
  // The observer is local to the test and is destroyed before the model, which belongs to the
  // fixture, so the model must let go of the pointer first.
  model_.SetObserver(nullptr);
}

}  // namespace
}  // namespace varnock
