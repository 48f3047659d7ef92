#include "walls/wall_editor_model.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <system_error>
#include <utility>

#include "walls/ascii.h"
#include "walls/atomic_file.h"
#include "walls/wall_element.h"
#include "walls/wall_file.h"
#include "walls/wall_name.h"
#include "walls/wall_number.h"

namespace varnock {
namespace {

constexpr std::string_view kCaption = "Wall Editor";

// The value fields' children, in WallField order.
constexpr std::array<std::string_view, 4> kValueChildren = {"POSX", "POSY",
                                                            "WIDTH", "ANGLE"};

WallBox BoxOf(const WallRecord& record) {
  return {record.x, record.y, record.width, record.angle};
}

}  // namespace

WallEditorModel::WallEditorModel()
    : fields_{SpinField(0.1, -100.0, 100.0), SpinField(0.1, -100.0, 100.0),
              SpinField(0.1, 0.0, 100.0), SpinField(1.0, -180.0, 180.0)},
      prolog_(kDefaultWallProlog) {
  snapshot_ = BuildWallDocument();
}

std::string WallEditorModel::Caption() const {
  if (wall_file_name_.empty()) return std::string(kCaption);
  return std::string(kCaption) + " - " +
         std::filesystem::path(wall_file_name_).filename().string();
}

const SpinField& WallEditorModel::field(WallField which) const {
  return fields_[static_cast<std::size_t>(which)];
}

SpinField& WallEditorModel::MutableField(WallField which) {
  return fields_[static_cast<std::size_t>(which)];
}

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
  const auto document = ParseWallElementText(NewWallElement());
  const pugi::xml_node element = document->document_element();
  SetWallAttribute(element, "NAME", EncodeWallName(name));
  walls_.push_back({WallElementText(element), name, {0.0, 0.0, 3.0, 0.0}});
  Notify([](WallEditorObserver& o) { o.WallListChanged(); });
  SelectWall(walls_.size() - 1);
}

void WallEditorModel::DeleteSelectedWall() {
  if (!selected_) return;
  walls_.erase(walls_.begin() + static_cast<std::ptrdiff_t>(*selected_));
  selected_.reset();
  Notify([](WallEditorObserver& o) { o.WallListChanged(); });
  Notify([](WallEditorObserver& o) { o.SelectionChanged(); });
  ClearFields();
}

void WallEditorModel::SelectWall(std::size_t index) {
  if (index >= walls_.size()) return;
  selected_ = index;
  Notify([](WallEditorObserver& o) { o.SelectionChanged(); });
  const auto document = ParseWallElementText(walls_[index].xml);
  const WallRecord record = ReadWallValues(document->document_element());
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
  EditWallNameChange();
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
  JvSpinEditPOSXChange();
}

void WallEditorModel::EditWallNameChange() {
  if (name_text_.empty() || !selected_) return;
  EditorWall& wall = walls_[*selected_];
  const auto document = ParseWallElementText(wall.xml);
  const pugi::xml_node element = document->document_element();
  SetWallAttribute(element, "NAME", EncodeWallName(name_text_));
  wall.xml = WallElementText(element);
  wall.entry = name_text_;
  const std::size_t index = *selected_;
  Notify([index](WallEditorObserver& o) { o.WallChanged(index); });
}

void WallEditorModel::JvSpinEditPOSXChange() {
  if (!selected_) return;
  EditorWall& wall = walls_[*selected_];
  const auto document = ParseWallElementText(wall.xml);
  const pugi::xml_node element = document->document_element();
  for (std::size_t i = 0; i < kValueChildren.size(); ++i) {
    SetWallChildText(element, kValueChildren[i],
                     FormatWallNumber(fields_[i].value()));
  }
  wall.xml = WallElementText(element);
  wall.box = {field(WallField::kX).value(), field(WallField::kY).value(),
              field(WallField::kWidth).value(),
              field(WallField::kAngle).value()};
  const std::size_t index = *selected_;
  Notify([index](WallEditorObserver& o) { o.WallChanged(index); });
}

SaveQuestion WallEditorModel::AskToSave() {
  wall_modified_ = IsWallSetModified();
  if (walls_.empty()) return {};
  if (wall_file_name_.empty()) {
    return {true, "The content of Wall file has been changed,\r\nsave it?"};
  }
  if (!wall_modified_) return {};
  return {true, "The content of Wall file " + wall_file_name_ +
                    " has been changed,\r\nsave it?"};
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
  std::vector<EditorWall> opened;
  opened.reserve(file.walls.size());
  for (const pugi::xml_node node : file.walls) {
    const WallRecord record = ReadWallValues(node);
    opened.push_back({node.type() == pugi::node_element ? WallElementText(node)
                                                        : EmptyWallElement(),
                      record.name, BoxOf(record)});
  }
  ClearWalls();
  walls_ = std::move(opened);
  prolog_ = std::move(file.prolog);
  Notify([](WallEditorObserver& o) { o.WallListChanged(); });
  wall_modified_ = false;
  SetWallFileName(path);
  snapshot_ = BuildWallDocument();
  return true;
}

bool WallEditorModel::SaveWallsTo(const std::string& path) {
  if (!HasWallFileExtension(path)) return false;
  std::string text = BuildWallDocument();
  ReplaceFileContents(path, text);
  wall_modified_ = false;
  SetWallFileName(path);
  snapshot_ = std::move(text);
  return true;
}

void WallEditorModel::ResetWallEditor() {
  ClearWalls();
  SetWallFileName("");
  wall_modified_ = false;
  snapshot_ = BuildWallDocument();
  ClearFields();
}

void WallEditorModel::ClearWalls() {
  walls_.clear();
  selected_.reset();
  Notify([](WallEditorObserver& o) { o.WallListChanged(); });
  Notify([](WallEditorObserver& o) { o.SelectionChanged(); });
}

void WallEditorModel::SetWallFileName(std::string path) {
  wall_file_name_ = std::move(path);
  Notify([](WallEditorObserver& o) { o.CaptionChanged(); });
}

std::string WallEditorModel::BuildWallDocument() const {
  std::vector<std::unique_ptr<pugi::xml_document>> documents;
  std::vector<pugi::xml_node> elements;
  documents.reserve(walls_.size());
  elements.reserve(walls_.size());
  for (const EditorWall& wall : walls_) {
    documents.push_back(ParseWallElementText(wall.xml));
    elements.push_back(documents.back()->document_element());
  }
  return FormatWallFile(elements, prolog_);
}

bool WallEditorModel::IsWallSetModified() const {
  return BuildWallDocument() != snapshot_;
}

}  // namespace varnock
