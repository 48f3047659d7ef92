/*
 * Works the wall editor through its buttons, fields, list, mouse and keys, and checks what it then
 * shows, holds in its model and writes to disk. Each test has a window and a temporary folder of
 * its own, with fake dialogs in place of real ones. A test first sets the answer or file name the
 * fake is to give, then acts, then reads the questions, errors and filters the fake has recorded.
 * Several tests are one long sequence in which a step relies on the walls, title and recorded
 * dialogs left by the steps before it, so their blocks cannot be reordered freely.
 */
#include "windows/wall_editor/wall_editor_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "find_child.h"
#include "walls/wall_geometry.h"
#include "windows/arena/top_view.h"
#include "windows/arena/view_camera.h"
#include "windows/wall_editor/wall_spin_edit.h"

namespace varnock {
namespace {

// The wording for a set that has no file yet. For a set with a file, its full path stands between
// "file" and "has".
const QString kUntitledQuestion =
    "The content of Wall file has been changed,\r\nsave it?";

// Ends every line with CR LF, the last one too: {"a", "b"} gives "a\r\nb\r\n". Saved files are
// compared with such texts byte for byte.
std::string CrLf(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// A file with one wall, as the editor writes it.
std::string OneWallFile(const char* posx) {
  // The string built for the POSX line is a temporary, but it lives until the whole return
  // expression is done, so the pointer from c_str() stays valid while CrLf copies the text.
  return CrLf({R"(<?xml version="1.0" encoding="iso-8859-1"?>)", "<ZAVAVerev>",
               "  <record>", R"(    <CtrlNode NAME="W">)",
               (std::string("      <POSX>") + posx + "</POSX>").c_str(),
               "      <POSY>2</POSY>", "      <WIDTH>5</WIDTH>",
               "      <ANGLE>30</ANGLE>", "    </CtrlNode>", "  </record>",
               "</ZAVAVerev>"});
}

// Holds the folder and the fake dialogs that the window under test uses, with helpers that find
// its controls by object name and operate them.
class WallEditorWindowTest : public testing::Test {
 protected:
  // A question no test answers is cancelled.
  WallEditorWindowTest() { dialogs_.answer = SaveAnswer::kCancel; }

  // The window keeps a pointer to dialogs_, so it must not outlive the fixture; tests hold it in a
  // local variable, which is destroyed first. The temporary folder acts as the program folder,
  // where a test can place a floor picture.
  std::unique_ptr<WallEditorWindow> Make() {
    WallEditorOptions options;
    options.dialogs = &dialogs_;
    options.program_folder = folder_.path();
    auto window = std::make_unique<WallEditorWindow>(nullptr, options);
    window->show();
    return window;
  }

  QString Path(const char* name) const { return folder_.filePath(name); }

  QString Write(const char* name, const std::string& bytes) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Writes the bytes unchanged, with their length given, and replaces a file of that name. The
    // QFile closes as the function returns, so the caller can open the path at once.
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return Path(name);
  }

  static std::string Read(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives a text no wall file contains, so a test can check that
    // nothing was saved, and a failed comparison explains itself.
    if (!file.open(QIODevice::ReadOnly)) return "(missing)";
    return file.readAll().toStdString();
  }

  // The control named name (its object name), of type T.
  template <typename T>
  static T* Find(const WallEditorWindow& w, const char* name) {
    // Searches the whole tree below the window. A wrong name or type is reported here with the
    // name, but the null pointer is still returned, as EXPECT does not end the test.
    T* found = w.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static void Click(WallEditorWindow& w, const char* button) {
    Find<QPushButton>(w, button)->click();
  }
  static TopView* View(const WallEditorWindow& w) {
    return Find<TopView>(w, "GLSceneViewer1");
  }
  static QListWidget* List(const WallEditorWindow& w) {
    return Find<QListWidget>(w, "ListBox1");
  }
  static QLineEdit* NameField(const WallEditorWindow& w) {
    return Find<QLineEdit>(w, "EditWallName");
  }
  static WallSpinEdit* Spin(const WallEditorWindow& w, const char* name) {
    return Find<WallSpinEdit>(w, name);
  }

  void Open(WallEditorWindow& w, const QString& path) {
    // Must precede the click: the dialog is asked, and the file loaded, before Click returns.
    dialogs_.open_name = path;
    Click(w, "ButtonOpen");
  }

  // The colours the view was given, wall by wall.
  static std::vector<QColor> Colors(const WallEditorWindow& w) {
    std::vector<QColor> colors;
    for (const ViewWall& wall : View(w)->walls()) {
      colors.push_back(wall.color);
    }
    return colors;
  }

  // Replaces the field's content as a user would, key by key, so the window reacts to each
  // character. Selecting all lets the first key overwrite the old text; an empty text sends no
  // keys, so that case needs Backspace to clear the selection.
  static void Type(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(field, text);
    }
  }

  // Reads the line edit inside the number field, so unfinished or invalid text comes back exactly
  // as it is shown.
  static QString Text(const WallSpinEdit* spin) {
    return spin->findChild<QLineEdit*>()->text();
  }

  QTemporaryDir folder_;
  FakeDialogs dialogs_;
  // Walls are drawn in normal_, and the selected one in red_.
  const QColor normal_ = QColor(128, 83, 83);
  const QColor red_ = QColor(255, 0, 0);
};

TEST_F(WallEditorWindowTest, LaidOutAsDesigned) {
  auto w = Make();
  EXPECT_EQ(w->windowTitle(), "Wall Editor");
  EXPECT_EQ(w->size(), QSize(898, 616));
  // Each button is paired with its caption and left edge; all are 46 pixels square and 2 from the
  // top. Neighbours within a group are 47 apart, as from 2 to 49, and a new group starts 55 after
  // the last button.
  const std::vector<std::pair<QPushButton*, std::pair<const char*, int>>>
      buttons = {{Find<QPushButton>(*w, "ButtonNew"), {"New", 2}},
                 {Find<QPushButton>(*w, "ButtonOpen"), {"Open", 49}},
                 {Find<QPushButton>(*w, "ButtonSave"), {"Save", 96}},
                 {Find<QPushButton>(*w, "ButtonSaveAs"), {"SavAs", 143}},
                 {Find<QPushButton>(*w, "ButtonExit"), {"Exit", 198}},
                 {Find<QPushButton>(*w, "ButtonGND"), {"BG", 253}},
                 {Find<QPushButton>(*w, "ButtonWallAdd"), {"Add", 308}},
                 {Find<QPushButton>(*w, "ButtonWallDelete"), {"Del", 355}}};
  for (const auto& [button, expected] : buttons) {
    EXPECT_EQ(button->text(), expected.first);
    EXPECT_EQ(button->geometry(), QRect(expected.second, 2, 46, 46))
        << expected.first;
    // In a dialog, an auto-default button is pressed by Enter. With that off, Enter in a number
    // field only completes the number.
    EXPECT_FALSE(button->autoDefault()) << expected.first;
  }
  EXPECT_EQ(Find<QWidget>(*w, "PanelTop")->height(), 50);
  EXPECT_EQ(Find<QWidget>(*w, "PanelBottom")->height(), 82);
  EXPECT_EQ(View(*w)->width(), 690);
  EXPECT_EQ(Find<QSplitter>(*w, "PanelMain")->handleWidth(), 5);
  EXPECT_EQ(Find<QWidget>(*w, "PanelWall")->height(), 175);
  const QComboBox* zoom_box = Find<QComboBox>(*w, "CB_Zoom");
  EXPECT_EQ(zoom_box->geometry(), QRect(768, 32, 70, 22));
  QStringList zoom;
  for (int i = 0; i < zoom_box->count(); ++i) zoom << zoom_box->itemText(i);
  EXPECT_EQ(zoom, (QStringList{"50 %", "60 %", "70 %", "80 %", "90 %", "100 %",
                               "110 %", "120 %", "130 %"}));
  EXPECT_EQ(zoom_box->currentText(), "100 %");
  EXPECT_FALSE(zoom_box->isEditable());
  QStringList labels;
  for (const QLabel* label :
       Find<QWidget>(*w, "PanelWall")->findChildren<QLabel*>()) {
    labels << label->text();
  }
  EXPECT_EQ(labels, (QStringList{"Name", "X POS", "Y POS", "Width", "Angle"}));
  // The fields share a left edge and width and follow each other every 25 pixels, in the order of
  // the labels above.
  const std::pair<QWidget*, int> fields[] = {
      {NameField(*w), 6},
      {Spin(*w, "JvSpinEditPOSX"), 31},
      {Spin(*w, "JvSpinEditPOSY"), 56},
      {Spin(*w, "JvSpinEditWallWidth"), 81},
      {Spin(*w, "JvSpinEditWallAngle"), 106}};
  for (const auto& [field, top] : fields) {
    EXPECT_EQ(field->geometry().topLeft(), QPoint(64, top));
    EXPECT_EQ(field->width(), 100);
  }
  EXPECT_EQ(Text(Spin(*w, "JvSpinEditPOSX")), "0.00");
  EXPECT_TRUE(Spin(*w, "JvSpinEditWallAngle")->alignment() & Qt::AlignRight);
}

TEST_F(WallEditorWindowTest, SaveQuestionOnClosing) {
  // Closing only hides the window, so one object serves the whole test and is shown again after
  // each way out.
  auto w = Make();
  // Empty: nothing is asked.
  Click(*w, "ButtonExit");
  EXPECT_TRUE(dialogs_.questions.empty());
  EXPECT_FALSE(w->isVisible());

  // An added wall always asks, without a file name; CANCEL keeps the window,
  // whether closed by Exit, the close box or Esc.
  w->show();
  Click(*w, "ButtonWallAdd");
  dialogs_.answer = SaveAnswer::kCancel;
  Click(*w, "ButtonExit");
  w->close();
  QTest::keyClick(w.get(), Qt::Key_Escape);
  // Each of the three ways to close asked exactly once, and each was cancelled, which left the
  // window open for the next.
  ASSERT_EQ(dialogs_.questions.size(), 3u);
  EXPECT_EQ(dialogs_.questions[0], kUntitledQuestion);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(List(*w)->count(), 1);

  // NO discards the walls; the editor opens empty again.
  dialogs_.answer = SaveAnswer::kNo;
  QTest::keyClick(w.get(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  w->show();
  EXPECT_EQ(List(*w)->count(), 0);
  EXPECT_EQ(w->windowTitle(), "Wall Editor");
  EXPECT_EQ(NameField(*w)->text(), "");

  // YES for an untitled set with the save dialog cancelled discards too.
  Click(*w, "ButtonWallAdd");
  dialogs_.answer = SaveAnswer::kYes;
  dialogs_.save_name = "";
  Click(*w, "ButtonExit");
  // One recorded filter means the save dialog did open, once, before the walls were discarded.
  EXPECT_EQ(dialogs_.save_filters.size(), 1u);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(w->model().walls().empty());

  // A file opened and left alone asks nothing.
  w->show();
  // Clears the earlier questions, so that an empty list below proves that this closing asked
  // nothing.
  dialogs_.questions.clear();
  Open(*w, Write("one.wls", OneWallFile("1")));
  EXPECT_EQ(w->windowTitle(), "Wall Editor - one.wls");
  EXPECT_EQ(List(*w)->count(), 1);
  Click(*w, "ButtonExit");
  EXPECT_TRUE(dialogs_.questions.empty());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Wall Editor");
}

TEST_F(WallEditorWindowTest, YesSavesAndAFailedSaveKeepsTheWindowOpen) {
  auto w = Make();
  Click(*w, "ButtonWallAdd");
  dialogs_.answer = SaveAnswer::kYes;
  // The folder "missing" does not exist, so the save that YES starts must fail. New then has to
  // leave the set alone, or the user would lose walls that were never written.
  dialogs_.save_name = Path("missing/walls.wls");
  Click(*w, "ButtonNew");
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(List(*w)->count(), 1);

  // The same unsaved wall is still there and now goes to a place that can be written. Finding
  // Wall_1 in the file shows that the set survived the failed attempt.
  dialogs_.save_name = Path("kept.wls");
  Click(*w, "ButtonExit");
  EXPECT_FALSE(w->isVisible());
  EXPECT_NE(Read(Path("kept.wls")).find("Wall_1"), std::string::npos);
}

TEST_F(WallEditorWindowTest, AddSelectsTheNewWallInRed) {
  auto w = Make();
  Click(*w, "ButtonWallAdd");
  EXPECT_EQ(Colors(*w), (std::vector<QColor>{red_}));
  // The four values are x, y, width and angle: a new wall lies flat across the origin and is 3
  // units wide.
  EXPECT_EQ(View(*w)->walls()[0].box, (WallBox{0, 0, 3, 0}));
  Click(*w, "ButtonWallAdd");
  EXPECT_EQ(Colors(*w), (std::vector<QColor>{normal_, red_}));
  EXPECT_EQ(List(*w)->currentRow(), 1);
  EXPECT_EQ(NameField(*w)->text(), "Wall_2");
  EXPECT_EQ(Text(Spin(*w, "JvSpinEditWallWidth")), "3.00");
  // The new wall is drawn over the car picture: the view's centre is red.
  View(*w)->SetZoomFactor(1.3);
  const QImage image = View(*w)->grab().toImage();
  EXPECT_EQ(image.pixelColor(image.rect().center()), red_);

  // Choosing an entry with the keys selects it.
  List(*w)->setFocus();
  // Up moves the list from row 1 to row 0, and the model, the colours and the name field must all
  // follow.
  QTest::keyClick(List(*w), Qt::Key_Up);
  EXPECT_EQ(w->model().selected(), 0u);
  EXPECT_EQ(Colors(*w), (std::vector<QColor>{red_, normal_}));
  EXPECT_EQ(NameField(*w)->text(), "Wall_1");
}

TEST_F(WallEditorWindowTest, DeleteRemovesOnlyASelectedWall) {
  auto w = Make();
  Open(*w, Write("one.wls", OneWallFile("1")));
  // Opening a file selects no wall, unlike adding one, so Delete has nothing to remove yet.
  ASSERT_FALSE(w->model().selected());
  Click(*w, "ButtonWallDelete");
  EXPECT_EQ(List(*w)->count(), 1);

  List(*w)->setCurrentRow(0);
  EXPECT_EQ(NameField(*w)->text(), "W");
  Click(*w, "ButtonWallDelete");
  EXPECT_EQ(List(*w)->count(), 0);
  EXPECT_TRUE(Colors(*w).empty());
  EXPECT_EQ(NameField(*w)->text(), "");
  // With no wall chosen the fields have nothing to show or change.
  EXPECT_FALSE(NameField(*w)->isEnabled());
  for (const char* field : {"JvSpinEditPOSX", "JvSpinEditPOSY",
                            "JvSpinEditWallWidth", "JvSpinEditWallAngle"}) {
    EXPECT_FALSE(Spin(*w, field)->isEnabled()) << field;
  }
  Click(*w, "ButtonWallAdd");
  EXPECT_TRUE(NameField(*w)->isEnabled());
  EXPECT_TRUE(Spin(*w, "JvSpinEditWallAngle")->isEnabled());
}

TEST_F(WallEditorWindowTest, SelectingRoundsTheValuesAndThenClosingAsks) {
  auto w = Make();
  const QString path = Write("round.wls", OneWallFile("1.234"));
  Open(*w, path);
  // Selecting puts the wall's values into fields with two decimals, and the rounded number goes
  // back to the wall: 1.234 becomes 1.23. That counts as a change, so closing asks although
  // nothing was typed.
  List(*w)->setCurrentRow(0);
  EXPECT_EQ(Text(Spin(*w, "JvSpinEditPOSX")), "1.23");
  EXPECT_EQ(Text(Spin(*w, "JvSpinEditWallAngle")), "30.00");
  dialogs_.answer = SaveAnswer::kCancel;
  Click(*w, "ButtonExit");
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0], "The content of Wall file " + path +
                                       " has been changed,\r\nsave it?");
  EXPECT_TRUE(w->isVisible());
}

TEST_F(WallEditorWindowTest, NumberFieldsCutTypedValuesToTheirLimits) {
  auto w = Make();
  Click(*w, "ButtonWallAdd");
  // One entry into a field: the text typed, what the field shows before Enter, and the value it
  // settles on after Enter.
  struct Case {
    WallSpinEdit* field;
    QString typed;
    QString shown_while_typing;
    double value;
  };
  // A number beyond a limit is cut on the key that crosses it: "12" may stand, but "120" turns
  // into "100.00" at once. Empty or unreadable text stays until Enter and then becomes the lower
  // limit. The rows share one wall, so the last entry for each field decides the box checked after
  // the loop.
  const Case cases[] = {
      {Spin(*w, "JvSpinEditPOSX"), "120", "100.00", 100},
      {Spin(*w, "JvSpinEditPOSX"), "", "", -100},
      {Spin(*w, "JvSpinEditPOSY"), "-2.5", "-2.5", -2.5},
      {Spin(*w, "JvSpinEditPOSY"), "abc", "abc", -100},
      {Spin(*w, "JvSpinEditWallWidth"), "-5", "0.00", 0},
      {Spin(*w, "JvSpinEditWallAngle"), "200", "180.00", 180},
      {Spin(*w, "JvSpinEditWallAngle"), "1.239", "1.24", 1.24},
  };
  for (const Case& c : cases) {
    Type(c.field, c.typed);
    const QString name = c.field->objectName() + " " + c.typed;
    EXPECT_EQ(Text(c.field), c.shown_while_typing) << name.toStdString();
    QTest::keyClick(c.field, Qt::Key_Return);
    EXPECT_EQ(Text(c.field), QString::number(c.value, 'f', 2))
        << name.toStdString();
  }
  // The selected wall follows the fields.
  EXPECT_EQ(View(*w)->walls()[0].box, (WallBox{-100, -100, 0, 1.24}));

  // Arrow keys step by the field's step and stop at the limits.
  QTest::keyClick(Spin(*w, "JvSpinEditPOSX"), Qt::Key_Up);
  // One step up from -100 is 0.1 for a position. Of the two steps down that follow, the first
  // returns to -100 and the second changes nothing. The angle's step is 1.
  EXPECT_EQ(Text(Spin(*w, "JvSpinEditPOSX")), "-99.90");
  QTest::keyClick(Spin(*w, "JvSpinEditPOSX"), Qt::Key_Down);
  QTest::keyClick(Spin(*w, "JvSpinEditPOSX"), Qt::Key_Down);
  EXPECT_EQ(Text(Spin(*w, "JvSpinEditPOSX")), "-100.00");
  QTest::keyClick(Spin(*w, "JvSpinEditWallAngle"), Qt::Key_Up);
  EXPECT_EQ(Text(Spin(*w, "JvSpinEditWallAngle")), "2.24");
  EXPECT_EQ(View(*w)->walls()[0].box.angle, 2.24);
  // Enter in a field presses no button.
  EXPECT_EQ(List(*w)->count(), 1);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(WallEditorWindowTest, RenamedWallIsSavedWithItsNameEscaped) {
  auto w = Make();
  Click(*w, "ButtonWallAdd");
  // The ampersand is markup in XML, and \xC7 is a Latin-1 letter outside ASCII. The file must hold
  // them as &amp; and &#xC7;, while the list shows the plain characters.
  Type(NameField(*w), QString::fromLatin1("A&B \xC7"));
  EXPECT_EQ(List(*w)->item(0)->text(), QString::fromLatin1("A&B \xC7"));
  // Clearing the name keeps the old one.
  Type(NameField(*w), "");
  EXPECT_EQ(List(*w)->item(0)->text(), QString::fromLatin1("A&B \xC7"));

  // A name that does not end in .wls saves nothing and says nothing.
  dialogs_.save_name = Path("walls.txt");
  Click(*w, "ButtonSave");
  EXPECT_EQ(Read(Path("walls.txt")), "(missing)");
  EXPECT_EQ(w->windowTitle(), "Wall Editor");

  // The extension is accepted in either case, and the title keeps it as typed.
  dialogs_.save_name = Path("named.WLS");
  Click(*w, "ButtonSave");
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(dialogs_.save_filters.back(), "Wall file(*.wls) / wls");
  EXPECT_EQ(w->windowTitle(), "Wall Editor - named.WLS");
  EXPECT_NE(Read(Path("named.WLS")).find(R"(<CtrlNode NAME="A&amp;B &#xC7;">)"),
            std::string::npos);

  // Titled: Save writes without asking, Save As asks again.
  Type(NameField(*w), "C");
  Click(*w, "ButtonSave");
  // The count is still two, one dialog for the refused walls.txt and one for named.WLS, so this
  // third Save went straight to the known file. Save As then raises it to three.
  EXPECT_EQ(dialogs_.save_filters.size(), 2u);
  EXPECT_NE(Read(Path("named.WLS")).find(R"(NAME="C")"), std::string::npos);
  dialogs_.save_name = Path("other.wls");
  Click(*w, "ButtonSaveAs");
  EXPECT_EQ(dialogs_.save_filters.size(), 3u);
  EXPECT_EQ(w->windowTitle(), "Wall Editor - other.wls");
}

TEST_F(WallEditorWindowTest, EmptySetSavesAsTheTwoLineFile) {
  auto w = Make();
  dialogs_.save_name = Path("empty.wls");
  Click(*w, "ButtonSave");
  // With no walls the root element closes itself, which leaves only the XML declaration and one
  // tag.
  EXPECT_EQ(
      Read(Path("empty.wls")),
      CrLf({R"(<?xml version="1.0" encoding="iso-8859-1"?>)", "<ZAVAVerev/>"}));
}

TEST_F(WallEditorWindowTest, FailedSaveShowsTheErrorAndKeepsTheState) {
  auto w = Make();
  Open(*w, Write("one.wls", OneWallFile("1")));
  Click(*w, "ButtonWallAdd");
  QDir(folder_.path()).mkdir("folder.wls");
  QDir(folder_.path()).mkdir("locked");
  // The owner may read and enter the folder but not write in it. The probe then tries to create a
  // file there, because some users are not held back by permissions.
  QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner);
  const bool locked_is_writable =
      QFile(Path("locked/probe")).open(QIODevice::WriteOnly);
  // Two targets that fail for any user: a path in a folder that does not exist, and a name already
  // taken by a folder.
  std::vector<QString> targets = {Path("missing/walls.wls"),
                                  Path("folder.wls")};
  // Skipped where the user may write anywhere (root).
  if (!locked_is_writable) targets.push_back(Path("locked/walls.wls"));
  for (const QString& target : targets) {
    // Emptied for each target, so that exactly one error must come from this save. The title, the
    // model's file name and both walls must stay as they were before it.
    dialogs_.errors.clear();
    dialogs_.save_name = target;
    Click(*w, "ButtonSaveAs");
    ASSERT_EQ(dialogs_.errors.size(), 1u) << target.toStdString();
    EXPECT_FALSE(dialogs_.errors[0].isEmpty());
    EXPECT_EQ(w->windowTitle(), "Wall Editor - one.wls");
    EXPECT_EQ(w->model().wall_file_name(), Path("one.wls").toStdString());
    EXPECT_EQ(List(*w)->count(), 2);
  }
  // Gives the owner the write permission back before the temporary folder and its contents are
  // removed.
  QFile::setPermissions(Path("locked"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(WallEditorWindowTest, BadWallFileShowsTheErrorAndKeepsTheSet) {
  auto w = Make();
  Open(*w, Write("one.wls", OneWallFile("1")));
  // The elements are never closed, so the file cannot be parsed. The set opened before it must
  // stay, along with its title.
  Open(*w, Write("bad.wls", "<ZAVAVerev><record>"));
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(List(*w)->count(), 1);
  EXPECT_EQ(w->windowTitle(), "Wall Editor - one.wls");
  // Another extension, a missing file or a cancelled dialog: nothing.
  for (const QString& path :
       {Write("walls.xml", OneWallFile("1")), Path("gone.wls"), QString()}) {
    Open(*w, path);
  }
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(w->windowTitle(), "Wall Editor - one.wls");
}

TEST_F(WallEditorWindowTest, UnknownContentSurvivesOpenAndSave) {
  // Holds things the editor has no field for: a comment, a COLOR attribute and a NOTE element. The
  // declared encoding also differs from the one written for a new set. All must come back
  // unchanged, byte for byte.
  const std::string text = CrLf(
      {R"(<?xml version="1.0" encoding="UTF-8"?>)",
       "<!-- arena for lesson 3 -->", "<ZAVAVerev>", "  <record>",
       R"(    <CtrlNode NAME="Gate" COLOR="blue">)", "      <POSX>1</POSX>",
       "      <POSY>2</POSY>", "      <WIDTH>5</WIDTH>",
       "      <ANGLE>30</ANGLE>", R"(      <NOTE by="tutor">keep</NOTE>)",
       "    </CtrlNode>", "  </record>", "</ZAVAVerev>"});
  auto w = Make();
  const QString path = Write("unknown.wls", text);
  Open(*w, path);
  Click(*w, "ButtonSave");
  EXPECT_TRUE(dialogs_.save_filters.empty());
  EXPECT_EQ(Read(path), text);
}

TEST_F(WallEditorWindowTest, FloorFromTheProgramFolderAndZoomToTheWholeWidth) {
  QImage blue(64, 64, QImage::Format_RGB32);
  blue.fill(QColor(0, 0, 255));
  // Saved before Make, so that the picture is in place when the new window looks for its floor.
  ASSERT_TRUE(blue.save(Path("floor.bmp")));
  auto w = Make();
  TopView* view = View(*w);
  // The first zoom entry, chosen with the keyboard.
  QTest::keyClick(Find<QComboBox>(*w, "CB_Zoom"), Qt::Key_Home);
  EXPECT_NEAR(view->WorldToView(-20, 0).x(), 0, 1e-9);
  EXPECT_NEAR(view->WorldToView(20, 0).x(), view->width(), 1e-9);
  const QImage image = view->grab().toImage();
  // A quarter of the way down, clear of the car picture, which stands at the centre.
  const int middle = view->height() / 4;
  EXPECT_EQ(image.pixelColor(1, middle), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(view->width() - 2, middle), QColor(0, 0, 255));

  // Zoom, pan and floor stay over closing and showing again.
  QTest::mousePress(view, Qt::RightButton, {}, QPoint(100, 100));
  QMouseEvent move(QEvent::MouseMove, QPointF(150, 100), QPointF(150, 100),
                   Qt::NoButton, Qt::RightButton, {});
  QApplication::sendEvent(view, &move);
  QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(150, 100));
  const QPointF camera = view->camera();
  // The floor follows the hand to the right, so the camera goes left. At 17.25 pixels a unit, 50
  // pixels are about 2.9 units.
  EXPECT_LT(camera.x(), 0);
  Click(*w, "ButtonExit");
  w->show();
  EXPECT_EQ(view->camera(), camera);
  EXPECT_EQ(view->zoom_factor(), 0.5);
  EXPECT_EQ(Find<QComboBox>(*w, "CB_Zoom")->currentText(), "50 %");
  // Only the right edge is checked again: after the drag the left edge lies beyond the floor,
  // while the right one is still over it.
  EXPECT_EQ(view->grab().toImage().pixelColor(view->width() - 2, middle),
            QColor(0, 0, 255));
}

TEST_F(WallEditorWindowTest, FitShowsEveryWall) {
  auto w = Make();
  TopView* view = View(*w);
  QTest::keyClick(Find<QComboBox>(*w, "CB_Zoom"), Qt::Key_Home);
  // A wall far out: even the smallest zoom entry does not show it.
  Open(*w, Write("far.wls", OneWallFile("60")));
  const QRectF walls = WallBounds({w->model().walls()[0].box});
  ASSERT_FALSE(walls.isNull());
  // The wall reaches from about x = 57.8 to 62.2, and 50 % shows only 20 units to each side of the
  // camera. It can be in view only because opening the file fitted the walls.
  EXPECT_TRUE(view->VisibleWorld().contains(walls));
  // Undoes that fit by hand, so that the action has something to do.
  QTest::keyClick(Find<QComboBox>(*w, "CB_Zoom"), Qt::Key_Home);
  view->SetCamera({});
  ASSERT_FALSE(view->VisibleWorld().contains(walls));
  Find<QAction>(*w, "ActionWallFit")->trigger();
  EXPECT_TRUE(view->VisibleWorld().contains(walls));
}

TEST_F(WallEditorWindowTest, FloorAndCarPictures) {
  auto w = Make();
  TopView* view = View(*w);
  const QPoint floor_point(view->width() / 2, view->height() / 4);
  EXPECT_EQ(view->grab().toImage().pixelColor(floor_point), QColor(Qt::white));

  // A picture that cannot be loaded shows the loader's message.
  dialogs_.open_name = Write("bad.bmp", "not a picture");
  // The extension is right but the content is no picture, so the load is tried and fails, with an
  // error that names the file.
  Click(*w, "ButtonGND");
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].contains("bad.bmp"));
  // Another extension is ignored without a word.
  QImage green(8, 8, QImage::Format_RGB32);
  green.fill(QColor(0, 255, 0));
  ASSERT_TRUE(green.save(Path("green.png")));
  dialogs_.open_name = Path("green.png");
  Click(*w, "ButtonGND");
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(view->grab().toImage().pixelColor(floor_point), QColor(Qt::white));
  ASSERT_TRUE(green.save(Path("green.BMP")));
  dialogs_.open_name = Path("green.BMP");
  Click(*w, "ButtonGND");
  EXPECT_EQ(view->grab().toImage().pixelColor(floor_point), QColor(0, 255, 0));

  // The car picture at the origin, black transparent.
  QImage car(16, 16, QImage::Format_RGB32);
  car.fill(QColor(0, 0, 0));
  // A single yellow pixel on black: the black must become fully transparent, and the yellow must
  // stay opaque.
  car.setPixelColor(8, 8, QColor(255, 255, 0));
  w->SetCarPicture(car);
  EXPECT_EQ(view->car_picture().pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(view->car_picture().pixelColor(8, 8), QColor(255, 255, 0));
  // A null image brings back the built-in car picture.
  w->SetCarPicture(QImage());
  EXPECT_EQ(view->car_picture(), DefaultCarPicture());
}

TEST_F(WallEditorWindowTest, ShowingStartsTheOneShotRedraw) {
  auto w = Make();
  EXPECT_TRUE(Find<QTimer>(*w, "TimerPerfTest")->isActive());
  EXPECT_TRUE(Find<QTimer>(*w, "TimerPerfTest")->isSingleShot());
  EXPECT_EQ(Find<QTimer>(*w, "TimerPerfTest")->interval(), 200);
  QSignalSpy painted(View(*w), &TopView::Painted);
  // Lets the paints caused by showing the window happen and then forgets them, so that those
  // counted later come after this point.
  QApplication::processEvents();
  painted.clear();
  // Five seconds is only a limit against hanging; the timer should fire after 200 milliseconds.
  QDeadlineTimer deadline(5000);
  while (Find<QTimer>(*w, "TimerPerfTest")->isActive() &&
         !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // A repaint may only be scheduled when the timer fires, so one more pass delivers it before the
  // count is read.
  QApplication::processEvents();
  EXPECT_FALSE(Find<QTimer>(*w, "TimerPerfTest")->isActive());
  EXPECT_GE(painted.count(), 1);
}

// The left button held from one view pixel to another, in a few moves.
void DragOnView(TopView* view, QPointF from_point, QPointF to_point) {
  // Both ends are rounded to whole pixels first, since press and release take only those; the
  // moves then lie on the same line.
  const QPoint from = from_point.toPoint();
  const QPoint to = to_point.toPoint();
  QTest::mousePress(view, Qt::LeftButton, {}, from);
  // The moves stop at quarters of the way: from x = 100 to 200 they are 125, 150, 175 and 200. The
  // last is already at the goal, so the release adds no movement.
  for (int step = 1; step <= 4; ++step) {
    const QPointF at = QPointF(from) + QPointF(to - from) * step / 4.0;
    QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(view, &move);
  }
  QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

TEST_F(WallEditorWindowTest, WallsAreEditedByMouseAndEveryChangeUndone) {
  auto w = Make();
  Open(*w, Write("one.wls", OneWallFile("1")));
  TopView* view = View(*w);
  const WallEditorModel& model = w->model();
  // Looks the wall up afresh and returns a copy. Results kept below, such as moved and snapped,
  // therefore stay fixed while the model changes. There must be a wall when it is called.
  const auto box = [&] { return model.walls()[0].box; };
  const auto pixel = [&](double x, double y) {
    return view->WorldToView(x, y);
  };
  const double unit = view->UnitsPerPixel();

  // A click on the wall (a little beside it) chooses it; the fields show it.
  QTest::mouseClick(view, Qt::LeftButton, {},
                    (pixel(1, 2) + QPointF(0, 3)).toPoint());
  EXPECT_EQ(model.selected(), std::optional<std::size_t>(0));
  EXPECT_EQ(List(*w)->currentRow(), 0);
  EXPECT_EQ(Spin(*w, "JvSpinEditPOSX")->text(), "1.00");
  // A selected wall shows two handles, one at each end.
  EXPECT_EQ(view->handles().size(), 2u);

  // Dragging it moves it, and the fields follow.
  const QPoint grip = pixel(1, 2).toPoint();
  DragOnView(view, grip, grip + QPoint(100, -50));
  EXPECT_NEAR(box().x, 1 + 100 * unit, 0.006);
  EXPECT_NEAR(box().y, 2 - 50 * unit, 0.006);
  EXPECT_EQ(box().width, 5);
  EXPECT_EQ(Spin(*w, "JvSpinEditPOSX")->text(),
            QString::number(box().x, 'f', 2));

  // Dragging an end turns and stretches it about the other end.
  const WallBox moved = box();
  const WallEnds ends = WallEndPoints(moved);
  // About 4 units right of the second end and 3 above it, apart from rounding to a pixel. The wall
  // should come out about 5 wide at about 36.9 degrees.
  const QPoint target = pixel(ends.second.x + 4, ends.second.y - 3).toPoint();
  DragOnView(view, pixel(ends.first.x, ends.first.y), target);
  // The first end went to the target: the wall now points from the second
  // end towards it.
  const QPointF along =
      view->ViewToWorld(target) - QPointF(ends.second.x, ends.second.y);
  EXPECT_NEAR(box().width, std::hypot(along.x(), along.y()), 0.01);
  // Angles grow anticlockwise while y grows downwards, hence the minus: an offset of (4, -3) gives
  // atan2(3, 4).
  EXPECT_NEAR(box().angle, std::atan2(-along.y(), along.x()) * 180 / M_PI,
              0.01);
  const WallEnds turned = WallEndPoints(box());
  EXPECT_NEAR(turned.second.x, ends.second.x, 0.02);
  EXPECT_NEAR(turned.second.y, ends.second.y, 0.02);

  // With the grid on, a moved wall's centre lands on it.
  FindChild<QAction>(*w, "ActionWallGrid")->trigger();
  DragOnView(view, pixel(box().x, box().y),
             pixel(box().x, box().y) + QPointF(37, 23));
  // std::remainder gives the distance to the nearest multiple of 0.5, so 2.5 yields 0 and 2.6
  // yields 0.1. Zero means the coordinate is on the grid.
  EXPECT_DOUBLE_EQ(std::remainder(box().x, 0.5), 0);
  EXPECT_DOUBLE_EQ(std::remainder(box().y, 0.5), 0);
  const WallBox snapped = box();

  // Delete on the view removes it.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  QTest::keyClick(view, Qt::Key_Delete);
  EXPECT_TRUE(model.walls().empty());

  // Undo takes back one step at a time, redo does it again.
  QAction* undo = FindChild<QAction>(*w, "ActionWallUndo");
  QAction* redo = FindChild<QAction>(*w, "ActionWallRedo");
  // The history holds four steps: the move, the turn, the move on the grid and the delete. The
  // first undo restores the wall and also its selection.
  undo->trigger();
  ASSERT_EQ(model.walls().size(), 1u);
  EXPECT_EQ(box(), snapped);
  EXPECT_EQ(model.selected(), std::optional<std::size_t>(0));
  EXPECT_EQ(List(*w)->count(), 1);
  // These two take back the grid move and the turn, leaving the wall as it was after the first
  // drag.
  undo->trigger();
  undo->trigger();
  EXPECT_EQ(box(), moved);
  EXPECT_EQ(Spin(*w, "JvSpinEditPOSX")->text(),
            QString::number(moved.x, 'f', 2));
  undo->trigger();
  EXPECT_EQ(box(), (WallBox{1, 2, 5, 30}));
  EXPECT_FALSE(undo->isEnabled());
  // Undoing everything leads back to the state of the file, so the set no longer counts as
  // modified.
  EXPECT_FALSE(model.IsWallSetModified());
  for (int i = 0; i < 4; ++i) redo->trigger();
  EXPECT_TRUE(model.walls().empty());
  EXPECT_FALSE(redo->isEnabled());
  EXPECT_TRUE(dialogs_.errors.empty());

  // The wheel zooms here too, and the zoom list shows it.
  const QPointF at(100, 100);
  QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);
  auto* zoom = Find<QComboBox>(*w, "CB_Zoom");
  EXPECT_EQ(zoom->currentIndex(), -1);
  EXPECT_EQ(zoom->placeholderText(), "115 %");
}

TEST_F(WallEditorWindowTest, TypingInAFieldIsOneStepAndTheKeysWork) {
  auto w = Make();
  Click(*w, "ButtonWallAdd");
  // Each key changes the wall at once, but the changes to one field in a row are merged into a
  // single undo step.
  Type(Spin(*w, "JvSpinEditPOSX"), "12.5");
  EXPECT_EQ(w->model().walls()[0].box.x, 12.5);
  auto* undo = FindChild<QAction>(*w, "ActionWallUndo");
  EXPECT_EQ(undo->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(FindChild<QAction>(*w, "ActionWallRedo")->shortcut(),
            QKeySequence("Ctrl+Shift+Z"));
  EXPECT_EQ(FindChild<QAction>(*w, "ActionWallGrid")->shortcut(),
            QKeySequence("Ctrl+G"));
  for (const char* name : {"ActionWallUndo", "ActionWallRedo", "ActionWallGrid",
                           "ActionWallDelete"}) {
    EXPECT_FALSE(FindChild<QAction>(*w, name)->toolTip().isEmpty()) << name;
  }
  // The four keys typed are one step; the Add before it another.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  // The focus must leave the field, because a line edit takes Ctrl+Z for its own text undo before
  // the window's action can get it.
  View(*w)->setFocus();
  QTest::keyClick(View(*w), Qt::Key_Z, Qt::ControlModifier);
  // The first undo takes x from 12.5 straight to 0, with no stop at 12 or 1; the second removes
  // the added wall.
  EXPECT_EQ(w->model().walls()[0].box.x, 0);
  QTest::keyClick(View(*w), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(w->model().walls().empty());
  QTest::keyClick(View(*w), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(View(*w), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w->model().walls()[0].box.x, 12.5);
  EXPECT_EQ(Spin(*w, "JvSpinEditPOSX")->text(), "12.50");
  // New forgets the history.
  dialogs_.answer = SaveAnswer::kNo;
  Click(*w, "ButtonNew");
  EXPECT_FALSE(undo->isEnabled());
}

}  // namespace
}  // namespace varnock
