#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "walls/spin_field.h"
#include "walls/wall_geometry.h"

namespace varnock {

struct WallFile;

/// What the editor shows of one wall. The wall's element itself, with any
/// attributes and children the editor does not know, stays in the model's
/// document (see WallEditorModel::WallText).
struct EditorWall {
  /// The list entry's text: the decoded name, 8-bit (ISO-8859-1).
  std::string entry;
  /// Where the wall's box stands.
  WallBox box;
};

/// The four number fields, in the order selection sets them.
enum class WallField { kX = 0, kY = 1, kWidth = 2, kAngle = 3 };

/// The save question to put before New, Open and closing.
struct SaveQuestion {
  /// Whether to ask at all.
  bool ask = false;
  /// The question, lines separated by CR LF.
  std::string text;
};

/// Title of the save question's warning box; its buttons are "YES", "NO"
/// and "CANCEL".
inline constexpr std::string_view kSaveQuestionTitle = "Warning";

/// The walls of the editor and its selection at one moment, for undo.
struct WallSetState {
  /// The wall file text the walls made (see BuildWallDocument).
  std::string document;
  /// The selected entry, if any.
  std::optional<std::size_t> selected;

  friend bool operator==(const WallSetState&, const WallSetState&) = default;
};

/// Told about every change of the editor's state, so that a view can follow
/// it. Each call comes after the change is complete.
class WallEditorObserver {
 public:
  virtual ~WallEditorObserver() = default;
  /// Walls were added, removed, cleared or replaced: rebuild list and boxes.
  virtual void WallListChanged() {}
  /// The entry text or the box of the wall at index changed.
  virtual void WallChanged(std::size_t index) { static_cast<void>(index); }
  /// A different entry, or none, is selected: redraw the highlight.
  virtual void SelectionChanged() {}
  /// The name field or a number field holds a new value.
  virtual void FieldsChanged() {}
  /// The file name, and so the caption, changed.
  virtual void CaptionChanged() {}
};

/// The wall editor without its window: the ordered walls, the selection,
/// the name and number fields with their change handlers, the wall file
/// name, the snapshot for the modification test, and the file commands once
/// their dialogs have been answered. The walls' elements live in one XML
/// document that edits change in place.
class WallEditorModel {
 public:
  WallEditorModel();
  ~WallEditorModel();

  WallEditorModel(const WallEditorModel&) = delete;
  WallEditorModel& operator=(const WallEditorModel&) = delete;

  /// observer is told of every change from now on; nullptr for none. It is
  /// not owned and must outlive the model or be reset first.
  void SetObserver(WallEditorObserver* observer) { observer_ = observer; }

  /// The walls in list order.
  const std::vector<EditorWall>& walls() const { return walls_; }
  /// The element of the wall at index as a document of its own: the default
  /// declaration line, then the element in the wall file layout at
  /// indentation 0. Index must be below walls().size().
  std::string WallText(std::size_t index) const;
  /// The selected entry (the wall drawn in kSelectedWallColor), if any.
  std::optional<std::size_t> selected() const { return selected_; }
  /// Full path of the current wall file; empty for an untitled set.
  const std::string& wall_file_name() const { return wall_file_name_; }
  /// Result of the last modification test (AskToSave, Open, Save, reset).
  bool wall_modified() const { return wall_modified_; }
  /// The window caption: "Wall Editor" or "Wall Editor - name.wls".
  std::string Caption() const;
  /// The name field's text (8-bit).
  const std::string& name_text() const { return name_text_; }
  /// One of the four number fields.
  const SpinField& field(WallField which) const;

  /// "Add": appends a wall named with the first free "Wall_%d" (compared
  /// without regard to case), 3 long at the origin, and selects it.
  void AddWall();
  /// "Del": removes the selected wall, empties the name field and sets the
  /// number fields to 0; afterwards nothing is selected. Nothing happens
  /// when nothing is selected.
  void DeleteSelectedWall();
  /// A list entry was chosen: shows its values in the fields, which round
  /// them to two decimals and cut them to the limits, writing any change
  /// back into the wall. Indexes past the end are ignored.
  void SelectWall(std::size_t index);

