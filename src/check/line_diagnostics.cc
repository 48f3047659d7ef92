#include "check/line_diagnostics.h"

#include <string>
#include <vector>

#include "base/translation.h"
#include "check/diagnostic_messages.h"
#include "check/diagnostic_text.h"
#include "check/statement_words.h"
#include "interpreter/program_table.h"

namespace varnock {
namespace {

using enum FindingKind;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kExampleStatement = "\"FD 50\"";

bool LooksLikeNumber(std::string_view field) {
  if (field.empty()) return false;
  if (IsAsciiDigit(field[0])) return true;
  return field.size() > 1 &&
         (field[0] == '+' || field[0] == '-' || field[0] == '$') &&
         IsAsciiDigit(field[1]);
}

bool StartsWithRemInAnyCase(std::string_view field) {
  return field.size() >= 3 && ToUpper(field.substr(0, 3)) == "REM";
}

// REM alone, or REM with the quoted statement touching it.
bool IsRemWord(std::string_view field) {
  return StartsWithRemInAnyCase(field) &&
         (field.size() == 3 || field[3] == '"' || field[3] == '\'');
}

// One rejected line and its fields, with what the messages show of it.
class RejectedLine {
 public:
  RejectedLine(std::string_view line, int line_number,
               const LineCharacters& characters, LineNeighbours neighbours,
               FindingList& findings)
      : line_(line),
        line_number_(line_number),
        characters_(characters),
        neighbours_(neighbours),
        findings_(findings),
        fields_(SplitLineFields(line)),
        offsets_(FieldOffsets(line, fields_)) {}

  void Check() {
    const std::size_t first = RunEnd(line_, 0, IsBlank);
    // A line that starts with ";" is a comment.
    if (fields_.empty() || line_[first] == ';') return;
    if (CheckLookAlikes()) return;
    if (std::string_view(fields_[0]).starts_with(kUtf8Mark)) {
      if (LooksLikeNumber(fields_[0].substr(kUtf8Mark.size()))) {
        Add(kByteOrderMark, 0, 0, kUtf8Mark.size(), {});
      }
      return;
    }
    if (IsRemWord(fields_[0])) {
      const std::string rest(TrimBlanks(line_.substr(first)));
      if (const std::optional<int32_t> free = FreeLineNumber(neighbours_)) {
        Add(kMissingLineNumber, 0, 0, fields_[0].size(),
            {std::to_string(*free) + " " + rest});
      } else {
        Add(kMissingLineNumberNoRoom, 0, 0, fields_[0].size(),
            {std::to_string(neighbours_.before.value_or(0)),
             std::to_string(neighbours_.after.value_or(0))});
      }
      return;
    }
    if (!LooksLikeNumber(fields_[0])) return;
    const ParsedLine parsed = ParseProgramLine(line_);
    if (parsed.code == LineCheck::kTooShort) {
      const std::string_view text = TrimBlanks(line_);
      Add(kLineTooShort, 0, 0, text.size(), {Example()});
    } else if (parsed.code == LineCheck::kTooFewFields) {
      CheckTwoFields();
    } else {
      CheckEachRule();
    }
    if (!added_) Add(kRejectedLine, 0, 0, fields_[0].size(), {Example()});
  }

 private:
  // The line's own number, or a free one when it has none.
  std::string Number() const {
    if (ParseLineNumber(fields_[0])) return fields_[0];
    return std::to_string(FreeLineNumber(neighbours_).value_or(20));
  }

  // What c looks like; a byte order mark that starts the file has a
  // finding of its own.
  static LookAlike Looks(const Character& c) {
    return c.begin == 0 && c.code == U'\uFEFF' ? LookAlike::kNone
                                               : LookAlikeOf(c.code);
  }

