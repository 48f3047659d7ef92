/*
 * Flattens a run into one string of bytes and rebuilds it, field after field, with no tags or
 * version in between. The order of the appends in EncodeVariantRun is therefore the format, and
 * DecodeVariantRun must take the same types in the same order. Numbers are copied as they lie in
 * memory; texts and vectors carry an 8-byte length first. Reading works on the caller's view,
 * which moves forward past each piece.
 */
#include "tasks/run_codec.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace varnock {
namespace {

template <typename T>
void Append(std::string& out, T value) {
  static_assert(std::is_trivially_copyable_v<T>);
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

template <typename T>
T Take(std::string_view& bytes) {
  if (bytes.size() < sizeof(T))
    throw std::runtime_error("a run's bytes end early");
  T value;
  std::memcpy(&value, bytes.data(), sizeof(T));
  bytes.remove_prefix(sizeof(T));
  return value;
}

template <typename T>
void AppendVector(std::string& out, const std::vector<T>& values) {
  // The length written is in bytes, not elements: two 8-byte values give a length of 16 and then
  // 16 bytes.
  AppendText(out, std::string_view(reinterpret_cast<const char*>(values.data()),
                                   values.size() * sizeof(T)));
}

template <typename T>
std::vector<T> TakeVector(std::string_view& bytes) {
  static_assert(std::is_trivially_copyable_v<T>);
  const std::string raw = TakeText(bytes);
  // A byte count that does not divide evenly cannot have come from a vector of T.
  if (raw.size() % sizeof(T) != 0)
    throw std::runtime_error("a run's bytes end early");
  std::vector<T> values(raw.size() / sizeof(T));
  // An empty vector may have no storage at all, and memcpy wants a real one.
  if (!values.empty()) std::memcpy(values.data(), raw.data(), raw.size());
  return values;
}

}  // namespace

void AppendText(std::string& out, std::string_view text) {
  Append<uint64_t>(out, text.size());
  out.append(text);
}

std::string TakeText(std::string_view& bytes) {
  const auto size = Take<uint64_t>(bytes);
  // Checked before the cut, because substr would quietly return a shorter text and remove_prefix
  // past the end is undefined.
  if (bytes.size() < size) throw std::runtime_error("a run's bytes end early");
  std::string text(bytes.substr(0, size));
  bytes.remove_prefix(size);
  return text;
}

bool HasText(std::string_view bytes) {
  // Half a length is an ordinary answer of no here, where Take would throw.
  if (bytes.size() < sizeof(uint64_t)) return false;
  return bytes.size() - sizeof(uint64_t) >= Take<uint64_t>(bytes);
}

std::string EncodeVariantRun(const VariantRun& run) {
  std::string out;
  AppendText(out, run.variant);
  Append<uint64_t>(out, run.goals.size());
  for (const GoalResult& goal : run.goals) {
    // The width written comes from the field's own type, while the decoder names it, so a field
    // that changes type must change in both.
    Append(out, goal.passed);
    AppendText(out, goal.measured);
    Append(out, goal.margin);
    Append(out, goal.tick);
    Append(out, goal.program_line);
    Append(out, goal.reached);
  }
  Append(out, run.ticks);
  Append(out, run.ended);
  Append(out, run.points);
  Append(out, run.solved);
  AppendText(out, run.not_run);
  Append(out, run.died);
  AppendVector(out, run.path);
  AppendVector(out, run.walls);
  AppendVector(out, run.floor);
  Append<uint64_t>(out, run.printed.size());
  for (const std::string& line : run.printed) AppendText(out, line);
  Append(out, run.printed_count);
  AppendText(out, run.trace);
  AppendText(out, run.picture_png);
  return out;
}

VariantRun DecodeVariantRun(std::string_view& bytes) {
  VariantRun run;
  run.variant = TakeText(bytes);
  // The count is not used to reserve memory: each turn takes bytes, so a count too large ends in
  // the throw. By then the caller's view has already moved past what was read.
  const auto goals = Take<uint64_t>(bytes);
  for (uint64_t i = 0; i < goals; ++i) {
    GoalResult goal;
    goal.passed = Take<bool>(bytes);
    goal.measured = TakeText(bytes);
    goal.margin = Take<double>(bytes);
    goal.tick = Take<int64_t>(bytes);
    goal.program_line = Take<int>(bytes);
    goal.reached = Take<int>(bytes);
    run.goals.push_back(std::move(goal));
  }
  run.ticks = Take<int64_t>(bytes);
  run.ended = Take<bool>(bytes);
  run.points = Take<double>(bytes);
  run.solved = Take<bool>(bytes);
  run.not_run = TakeText(bytes);
  run.died = Take<bool>(bytes);
  run.path = TakeVector<TaskPoint>(bytes);
  run.walls = TakeVector<ArenaWall>(bytes);
  run.floor = TakeVector<uint8_t>(bytes);
  const auto printed = Take<uint64_t>(bytes);
  for (uint64_t i = 0; i < printed; ++i) run.printed.push_back(TakeText(bytes));
  run.printed_count = Take<int64_t>(bytes);
  run.trace = TakeText(bytes);
  run.picture_png = TakeText(bytes);
  return run;
}

}  // namespace varnock
