/*
 * Holds one set of walls in two parallel lists: XML elements, from which files are written, and
 * entries with a name and box for display. An index means the same wall in both, so every add,
 * delete or load changes both before observers are told. Edits pass through the name and value
 * fields, whose changes are written into the selected wall and then announced. Loading a file and
 * restoring a saved state share LoadWalls, and whether the set is modified is judged against the
 * document text kept at the last snapshot.
 */
#include "walls/wall_editor_model.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <system_error>
#include <utility>

#include "base/ascii.h"
#include "base/files.h"
#include "base/translation.h"
#include "walls/wall_element.h"
#include "walls/wall_file.h"
#include "walls/wall_name.h"
#include "walls/wall_number.h"

namespace varnock {
namespace {

constexpr const char* kCaption = VARNOCK_TEXT("Walls", "Wall Editor");

// text with each line break written CR LF, as the save question's are.
std::string CrLf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The value fields' children, in WallField order.
constexpr std::array<std::string_view, 4> kValueChildren = {"POSX", "POSY",
                                                            "WIDTH", "ANGLE"};

WallBox BoxOf(const WallRecord& record) {
  return {record.x, record.y, record.width, record.angle};
}

}  // namespace

// The nodes in parent and walls are handles into document and own nothing, so they are usable only
// while that tree stands.
struct WallEditorModel::Elements {
  Elements() { Clear(); }

  // Forgets every wall and frees the memory they took.
  void Clear() {
    // Resetting destroys every node, so parent has to be made anew and the old handles dropped in
    // the same step.
    document.reset();
    parent = document.append_child("walls");
    walls.clear();
  }

