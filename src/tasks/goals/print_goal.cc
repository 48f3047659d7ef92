// A line of the message pane: the whole line, a line containing a text, or
// never such a line; or the PRINT lines as an exact sequence.
#include <algorithm>

#include "base/translation.h"
#include "tasks/goal_kind.h"
#include "tasks/goal_watch.h"
#include "tasks/task_fields.h"

namespace varnock {
namespace {

// The ways of naming what is printed; a goal gives one.
constexpr std::string_view kWays[] = {"line", "contains", "lines"};

// The most values a verdict lists of what was printed.
constexpr std::size_t kShownValues = 8;

GoalSpec Read(const TaskFields& fields) {
  std::vector<std::string_view> given;
  for (const std::string_view way : kWays) {
    if (fields.Has(way)) given.push_back(way);
  }
  if (given.empty()) {
    fields.FailAtTable(Translate(
        "Tasks", "a print goal needs line = \"...\" or contains = \"...\""));
  }
  if (given.size() > 1) {
    fields.Fail(given[1],
                FillTemplate(Translate("Tasks", "give {0} or {1}, not both"),
                             {given[0], given[1]}));
  }
  PrintGoal spec;
  spec.never = fields.Flag("never");
  if (given[0] == "lines") {
    if (spec.never) {
      fields.Fail("never",
                  Translate("Tasks",
                            "never goes with line or contains: lines = [] is "
                            "a program that prints nothing"));
    }
    spec.sequence = true;
    spec.lines = fields.Texts("lines");
    return spec;
  }
  spec.contains = given[0] == "contains";
  spec.printed_text = fields.Text(given[0]);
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

// Whether a line of the message pane is a PRINT's, not START or END.
bool IsPrintLine(const std::string& line) { return PrintedValue(line) != line; }

// A goal's text matches a whole line, or a PRINT line by its value.
bool Matches(const std::string& wanted, const std::string& line) {
  return line == wanted || PrintedValue(line) == wanted;
}

// Values in a list, the first few: "1, 2, 3", or "nothing".
std::string ValuesWords(const std::vector<std::string>& values) {
  if (values.empty()) return Translate("Tasks", "nothing");
  std::string words;
  for (std::size_t i = 0; i < values.size() && i < kShownValues; ++i) {
    words += (i == 0 ? "" : ", ") + values[i];
  }
  if (values.size() > kShownValues) {
    words = FillTemplate(Translate("Tasks", "{0}, ... ({1} lines)"),
                         {words, std::to_string(values.size())});
  }
  return words;
}

// A printed line seen, with the moment it was printed.
struct SeenLine {
  std::string text;
  TickView at;
};

class PrintWatcher : public GoalWatcher {
 public:
  explicit PrintWatcher(const PrintGoal& spec) : spec_(spec) {}
  void Observe(const TickView& view) override {
    const std::vector<std::string>& printed = *view.printed;
    for (; seen_ < printed.size(); ++seen_) {
      const std::string& line = printed[seen_];
      if (IsPrintLine(line)) {
        TickView at = view;
        at.touches.clear();
        at.sounds.clear();
        print_lines_.push_back({PrintedValue(line), at});
      }
      if (!found_ && !spec_.sequence && Found(line)) {
        found_ = true;
        found_at_ = view;
      }
    }
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    if (spec_.sequence) {
      if (FirstWrong() < print_lines_.size()) {
        return {GoalState::kBroken, SequenceWords()};
      }
      return {print_lines_.size() == spec_.lines.size() ? GoalState::kMet
                                                        : GoalState::kPending,
              FillTemplate(Translate("Tasks", "printed {0} of {1}"),
                           {std::to_string(print_lines_.size()),
                            std::to_string(spec_.lines.size())})};
    }
    if (spec_.never) {
      return {found_ ? GoalState::kBroken : GoalState::kPending,
              found_ ? Translate("Tasks", "printed it") : ""};
    }
    if (!found_) return {};
    return {GoalState::kMet, Translate("Tasks", "printed it")};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    Observe(last);
    if (spec_.sequence) return FinishSequence(last);
    const std::string words =
        spec_.contains
            ? FillTemplate(Translate("Tasks", "a line containing '{0}'"),
                           {spec_.printed_text})
            : FillTemplate(Translate("Tasks", "the line '{0}'"),
                           {spec_.printed_text});
    if (spec_.never) {
      // Printed or not has no degree: a pass has a margin of one.
      if (!found_) {
        return VerdictAt(
            true,
            FillTemplate(Translate("Tasks", "never printed {0}"), {words}), 1,
            last);
      }
      return VerdictAt(false,
                       FillTemplate(Translate("Tasks", "printed {0}"), {words}),
                       0, found_at_);
    }
    if (found_) {
      return VerdictAt(true,
                       FillTemplate(Translate("Tasks", "printed {0}"), {words}),
                       1, found_at_);
    }
    return VerdictAt(
        false,
        FillTemplate(Translate("Tasks", "never printed {0}; printed {1}"),
                     {words, ShownValues()}),
        0, last);
  }

 private:
  bool Found(const std::string& line) const {
    return spec_.contains ? line.find(spec_.printed_text) != std::string::npos
                          : Matches(spec_.printed_text, line);
  }
  // The PRINT lines' values from the first, as the pupil reads the message
  // pane: the start of what was printed tells most of what went wrong.
  std::string ShownValues() const {
    std::vector<std::string> values;
    for (const SeenLine& line : print_lines_) values.push_back(line.text);
    return ValuesWords(values);
  }
  // The place of the first PRINT line that is not the one wanted there, or
  // one more than wanted; the count printed when there is none.
  std::size_t FirstWrong() const {
    for (std::size_t i = 0; i < print_lines_.size(); ++i) {
      if (i >= spec_.lines.size() ||
          !Matches(spec_.lines[i], "> " + print_lines_[i].text + " <")) {
        return i;
      }
    }
    return print_lines_.size();
  }
  std::string SequenceWords() const {
    std::vector<std::string> values;
    for (const SeenLine& line : print_lines_) values.push_back(line.text);
    return FillTemplate(Translate("Tasks", "printed {0}"),
                        {ValuesWords(values)});
  }
  GoalResult FinishSequence(const TickView& last) const {
    const std::size_t wrong = FirstWrong();
    if (wrong == print_lines_.size() &&
        print_lines_.size() == spec_.lines.size()) {
      return VerdictAt(true, SequenceWords(), 1,
                       print_lines_.empty() ? last : print_lines_.back().at);
    }
    // The line that printed the first wrong value decided it; with every
    // value right but some missing, the end did.
    const TickView& at =
        wrong < print_lines_.size() ? print_lines_[wrong].at : last;
    return VerdictAt(false,
                     FillTemplate(Translate("Tasks", "{0} instead of {1}"),
                                  {SequenceWords(), ValuesWords(spec_.lines)}),
                     0, at);
  }

  const PrintGoal& spec_;
  std::size_t seen_ = 0;
  std::vector<SeenLine> print_lines_;
  bool found_ = false;
  TickView found_at_;
};

std::unique_ptr<GoalWatcher> Watch(const Goal& goal, const WatchContext&) {
  return std::make_unique<PrintWatcher>(SpecOf<PrintGoal>(goal));
}

std::string Words(const Goal& goal) {
  const PrintGoal& spec = SpecOf<PrintGoal>(goal);
  if (spec.sequence) {
    return FillTemplate(Translate("Tasks", "print {0}, in order"),
                        {ValuesWords(spec.lines)});
  }
  if (spec.never) {
    return spec.contains
               ? FillTemplate(
                     Translate("Tasks", "never print a line containing '{0}'"),
                     {spec.printed_text})
               : FillTemplate(Translate("Tasks", "never print '{0}'"),
                              {spec.printed_text});
  }
  return spec.contains
             ? FillTemplate(Translate("Tasks", "print a line containing '{0}'"),
                            {spec.printed_text})
             : FillTemplate(Translate("Tasks", "print '{0}'"),
                            {spec.printed_text});
}

}  // namespace

const GoalKind& PrintGoal::Kind() {
  static const GoalKind kind{.name = "print",
                             .when = WhenJudged::kEver,
                             .keys = {"line", "contains", "lines", "never"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words};
  return kind;
}

}  // namespace varnock
