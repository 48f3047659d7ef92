/*
 * Turns source lines into a table that can be searched by line number. ParseProgramLine splits a
 * line into a number, a REM field and a quoted statement and checks them; RewriteStatement then
 * brings the statement into the short, blank-free form that the executor reads. LoadProgramTable
 * does both for a whole program, and FindLine copies the statement it finds into the caller's
 * buffer. Row numbers equal the positions of the source lines throughout.
 */
#include "interpreter/program_table.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "base/ascii.h"

namespace varnock {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ';'; }

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Replaces every from in text by to. origins, when given, holds where each
// character of text stood in the statement and follows the change: a
// character put in takes the place of the one it replaces, or of the last
// one when the replacement is longer.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to,
                std::vector<std::size_t>* origins) {
  std::size_t pos = text.find(from);
  // Most statements hold few of the words, so most steps change nothing.
  if (pos == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  std::vector<std::size_t> moved;
  std::size_t copied = 0;
  const auto copy_up_to = [&](std::size_t hit) {
    out.append(text, copied, hit - copied);
    if (origins == nullptr) return;
    moved.insert(moved.end(), origins->begin() + static_cast<long>(copied),
                 origins->begin() + static_cast<long>(hit));
  };
  // The search goes on in the old text behind the last hit, so text just put in is not searched
  // again.
  for (; pos != std::string::npos; pos = text.find(from, copied)) {
    copy_up_to(pos);
    out.append(to);
    for (std::size_t k = 0; origins != nullptr && k < to.size(); ++k) {
      // In A<>B the # that replaces <> gets origin 1, the place of the <, and B keeps origin 3.
      moved.push_back((*origins)[pos + std::min(k, from.size() - 1)]);
    }
    copied = pos + from.size();
  }
  copy_up_to(text.size());
  text.swap(out);
  if (origins != nullptr) origins->swap(moved);
}

}  // namespace

// Reads an optional sign, an optional hex prefix ($, x or 0x) and digits up to the end of the
// text. An empty number, a foreign character or a value that does not fit gives nullopt.
std::optional<int32_t> ParseLineNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' &&
             (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= text.size()) return std::nullopt;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = AsciiDigitValue(text[i], hex ? 16 : 10);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  int64_t signed_value;
  if (hex) {
    // Hex digits are taken as a 32-bit pattern, so $FFFFFFFF is -1, whereas decimal 4294967295 is
    // refused below.
    signed_value = static_cast<int32_t>(static_cast<uint32_t>(value));
  } else {
    signed_value = static_cast<int64_t>(value);
    // The negative side reaches one further, so that -2147483648 is accepted.
    if (signed_value > (negative ? 2147483648LL : 2147483647LL)) {
      return std::nullopt;
    }
  }
  if (negative) signed_value = -signed_value;
  return static_cast<int32_t>(signed_value);
}

// Returns the text between the opening quote and its closing one, with a doubled quote read as
// one. Text that does not start with a quote, or has nothing between the quotes, comes back
// unchanged.
std::string UnquoteStatement(std::string_view text) {
  std::string content;
  if (!text.empty() && text[0] == '"') {
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (text[i] == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          content.push_back('"');
          ++i;
        } else {
          break;
        }
      } else {
        content.push_back(text[i]);
      }
    }
  }
  if (content.empty()) return std::string(text);
  return content;
}

std::string QuoteStatement(std::string_view content) {
  std::string quoted = "\"";
  for (char c : content) {
    quoted.push_back(c);
    if (c == '"') quoted.push_back('"');
  }
  quoted.push_back('"');
  return quoted;
}

// Cuts a line at blanks, tabs and semicolons, but not inside quotes. The quote characters stay in
// the field, and an open quote runs to the end of the line. A doubled quote closes and reopens at
// once, so it does not split the field.
std::vector<std::string> SplitLineFields(std::string_view line) {
  // A zero byte ends the line for the field splitter.
  line = line.substr(0, line.find('\0'));
  std::vector<std::string> fields;
  std::size_t pos = 0;
  const std::size_t n = line.size();
  while (pos < n) {
    while (pos < n && IsSeparator(line[pos])) ++pos;
    const std::size_t head = pos;
    char open_quote = '\0';
    while (pos < n) {
      const char c = line[pos];
      if (open_quote != '\0') {
        if (c == open_quote) open_quote = '\0';
      } else if (IsQuote(c)) {
        open_quote = c;
      } else if (IsSeparator(c)) {
        break;
      }
      ++pos;
    }
    if (pos > head) fields.emplace_back(line.substr(head, pos - head));
  }
  return fields;
}