  pugi::xml_document document;
  // Holds the walls' elements; never written itself.
  pugi::xml_node parent;
  // The children of parent in list order, one per wall.
  std::vector<pugi::xml_node> walls;
};

// The fields stand in the same order as kValueChildren, because PlaceSelectedWall pairs the two by
// position. The closing snapshot makes a new, empty set count as unmodified.
WallEditorModel::WallEditorModel()
    : elements_(std::make_unique<Elements>()),
      fields_{SpinField(0.1, -100.0, 100.0), SpinField(0.1, -100.0, 100.0),
              SpinField(0.1, 0.0, 100.0), SpinField(1.0, -180.0, 180.0)},
      prolog_(kDefaultWallProlog) {
  TakeSnapshot(BuildWallDocument());
}

// Defined here, where Elements is a complete type, as the unique_ptr needs that to delete it.
WallEditorModel::~WallEditorModel() = default;

std::string WallEditorModel::Caption() const {
  if (wall_file_name_.empty()) return Translate("Walls", kCaption);
  return Translate("Walls", kCaption) + " - " +
         std::filesystem::path(wall_file_name_).filename().string();
}

// Throws std::out_of_range for an index past the end, whereas SelectWall ignores one.
std::string WallEditorModel::WallText(std::size_t index) const {
  return WallElementText(elements_->walls.at(index));
}

const SpinField& WallEditorModel::field(WallField which) const {
  return fields_[static_cast<std::size_t>(which)];
}

SpinField& WallEditorModel::MutableField(WallField which) {
  return fields_[static_cast<std::size_t>(which)];
}

// Takes the lowest free number, ignoring case: with Wall_1 and wall_3 present the new wall is
// Wall_2.
void WallEditorModel::AddWall() {
  std::string name;
  for (int n = 1;; ++n) {
    name = "Wall_" + std::to_string(n);
    const bool taken =
        std::any_of(walls_.begin(), walls_.end(), [&](const EditorWall& wall) {
          return EqualsIgnoringCase(wall.entry, name);
        });
    if (!taken) break;
  }
  elements_->walls.push_back(
      AppendNewWallElement(elements_->parent, EncodeWallName(name)));
  // These numbers must equal the ones AppendNewWallElement writes, or entry and element would
  // disagree from the start.
  walls_.push_back({name, {0.0, 0.0, 3.0, 0.0}});
  changed_since_snapshot_ = true;
  Notify([](WallEditorObserver& o) { o.WallListChanged(); });
  SelectWall(walls_.size() - 1);
}

void WallEditorModel::DeleteSelectedWall() {
  if (!selected_) return;
  const auto offset = static_cast<std::ptrdiff_t>(*selected_);
  elements_->parent.remove_child(elements_->walls[*selected_]);
  elements_->walls.erase(elements_->walls.begin() + offset);
  walls_.erase(walls_.begin() + offset);
  // Must precede ClearFields: with an index still set, its zeros would be written to the wall that
  // moved into the gap, or past the end of the list.
  selected_.reset();
  changed_since_snapshot_ = true;
  Notify([](WallEditorObserver& o) { o.WallListChanged(); });
  Notify([](WallEditorObserver& o) { o.SelectionChanged(); });
  ClearFields();
}

void WallEditorModel::SelectWall(std::size_t index) {
  if (index >= walls_.size()) return;
  selected_ = index;
  Notify([](WallEditorObserver& o) { o.SelectionChanged(); });
  // Read in full before any field changes, since each change writes all four fields to the wall.
  // With fields 1, 2, 3, 0 and a wall at 5, 6, 4, 90, setting X first leaves 5, 2, 3, 0 in the
  // element; the later calls bring back 6, 4 and 90 from this copy.
  const WallRecord record = ReadWallValues(elements_->walls[index]);
  // Each field that changes runs its handler, so the wall ends up holding
  // what the fields show.
  SetNameText(record.name);
  SetFieldValue(WallField::kX, record.x);
  SetFieldValue(WallField::kY, record.y);
  SetFieldValue(WallField::kWidth, record.width);
  SetFieldValue(WallField::kAngle, record.angle);
}

void WallEditorModel::SetNameText(std::string_view text) {
  if (text == name_text_) return;
  name_text_ = std::string(text);
  Notify([](WallEditorObserver& o) { o.FieldsChanged(); });
  RenameSelectedWall();
}

void WallEditorModel::SetFieldValue(WallField which, double value) {
  FieldUpdated(MutableField(which).SetValue(value));
}

void WallEditorModel::SetFieldText(WallField which, std::string_view text) {
  FieldUpdated(MutableField(which).SetText(text));
}

void WallEditorModel::StepField(WallField which, int count) {
  FieldUpdated(MutableField(which).Step(count));
}

// Call only with no wall selected, otherwise the zeros go into that wall.
void WallEditorModel::ClearFields() {
  SetNameText("");
  for (const WallField which :
       {WallField::kX, WallField::kY, WallField::kWidth, WallField::kAngle}) {
    SetFieldValue(which, 0.0);
  }
}

void WallEditorModel::FieldUpdated(bool changed) {
  if (!changed) return;
  Notify([](WallEditorObserver& o) { o.FieldsChanged(); });
  PlaceSelectedWall();
}

// An empty name is not passed on, so the wall keeps its last non-empty one while the field is
// blank.
void WallEditorModel::RenameSelectedWall() {
  if (name_text_.empty() || !selected_) return;
  const std::size_t index = *selected_;
  SetWallAttribute(elements_->walls[index], "NAME", EncodeWallName(name_text_));
  walls_[index].entry = name_text_;
  changed_since_snapshot_ = true;
  Notify([index](WallEditorObserver& o) { o.WallChanged(index); });
}

void WallEditorModel::PlaceSelectedWall() {
  if (!selected_) return;
  const std::size_t index = *selected_;
  for (std::size_t i = 0; i < kValueChildren.size(); ++i) {
    SetWallChildText(elements_->walls[index], kValueChildren[i],
                     FormatWallNumber(fields_[i].value()));
  }
  walls_[index].box = {
      field(WallField::kX).value(), field(WallField::kY).value(),
      field(WallField::kWidth).value(), field(WallField::kAngle).value()};
  changed_since_snapshot_ = true;
  Notify([index](WallEditorObserver& o) { o.WallChanged(index); });
}

// An empty set asks nothing, an unnamed set with walls asks without regard to changes, and a named
// one asks only when its text differs from the snapshot.
SaveQuestion WallEditorModel::AskToSave() {
  wall_modified_ = IsWallSetModified();
  if (walls_.empty()) return {};
  if (wall_file_name_.empty()) {
    return {true, CrLf(Translate(
                      "Walls",
                      "The content of Wall file has been changed,\nsave it?"))};
  }
  if (!wall_modified_) return {};
  return {true,
          CrLf(FillTemplate(
              Translate("Walls",
                        "The content of Wall file {0} has been changed,\nsave "
                        "it?"),
              {wall_file_name_}))};
}

bool WallEditorModel::OpenWallFile(const std::string& path) {
  std::error_code error;
  if (!HasWallFileExtension(path) ||
      !std::filesystem::is_regular_file(path, error)) {
    return false;
  }
  // Read before clearing, so a file that does not parse leaves the set as
  // it was instead of an empty set still titled with the old name.
  WallFile file = ReadWallFile(path);
  LoadWalls(file);
  wall_modified_ = false;
  SetWallFileName(path);
  // The snapshot is the rebuilt text, not the file's bytes, so a file laid out differently does
  // not count as modified.
  TakeSnapshot(BuildWallDocument());
  return true;
}

void WallEditorModel::LoadWalls(WallFile& file) {
  ClearWalls();
  walls_.reserve(file.walls.size());
  elements_->walls.reserve(file.walls.size());
  for (const pugi::xml_node node : file.walls) {
    const WallRecord record = ReadWallValues(node);
    // Nodes are copied because the file's own tree ends with the WallFile. A record without an
    // element still gets an empty one, which keeps the indices aligned.
    elements_->walls.push_back(node.type() == pugi::node_element
                                   ? elements_->parent.append_copy(node)
                                   : AppendEmptyWallElement(elements_->parent));
    walls_.push_back({record.name, BoxOf(record)});
  }
  prolog_ = std::move(file.prolog);
  Notify([](WallEditorObserver& o) { o.WallListChanged(); });
}

WallSetState WallEditorModel::SaveState() const {
  return {BuildWallDocument(), selected_};
}

// Takes no snapshot, so a restored set is still compared with the text last opened, saved or
// reset.
void WallEditorModel::RestoreState(const WallSetState& state) {
  WallFile file = ParseWallFile(state.document, "the wall editor's history");
  LoadWalls(file);
  if (state.selected && *state.selected < walls_.size()) {
    SelectWall(*state.selected);
  } else {
    ClearFields();
  }
}

bool WallEditorModel::SaveWallsTo(const std::string& path) {
  if (!HasWallFileExtension(path)) return false;
  std::string text = BuildWallDocument();
  // Comes before the name and snapshot change: if writing throws, the set keeps its old name and
  // still counts as modified.
  WriteWallFileBytes(path, text);
  wall_modified_ = false;
  SetWallFileName(path);
  TakeSnapshot(std::move(text));
  return true;
}

void WallEditorModel::ResetWallEditor() {
  ClearWalls();
  SetWallFileName("");
  wall_modified_ = false;
  TakeSnapshot(BuildWallDocument());
  ClearFields();
}

void WallEditorModel::ClearWalls() {
  walls_.clear();
  elements_->Clear();
  selected_.reset();
  changed_since_snapshot_ = true;
  Notify([](WallEditorObserver& o) { o.WallListChanged(); });
  Notify([](WallEditorObserver& o) { o.SelectionChanged(); });
}

void WallEditorModel::SetWallFileName(std::string path) {
  wall_file_name_ = std::move(path);
  Notify([](WallEditorObserver& o) { o.CaptionChanged(); });
}

std::string WallEditorModel::BuildWallDocument() const {
  return FormatWallFile(elements_->walls, prolog_);
}

// The flag spares building the text when nothing was touched. The comparison then settles edits
// that cancel out, such as adding a wall and deleting it again.
bool WallEditorModel::IsWallSetModified() const {
  return changed_since_snapshot_ && BuildWallDocument() != snapshot_;
}

// Pass the current set's document: with the flag cleared, IsWallSetModified answers false without
// comparing.
void WallEditorModel::TakeSnapshot(std::string text) {
  snapshot_ = std::move(text);
  changed_since_snapshot_ = false;
}

}  // namespace varnock
