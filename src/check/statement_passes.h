#pragma once

// The passes over one statement, in the order CheckStatement runs them
// (check/statement_check.cc). Each reads the statement text, puts what it
// finds into the statement's findings and returns what a later pass needs;
// none keeps anything between statements. A pass over the whole statement
// after its arguments is one file and one row of the pipeline's table.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/statement_facts.h"
#include "check/statement_findings.h"
#include "check/statement_text.h"
#include "interpreter/evaluator.h"
#include "interpreter/statement_reading.h"

namespace varnock {

// --- Characters (pass_characters.cc).

/// A statement longer than the executor holds.
void CheckLength(const StatementText& text, StatementFindings& found);

/// Characters the language does not know, anywhere before a ; or PLAY's
/// digits: signs that are not ASCII, text in quotes, names in small letters.
void CheckCharacters(const StatementText& text, StatementFindings& found);

/// A comment written as in Python (#) or C (//) inside the quotes, which
/// the robot reads as part of the statement; whether one was found, and
/// the other passes have nothing to add.
bool CheckForeignComment(const StatementText& text, StatementFindings& found);

// --- The keyword (pass_keyword.cc).

/// What the keyword pass found.
struct KeywordReading {
  /// The statement runs as the keyword it starts with, so its arguments are
  /// read as that statement's.
  bool runs = false;
  /// The keyword the pupil wrote when a letter after it joins it into
  /// another one (FD of FD X, which runs as FDX); empty otherwise.
  std::string_view joined;
};

/// Whether the statement runs as the keyword it starts with; a word that is
/// no statement, a keyword in small letters or one that reads as another is
/// reported.
KeywordReading CheckKeyword(const StatementText& text,
                            StatementFindings& found);

// --- The arguments (pass_arguments.cc).

/// What the argument pass found in one argument.
struct ArgumentShape {
  /// It holds an expression for the expression and value passes.
  bool expression = false;
  /// It is a count or a line number, where a leading 0 is a slip rather
  /// than meant (050); in a sum it may be meant.
  bool counted = false;
  /// The variable it names: of an assignment, FOR or NEXT; else 0.
  char letter = 0;
};

/// The variable of an assignment (A = 5) and whether a value follows.
ArgumentShape CheckAssignedVariable(const StatementText& text,
                                    StatementFindings& found);

/// The text after a keyword that takes nothing (END, FDX); and a letter
/// after the keyword that joins it into another.
void CheckNothingAfter(const StatementText& text, const KeywordReading& keyword,
                       StatementFindings& found);

/// A separator the statement needs and lacks: TO, THEN or a comma.
void CheckSeparators(const StatementText& text, StatementFindings& found);

/// Where an IF without THEN has GOTO written for it (IF X > 3 GOTO 60);
/// kNoPosition when it has not. The missing THEN says all of it.
std::size_t GotoForThen(const StatementText& text);

/// Argument i as its statement takes it: its separator, the letter of FOR
/// and NEXT, PLAY's digits, the = of FOR, an argument missing, a statement
/// after THEN.
ArgumentShape CheckArgument(const StatementText& text, std::size_t i,
                            StatementFindings& found);

// --- Expressions (pass_expressions.cc).

/// What the expression pass found in one argument.
struct ExpressionReading {
  /// A number is too big for 16 bits; the last such, as written, and the
  /// executable positions it stands at.
  bool wrapped = false;
  std::string wrapped_number;
  std::size_t wrapped_begin = 0;
  std::size_t wrapped_end = 0;
  /// The result of an operation did not fit 16 bits and was cut.
  bool wrapped_sum = false;
  /// A number is split by a blank (50 50), and what it becomes is said
  /// with it.
  bool split = false;
  /// Variables read, with where they stand.
  std::vector<std::pair<char, LineSpan>> reads;
};

/// Each number, name, operator and bracket of an argument's expression as
/// the evaluator read it, and the text it leaves unread.
ExpressionReading CheckExpression(const StatementText& text,
                                  const ArgumentReading& argument,
                                  const ArgumentShape& shape,
                                  StatementFindings& found);

/// Whether step k opens a bracket: "(" of an expression, or the slot of a
/// function's "(".
bool OpensBracket(const std::vector<ReadStep>& steps, std::size_t k);

/// The bracket depth after step k, from depth before it.
int DepthAfter(const std::vector<ReadStep>& steps, std::size_t k, int depth);

// --- Text left over (left_over_slips.cc).

/// Whether text is a ; or a full stop alone, which a statement may end
/// with and still run as meant.
inline bool IsTrailingMark(std::string_view text) {
  return text == ";" || text == ".";
}

/// Text after an argument read from executable position begin that the
/// executor leaves unread, from stop to end: the slip it is, by the first
/// row of the slip table that fits.
void CheckLeftOver(const StatementText& text, std::size_t begin,
                   std::size_t stop, std::size_t end, StatementFindings& found);

// --- Values (pass_values.cc).

/// What becomes of a constant argument the statement limits: cut to 16
/// bits, clamped, masked, no such clip, nothing done.
void CheckValue(const StatementText& text, const ArgumentReading& argument,
                const ExpressionReading& expression, StatementFindings& found);

// --- Over the whole statement, after its arguments: the pipeline's table.

/// Conditions never or always true, and AND or OR in a condition, which
/// work before its comparisons (pass_conditions.cc).
void CheckCondition(const StatementText& text, const StatementFacts& facts,
                    StatementFindings& found);

/// Whether an AND or OR of condition stands outside brackets after a
/// comparison, so that it works before the comparison (pass_conditions.cc).
bool MixesAndWithComparison(const StatementText& text,
                            const ArgumentReading& condition);

/// A FOR counting down, whose body runs once (pass_loops.cc).
void CheckLoopCount(const StatementText& text, const StatementFacts& facts,
                    StatementFindings& found);

}  // namespace varnock