// Accepts lines such as 10 REM "FD 50"; fields after the third are ignored. The checks after the
// field count do not return early, so when several fail, code holds the last one.
ParsedLine ParseProgramLine(std::string_view line) {
  ParsedLine result;
  if (line.size() <= 8) {
    result.code = LineCheck::kTooShort;
    return result;
  }
  const std::vector<std::string> fields = SplitLineFields(line);
  if (fields.size() < 3) {
    result.code = LineCheck::kTooFewFields;
    return result;
  }
  result.code = LineCheck::kAccepted;
  const std::optional<int32_t> number = ParseLineNumber(fields[0]);
  if (number) {
    result.number = *number;
  } else {
    result.code = LineCheck::kBadNumber;
  }
  if (fields[1].compare(0, 3, "REM") != 0) result.code = LineCheck::kNoRem;
  const std::string content = UnquoteStatement(fields[2]);
  result.quoted = QuoteStatement(content);
  // Quoting the content again must give back the same field. An empty pair of quotes fails here,
  // since UnquoteStatement returns it unchanged and quoting then doubles both.
  if (fields[2] != result.quoted) result.code = LineCheck::kNotQuoted;
  if (content.compare(0, 3, "REM") == 0) {
    result.code = LineCheck::kCommentStatement;
  }
  return result;
}

std::string RewriteStatement(std::string_view statement,
                             std::vector<std::size_t>* origins) {
  // The order matters. FOR, PORT, MOTOR and COLOR contain OR, so their O is hidden as Z while OR
  // becomes |, and RANDOM is hidden in the same way from AND. Blanks go last, so that letters on
  // both sides of a blank do not join into a word before the search. IF A OR B THEN 20 becomes
  // IFA|BTHEN20.
  static constexpr std::pair<std::string_view, std::string_view> kSteps[] = {
      {"<>", "#"},        {"<=", "$"},
      {">=", "!"},        {"FOR", "FZR"},
      {"PORT", "PZRT"},   {"MOTOR", "MOTZR"},
      {"COLOR", "COLZR"}, {"OR", "|"},
      {"FZR", "FOR"},     {"PZRT", "PORT"},
      {"MOTZR", "MOTOR"}, {"COLZR", "COLOR"},
      {"NOT", "~"},       {"RANDOM", "RAZDOM"},
      {"AND", "}"},       {"RAZDOM", "RANDOM"},
      {" ", ""},          {"\t", ""},
  };
  std::string text(statement);
  if (origins != nullptr) {
    origins->resize(text.size());
    // Each character starts as its own origin. FD 50 ends as FD50 with the origins 0, 1, 3 and 4.
    for (std::size_t i = 0; i < text.size(); ++i) (*origins)[i] = i;
  }
  for (const auto& [from, to] : kSteps) ReplaceAll(text, from, to, origins);
  return text;
}

ProgramTable::ProgramTable(std::vector<ProgramRow> rows)
    : rows_(std::move(rows)) {
  std::vector<std::pair<int32_t, int>> by_number;
  by_number.reserve(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    by_number.emplace_back(rows_[i].LineNumber, static_cast<int>(i));
  }
  std::ranges::sort(by_number);
  numbers_.resize(by_number.size());
  first_row_.resize(by_number.size());
  int first = std::numeric_limits<int>::max();
  // Walking down from the highest number, first is the earliest row among the numbers seen so far.
  // Rows numbered 10, 30, 20 give the sorted numbers 10, 20, 30 with the first rows 0, 1, 1.
  for (std::size_t k = by_number.size(); k-- > 0;) {
    first = std::min(first, by_number[k].second);
    numbers_[k] = by_number[k].first;
    first_row_[k] = first;
  }
}

int ProgramTable::FirstRowAtOrAbove(int32_t target) const {
  const auto at = std::ranges::lower_bound(numbers_, target);
  if (at == numbers_.end()) return -1;
  return first_row_[static_cast<std::size_t>(at - numbers_.begin())];
}

ProgramTable LoadProgramTable(const std::vector<std::string>& lines) {
  std::vector<ProgramRow> table;
  table.reserve(lines.size());
  for (const std::string& line : lines) {
    const ParsedLine parsed = ParseProgramLine(line);
    ProgramRow row;
    if (parsed.code == LineCheck::kAccepted) {
      row.LineNumber = parsed.number;
      row.SourceText = parsed.quoted;
      // The quoted text is canonical, so its content is the statement.
      row.StatementText = RewriteStatement(UnquoteStatement(parsed.quoted));
    }
    // A refused line still adds a row with default contents; otherwise the row numbers would no
    // longer match the source lines.
    table.push_back(std::move(row));
  }
  return ProgramTable(std::move(table));
}

// Returns the number of the line found, which may be higher than target, or -1. Without a match,
// buffer and row keep their old contents.
int32_t FindLine(const ProgramTable& table, int16_t target,
                 StatementBuffer& buffer, int* row) {
  const int found = table.FirstRowAtOrAbove(target);
  if (found < 0) return -1;
  const ProgramRow& match = table[static_cast<std::size_t>(found)];
  buffer.Assign(match.StatementText);
  if (row != nullptr) *row = found;
  return match.LineNumber;
}

}  // namespace varnock