  // Characters that look like blanks, quotes or minus signs but are none:
  // reported when the line would be a program line with the ones they look
  // like.
  bool CheckLookAlikes() {
    if (characters_.ascii()) return false;
    std::string plain;
    bool any = false;
    for (const Character& c : characters_.all()) {
      if (c.begin >= line_.size()) break;
      const LookAlike look = Looks(c);
      any = any || look != LookAlike::kNone;
      switch (look) {
        case LookAlike::kQuote:
          plain += '"';
          break;
        case LookAlike::kSpace:
          plain += ' ';
          break;
        case LookAlike::kDash:
          plain += '-';
          break;
        case LookAlike::kNone:
          plain += line_.substr(c.begin, c.end - c.begin);
          break;
      }
    }
    if (!any || ParseProgramLine(plain).code != LineCheck::kAccepted) {
      return false;
    }
    std::string quotes;
    std::size_t quotes_begin = std::string::npos;
    for (const Character& c : characters_.all()) {
      if (c.begin >= line_.size()) break;
      switch (Looks(c)) {
        case LookAlike::kQuote:
          if (quotes_begin == std::string::npos) quotes_begin = c.begin;
          if (quotes.find(characters_.Show(c.begin, c.end)) ==
              std::string::npos) {
            quotes =
                quotes.empty()
                    ? characters_.Show(c.begin, c.end)
                    : FillTemplate(Translate("Checker", "{0} and {1}"),
                                   {quotes, characters_.Show(c.begin, c.end)});
          }
          break;
        case LookAlike::kSpace:
          AddAt(kSpecialSpace, c.begin, c.end - c.begin, {SpaceName(c.code)});
          break;
        case LookAlike::kDash:
          AddAt(kDash, c.begin, c.end - c.begin,
                {characters_.Show(c.begin, c.end)});
          break;
        case LookAlike::kNone:
          break;
      }
    }
    if (!quotes.empty()) {
      const ParsedLine parsed = ParseProgramLine(plain);
      AddAt(kCurlyQuotes, quotes_begin, 1,
            {quotes, std::to_string(parsed.number) + " REM " + parsed.quoted});
    }
    return true;
  }

  std::string Example() const {
    return Number() + " REM " + std::string(kExampleStatement);
  }

  // The statement the pupil meant from field i on: the field when it is
  // quoted, else the text up to the first ";" in double quotes; the example
  // statement when that text holds a quote itself.
  std::string QuotedRest(std::size_t i) const {
    if (fields_[i][0] == '"') return fields_[i];
    std::string_view rest = line_.substr(offsets_[i]);
    rest = TrimBlanks(rest.substr(0, rest.find(';')));
    if (rest.find('"') != std::string_view::npos) {
      return std::string(kExampleStatement);
    }
    return "\"" + std::string(rest) + "\"";
  }

  void CheckTwoFields() {
    if (fields_.size() < 2) {
      Add(kTooFewFields, 0, 0, TrimBlanks(line_).size(), {Example()});
      return;
    }
    const std::string& field = fields_[1];
    if (field[0] == '"' || field[0] == '\'') {
      Add(kNoRem, 1, 0, field.size(), {Number() + " REM " + field});
    } else if (IsRemWord(field) && field.size() > 3) {
      CheckRemTouchingQuote();
    } else if (StartsWithRemInAnyCase(field)) {
      Add(kMissingStatement, 1, 0, field.size(), {Example()});
    } else {
      Add(kTooFewFields, 0, 0, TrimBlanks(line_).size(), {Example()});
    }
  }

  // The line has three fields or more: every rule it breaks, in order.
  void CheckEachRule() {
    if (!ParseLineNumber(fields_[0])) {
      Add(kBadNumber, 0, 0, fields_[0].size(), {fields_[0]});
    }
    const std::string& rem = fields_[1];
    if (IsRemWord(rem) && rem.size() > 3) {
      CheckRemTouchingQuote();
      return;
    }
    if (rem.compare(0, 3, "REM") != 0) {
      if (!StartsWithRemInAnyCase(rem)) {
        // Without REM the third field is no statement: say only that.
        Add(kNoRem, 1, 0, rem.size(), {Number() + " REM " + QuotedRest(1)});
        return;
      }
      Add(kRemCapitals, 1, 0, 3, {rem.substr(0, 3)});
    }
    const std::string& quoted = fields_[2];
    const std::string statement = UnquoteStatement(quoted);
    if (QuoteStatement(statement) != quoted) CheckQuotes(quoted);
    if (statement.starts_with("REM")) {
      // REM inside the quotes as well: the pupil meant the rest to run.
      const std::string_view rest =
          TrimBlanks(std::string_view(statement).substr(3));
      Add(kCommentStatement, 2, 1, statement.size(),
          {rest.empty() ? Example()
                        : Number() + " REM " + QuoteStatement(rest)});
    }
  }

  void CheckRemTouchingQuote() {
    const std::string& field = fields_[1];
    Add(kRemNeedsBlank, 1, 0, field.size(),
        {Number() + " REM " + field.substr(3)});
  }