  /// The name field's text became text (typed or set): when it differs from
  /// before, the selected wall is renamed, unless text is empty.
  void SetNameText(std::string_view text);
  /// A number field was given value; when its shown value changes, the
  /// selected wall takes all four fields' values.
  void SetFieldValue(WallField which, double value);
  /// Text typed into a number field; text that is not a number counts as
  /// the field's lower limit.
  void SetFieldText(WallField which, std::string_view text);
  /// The field's arrow pressed count times (negative: down).
  void StepField(WallField which, int count);

  /// The save question for New, Open and closing; also records the
  /// modification test in wall_modified().
  SaveQuestion AskToSave();
  /// Opens the wall file at path, replacing the walls; afterwards nothing
  /// is selected and the fields keep their values. Returns false, changing
  /// nothing, when path does not end in ".wls" or is no existing file.
  /// Throws WallFileError when the file cannot be read or parsed; the walls,
  /// the file name and the snapshot then stay as they were.
  bool OpenWallFile(const std::string& path);
  /// Saves the walls to path (Save and Save As once the name is known).
  /// Returns false, changing nothing, when path does not end in ".wls".
  /// Throws WallFileError when the file cannot be written; the old file,
  /// wall_modified(), the file name and the snapshot then stay as they were.
  bool SaveWallsTo(const std::string& path);

  /// New, and closing the window: forgets the walls and the file name,
  /// empties the name field and sets the number fields to 0.
  void ResetWallEditor();
  /// Removes every wall; afterwards nothing is selected.
  void ClearWalls();
  /// Stores the wall file name (full path, or empty) and so the caption.
  void SetWallFileName(std::string path);

  /// The full text of the wall file the current walls make: the kept prolog
  /// and one record per wall holding a copy of its element.
  std::string BuildWallDocument() const;
  /// Whether BuildWallDocument differs in any byte from the snapshot taken
  /// at the last New, Open, Save or close.
  bool IsWallSetModified() const;

  /// The walls and the selection as they stand.
  WallSetState SaveState() const;
  /// Puts back walls and a selection that SaveState gave, everything the
  /// file held for each wall included; the selected wall shows in the
  /// fields as selecting it does, and with none selected the fields are
  /// emptied. The file name and the snapshot stay.
  void RestoreState(const WallSetState& state);

 private:
  // The document holding the walls' elements (defined with the model).
  struct Elements;

  // Runs when the name field's text changes: renames the selected wall.
  void RenameSelectedWall();
  // Runs when a number field's value changes: writes all four fields into
  // the selected wall, which so moves, resizes or turns.
  void PlaceSelectedWall();
  // Empties the name field and sets the number fields to 0.
  void ClearFields();
  // Runs PlaceSelectedWall when a field reports a change.
  void FieldUpdated(bool changed);
  // Keeps text as the snapshot of the set for the modification test.
  void TakeSnapshot(std::string text);
  // Replaces the walls by those of a parsed file; nothing is selected.
  void LoadWalls(WallFile& file);

  SpinField& MutableField(WallField which);

  template <typename Call>
  void Notify(Call call) {
    if (observer_ != nullptr) call(*observer_);
  }

  std::vector<EditorWall> walls_;
  // The walls' elements, one per entry of walls_, in the same order.
  std::unique_ptr<Elements> elements_;
  std::optional<std::size_t> selected_;
  std::string name_text_;
  std::array<SpinField, 4> fields_;
  std::string wall_file_name_;
  bool wall_modified_ = false;
  // Items before the root of the last file opened, written again on save.
  std::string prolog_;
  // The wall file text as it was at the last New, Open or Save.
  std::string snapshot_;
  // Whether any wall was added, removed or changed since snapshot_ was
  // taken; while not, the set cannot differ from it.
  bool changed_since_snapshot_ = false;
  WallEditorObserver* observer_ = nullptr;
};

}  // namespace varnock
