// A printed line: the whole line, or a line containing a text.
#include "tasks/goal_kind.h"
#include "tasks/goal_watch.h"
#include "tasks/task_fields.h"

namespace varnock {
namespace {

GoalSpec Read(const TaskFields& fields) {
  if (fields.Has("line") == fields.Has("contains")) {
    fields.FailAtTable(
        "a print goal needs line = \"...\" or contains = \"...\"");
  }
  PrintGoal spec;
  spec.contains = fields.Has("contains");
  spec.printed_text =
      spec.contains ? fields.Text("contains") : fields.Text("line");
  return spec;
}

// The printed value of a PRINT line ("> 7 <" gives "7"); other lines as
// they are.
std::string PrintedValue(const std::string& line) {
  if (line.size() >= 4 && line.starts_with("> ") && line.ends_with(" <")) {
    return line.substr(2, line.size() - 4);
  }
  return line;
}

class PrintWatcher : public GoalWatcher {
 public:
  explicit PrintWatcher(const PrintGoal& spec) : spec_(spec) {}
  void Observe(const TickView& view) override {
    const std::vector<std::string>& printed = *view.printed;
    for (; seen_ < printed.size() && !found_; ++seen_) {
      const std::string& line = printed[seen_];
      const std::string value = PrintedValue(line);
      found_ = spec_.contains
                   ? line.find(spec_.printed_text) != std::string::npos
                   : line == spec_.printed_text || value == spec_.printed_text;
      if (found_) {
        found_tick_ = view.tick;
        found_line_ = view.program_line;
      }
    }
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    if (!found_) return {};
    return {GoalState::kMet, "printed it"};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    Observe(last);
    const std::vector<std::string>& printed = *last.printed;
    std::string words = spec_.contains ? "a line containing '" : "the line '";
    words += spec_.printed_text + "'";
    if (found_) {
      TickView at = last;
      at.tick = found_tick_;
      at.program_line = found_line_;
      // Printed or not has no degree: a pass has a margin of one.
      return VerdictAt(true, "printed " + words, 1, at);
    }
    // The lines from the first on, as the pupil reads the message pane: the
    // start of what was printed tells most of what went wrong.
    constexpr std::size_t kShown = 5;
    std::string shown;
    for (std::size_t i = 0; i < printed.size() && i < kShown; ++i) {
      shown += (shown.empty() ? "" : ", ") + PrintedValue(printed[i]);
    }
    if (printed.size() > kShown) {
      shown += " and " + std::to_string(printed.size() - kShown) + " more";
    }
    return VerdictAt(
        false,
        "never printed " + words +
            (printed.empty() ? "; printed nothing" : "; printed " + shown),
        0, last);
  }

 private:
  const PrintGoal& spec_;
  std::size_t seen_ = 0;
  bool found_ = false;
  int64_t found_tick_ = 0;
  int found_line_ = -1;
};

std::unique_ptr<GoalWatcher> Watch(const Goal& goal, const WatchContext&) {
  return std::make_unique<PrintWatcher>(SpecOf<PrintGoal>(goal));
}

std::string Words(const Goal& goal) {
  const PrintGoal& spec = SpecOf<PrintGoal>(goal);
  return (spec.contains ? "print a line containing '" : "print '") +
         spec.printed_text + "'";
}

}  // namespace

const GoalKind& PrintGoal::Kind() {
  static const GoalKind kind{.name = "print",
                             .when = WhenJudged::kEver,
                             .keys = {"line", "contains"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words};
  return kind;
}

}  // namespace varnock