  void CheckQuotes(std::string_view quoted) {
    if (quoted[0] == '\'') {
      const std::size_t close = quoted.find('\'', 1);
      Add(kSingleQuotes, 2, 0, quoted.size(),
          {Number() + " REM " +
           QuoteStatement(quoted.substr(1, close == std::string_view::npos
                                               ? std::string_view::npos
                                               : close - 1))});
      return;
    }
    if (quoted[0] != '"') {
      if (LooksLikeStatement(2)) {
        Add(kNotQuoted, 2, 0, quoted.size(),
            {Number() + " REM " + QuotedRest(2)});
      } else {
        // 30 REM turn here: skipped, as a comment should be.
        std::string_view rest = line_.substr(offsets_[2]);
        rest = TrimBlanks(rest.substr(0, rest.find(';')));
        Add(kLooksLikeComment, 2, 0, quoted.size(), {"; " + std::string(rest)});
      }
      return;
    }
    std::size_t close = 1;
    while (close < quoted.size()) {
      if (quoted[close] != '"') {
        ++close;
      } else if (close + 1 < quoted.size() && quoted[close + 1] == '"') {
        close += 2;
      } else {
        break;
      }
    }
    if (close >= quoted.size()) {
      // The quote closes before a ; comment.
      const std::size_t comment = quoted.find(';');
      const std::string_view inside = TrimBlanks(quoted.substr(0, comment));
      Add(kMissingClosingQuote, 2, 0, quoted.size(),
          {Number() + " REM " + std::string(inside) + "\"" +
           (comment == std::string_view::npos
                ? ""
                : " " + std::string(quoted.substr(comment)))});
    } else if (close == 1) {
      Add(kEmptyStatement, 2, 0, quoted.size(), {});
    } else if (quoted.find('"', close + 1) != std::string_view::npos) {
      Add(kInnerQuote, 2, close, 1, {});
    } else {
      const std::string_view after = quoted.substr(close + 1);
      Add(kTextAfterQuote, 2, close + 1, after.size(), {after});
    }
  }

  // Whether the text from field i on reads as a statement: it starts with
  // a keyword, a word close to one, or an assignment.
  bool LooksLikeStatement(std::size_t i) const {
    const std::string& field = fields_[i];
    const std::string word =
        ToUpper(std::string_view(field).substr(0, RunEnd(field, 0, IsLetter)));
    if (word.empty() || IsStatementKeyword(word) || !AliasOf(word).empty() ||
        !SuggestStatement(word, "").empty()) {
      return true;
    }
    const std::string squeezed = RewriteStatement(line_.substr(offsets_[i]));
    return squeezed.size() > 1 && squeezed[1] == '=';
  }

  void AddAt(FindingKind kind, std::size_t offset, std::size_t length,
             std::initializer_list<std::string_view> details) {
    findings_.Add(kind, line_number_, offset, length,
                  FindingMessage(kind, details));
    added_ = true;
  }

  // A finding over length characters from offset of field i.
  void Add(FindingKind kind, std::size_t field, std::size_t offset,
           std::size_t length,
           std::initializer_list<std::string_view> details) {
    findings_.Add(kind, line_number_, offsets_[field] + offset, length,
                  FindingMessage(kind, details));
    added_ = true;
  }

  std::string_view line_;
  int line_number_;
  const LineCharacters& characters_;
  LineNeighbours neighbours_;
  FindingList& findings_;
  std::vector<std::string> fields_;
  std::vector<std::size_t> offsets_;
  bool added_ = false;
};

}  // namespace

std::optional<int32_t> FreeLineNumber(LineNeighbours neighbours) {
  const auto [before, after] = neighbours;
  if (!before) {
    if (!after) return 20;
    if (*after > 10) return (*after - 1) / 10 * 10;
    return *after > 1 ? std::optional<int32_t>(*after / 2) : std::nullopt;
  }
  const int32_t next_ten = (*before / 10 + 1) * 10;
  if (!after || next_ten < *after) return next_ten;
  const int32_t middle = *before + (*after - *before) / 2;
  if (middle > *before && middle < *after) return middle;
  return std::nullopt;
}

void CheckRejectedLine(std::string_view line, int line_number,
                       const LineCharacters& characters,
                       LineNeighbours neighbours, FindingList& findings) {
  // The field splitter ends a line at a zero byte.
  RejectedLine(line.substr(0, line.find('\0')), line_number, characters,
               neighbours, findings)
      .Check();
}

}  // namespace varnock
