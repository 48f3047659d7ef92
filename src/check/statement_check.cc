#include "check/statement_check.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "check/statement_findings.h"
#include "check/statement_passes.h"
#include "check/statement_text.h"
#include "check/statement_words.h"
#include "interpreter/interpreter.h"
#include "interpreter/statement_buffer.h"

namespace varnock {
namespace {

using enum FindingKind;

// A pass over a statement whose arguments have been checked, with what the
// passes before it told.
struct StatementPass {
  std::string_view name;  // what it looks for
  void (*check)(const StatementText& text, const StatementFacts& facts,
                StatementFindings& found);
};

// Run in this order, after the arguments; a finding of an earlier row comes
// first where two stand at the same place.
constexpr StatementPass kAfterArguments[] = {
    {"conditions never or always true, AND and OR in a condition",
     CheckCondition},
    {"a FOR counting down", CheckLoopCount},
};

// The header and REM take any text and do nothing.
bool TakesAnyText(const StatementText& text) {
  const StatementRule* rule = text.reading().rule;
  return text.executable() == kHeaderStatement ||
         (rule != nullptr && rule->keyword == "REM" &&
          LongestKeywordPrefix(text.executable()) == "REM");
}

// The line an argument goes to, when it is one: a plain number, or worked
// out as the program runs.
void NoteJump(const StatementText& text, const ArgumentReading& argument,
              StatementFacts& facts) {
  if (argument.rule->kind != ArgumentKind::kLine) return;
  if (argument.constant && argument.stop == argument.end) {
    facts.jump = ConstantJump{
        argument.value,
        text.Span(text.Source(argument.begin), text.Source(argument.end))};
  } else {
    facts.computed_jump = true;
  }
}

// Each argument of a statement that runs as its keyword: its shape, then
// the expression in it, then the value it comes to.
void CheckArguments(const StatementText& text, StatementFacts& facts,
                    StatementFindings& found) {
  const StatementReading& reading = text.reading();
  const bool loop = reading.rule->shape == StatementShape::kFor;
  for (std::size_t i = 0; i < reading.arguments.size(); ++i) {
    const ArgumentReading& argument = reading.arguments[i];
    const ArgumentShape shape = CheckArgument(text, i, found);
    if (shape.letter != 0) {
      (loop ? facts.for_letter : facts.next_letter) = shape.letter;
    }
    if (!shape.expression) continue;
    const ExpressionReading expression =
        CheckExpression(text, argument, shape, found);
    facts.reads.insert(facts.reads.end(), expression.reads.begin(),
                       expression.reads.end());
    NoteJump(text, argument, facts);
    CheckValue(text, argument, expression, found);
  }
}

// What the statement sets, and where the program goes after it.
void NoteFlow(const StatementText& text, StatementFacts& facts) {
  const StatementRule* rule = text.reading().rule;
  if (rule == nullptr) return;
  if (facts.for_letter != 0) facts.sets.push_back(facts.for_letter);
  if (facts.next_letter != 0) facts.sets.push_back(facts.next_letter);
  facts.gosub = rule->keyword == "GOSUB";
  const StatementReading& reading = text.reading();
  const bool to_line_0 = rule->shape == StatementShape::kJump &&
                         !reading.arguments.empty() &&
                         reading.arguments[0].constant &&
                         reading.arguments[0].value == 0 && !facts.gosub;
  if (rule->keyword == "END" || to_line_0) {
    facts.flow = Flow::kEnds;
  } else if (rule->keyword == "GOTO") {
    facts.flow = Flow::kJumps;
  } else if (rule->keyword == "RETURN") {
    facts.flow = Flow::kReturns;
  }
}

// When no pass found a reason for text the executor does not use, the first
// such character is pointed out.
void CheckEverythingUsed(const StatementText& text, StatementFindings& found) {
  if (text.executable().size() > kStatementCapacity) return;
  const std::size_t unused = found.FirstUnused();
  if (unused != kNoPosition) {
    found.AddExecutable(kIgnoredText, unused, text.executable().size(),
                        {text.Written(unused, unused + 1)});
  }
}

}  // namespace

// The pipeline: each pass in turn, what one returns handed to the next.
StatementFacts CheckStatement(std::string_view quoted,
                              std::size_t quoted_offset,
                              std::string_view executable, int line_number,
                              const LineCharacters& characters,
                              FindingList& findings) {
  const StatementText text(quoted, quoted_offset, executable, line_number,
                           characters);
  const StatementReading& reading = text.reading();
  StatementFindings found(text, findings);
  StatementFacts facts;
  facts.keyword = text.Span(text.word_begin(),
                            std::max(text.word_end(), text.word_begin() + 1));
  facts.rule = reading.rule;
  CheckLength(text, found);
  if (TakesAnyText(text)) return facts;
  if (CheckForeignComment(text, found)) {
    NoteFlow(text, facts);
    return facts;
  }
  CheckCharacters(text, found);
  if (reading.assignment) {
    const ArgumentShape variable = CheckAssignedVariable(text, found);
    if (variable.letter != 0) facts.sets.push_back(variable.letter);
    if (variable.expression) {
      const ExpressionReading expression =
          CheckExpression(text, reading.arguments[0], variable, found);
      facts.reads = expression.reads;
      CheckValue(text, reading.arguments[0], expression, found);
    }
  } else if (const KeywordReading keyword = CheckKeyword(text, found);
             keyword.runs) {
    if (reading.rule->arguments.count == 0) {
      CheckNothingAfter(text, keyword, found);
    } else {
      CheckSeparators(text, found);
      CheckArguments(text, facts, found);
      for (const StatementPass& pass : kAfterArguments) {
        pass.check(text, facts, found);
      }
    }
  }
  NoteFlow(text, facts);
  if (found.errors() == 0) CheckEverythingUsed(text, found);
  facts.clean = found.errors() == 0;
  // The S of SQR(4) is no variable the pupil meant to read.
  std::erase_if(facts.reads, [&found](const auto& read) {
    return found.InError(read.second);
  });
  return facts;
}

}  // namespace varnock
