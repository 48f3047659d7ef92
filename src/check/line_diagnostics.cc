#include "check/line_diagnostics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/translation.h"
#include "check/diagnostic_messages.h"
#include "check/diagnostic_text.h"
#include "interpreter/program_table.h"

namespace varnock {
namespace {

using enum FindingKind;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kExampleStatement = "\"FD 50\"";

// field with the letters a pupil types for digits (l and I for 1, O for 0)
// read as those digits, when that makes it a number; empty otherwise.
std::string DigitsMeant(std::string_view field) {
  std::string digits;
  bool letter = false;
  for (const char c : field) {
    if (IsAsciiDigit(c)) {
      digits += c;
    } else if (c == 'l' || c == 'I' || c == 'O' || c == 'o') {
      digits += c == 'l' || c == 'I' ? '1' : '0';
      letter = true;
    } else {
      return {};
    }
  }
  return letter && digits.size() > 1 ? digits : std::string();
}

bool LooksLikeNumber(std::string_view field) {
  if (field.empty()) return false;
  if (!DigitsMeant(field).empty()) return true;
  if (IsAsciiDigit(field[0])) return true;
  return field.size() > 1 &&
         (field[0] == '+' || field[0] == '-' || field[0] == '$') &&
         IsAsciiDigit(field[1]);
}

bool IsDigits(std::string_view field) {
  return !field.empty() && RunEnd(field, 0, IsAsciiDigit) == field.size();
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
    if (CheckLeadingMark()) return;
    if (IsRemWord(fields_[0])) {
      const std::string rest(TrimBlanks(line_.substr(first)));
      if (const std::string fix = WithFreeNumber(" " + rest); !fix.empty()) {
        Offer(kMissingLineNumber, 0, 0, fields_[0].size(), fix);
      } else if (rest.find('"') == std::string::npos) {
        // REM this program drives: a comment as other BASICs write one.
        const std::string_view words =
            TrimBlanks(std::string_view(rest).substr(3));
        AddAt(kLooksLikeComment, first, rest.size(),
              {"; " + std::string(words)});
      } else if (FreeLineNumber(neighbours_)) {
        Add(kLineSkipped, 0, 0, fields_[0].size(), {});
      } else {
        Add(kMissingLineNumberNoRoom, 0, 0, fields_[0].size(),
            {std::to_string(neighbours_.before.value_or(0)),
             std::to_string(neighbours_.after.value_or(0))});
      }
      return;
    }
    if (!LooksLikeNumber(fields_[0])) {
      CheckBareStatement();
      return;
    }
    const ParsedLine parsed = ParseProgramLine(line_);
    if (parsed.code == LineCheck::kTooShort) {
      const std::string_view text = TrimBlanks(line_);
      Add(kLineTooShort, 0, 0, text.size(), {Example()});
    } else if (parsed.code == LineCheck::kTooFewFields) {
      CheckTwoFields();
    } else {
      CheckEachRule();
    }
    if (added_) return;
    if (!failed_) {
      Add(kRejectedLine, 0, 0, fields_[0].size(), {Example()});
    } else if (std::ranges::find(fields_, "REM") != fields_.end()) {
      Add(kLineSkipped, 0, 0, fields_[0].size(), {});
    } else {
      // No way to write it runs: text the pupil numbered, a comment.
      AddAt(kLooksLikeComment, first, TrimBlanks(line_).size(),
            {"; " + std::string(TrimBlanks(line_))});
    }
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
      const std::string fix =
          std::to_string(parsed.number) + " REM " + parsed.quoted;
      if (findings_.FixWorks(line_number_, fix)) {
        findings_.Add(kCurlyQuotes, line_number_, quotes_begin, 1,
                      FindingMessage(kCurlyQuotes, {quotes, fix}), fix);
      } else {
        AddAt(kLineSkipped, quotes_begin, 1, {});
      }
      added_ = true;
    }
    return true;
  }

  // The line with its first field written as number.
  std::string Renumbered(std::string_view number) const {
    return std::string(line_.substr(0, offsets_[0])) + std::string(number) +
           std::string(line_.substr(offsets_[0] + fields_[0].size()));
  }

  // rest after a line number that works in this place, with the first such
  // number free here; empty when none does.
  std::string WithFreeNumber(const std::string& rest) const {
    std::vector<int32_t> numbers;
    if (const std::optional<int32_t> free = FreeLineNumber(neighbours_)) {
      numbers.push_back(*free);
    }
    const int32_t low = neighbours_.before.value_or(0);
    for (int32_t n = (low / 10 + 1) * 10, tries = 0; tries < 8;
         n += 10, ++tries) {
      numbers.push_back(n);
    }
    for (const int32_t n : numbers) {
      std::string fix = std::to_string(n) + rest;
      if (findings_.FixWorks(line_number_, fix)) return fix;
    }
    return {};
  }

  // A finding that offers fix, a whole line, when it works in this place:
  // before, when given, comes first in the message. Nothing is added for a
  // fix that does not work.
  bool Offer(FindingKind kind, std::size_t field, std::size_t offset,
             std::size_t length, const std::string& fix,
             std::string_view before = {}) {
    if (fix.empty() || !findings_.FixWorks(line_number_, fix)) {
      failed_ = true;
      return false;
    }
    const std::string message = before.empty()
                                    ? FindingMessage(kind, {fix})
                                    : FindingMessage(kind, {before, fix});
    findings_.Add(kind, line_number_, offsets_[field] + offset, length, message,
                  fix);
    added_ = true;
    return true;
  }

  // A worksheet's bullet or dash before a program line (• 20 REM "FD 10").
  bool CheckLeadingMark() {
    if (fields_.size() < 4 || LooksLikeNumber(fields_[0]) ||
        !LooksLikeNumber(fields_[1])) {
      return false;
    }
    const std::string fix(TrimBlanks(line_.substr(offsets_[1])));
    if (ParseProgramLine(fix).code != LineCheck::kAccepted) return false;
    return Offer(
        kLeadingMark, 0, 0, fields_[0].size(), fix,
        characters_.Show(offsets_[0], offsets_[0] + fields_[0].size()));
  }

  // A statement written on its own (FD 20), which runs as written once it
  // has a number and REM; other text is a comment.
  void CheckBareStatement() {
    const std::string_view first = fields_[0];
    if (first.empty() || !IsUpperLetter(first[0])) return;
    std::string_view statement = line_.substr(offsets_[0]);
    statement = TrimBlanks(statement.substr(0, statement.find(';')));
    if (statement.find('"') != std::string_view::npos) return;
    const std::string fix = WithFreeNumber(" REM " + QuoteStatement(statement));
    if (!fix.empty()) {
      Offer(kBareStatement, 0, 0, statement.size(), fix);
    }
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
      Offer(kNoRem, 1, 0, field.size(), Number() + " REM " + field);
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
      if (!CheckBadNumber()) return;
    }
    const std::string& rem = fields_[1];
    if (IsRemWord(rem) && rem.size() > 3) {
      CheckRemTouchingQuote();
      return;
    }
    if (rem.compare(0, 3, "REM") != 0) {
      if (IsDigits(fields_[0]) && IsDigits(rem) && fields_.size() > 3) {
        // 2 0 REM "FD 50": one number with a blank in it.
        Offer(
            kBadNumber, 0, 0, offsets_[1] + rem.size() - offsets_[0],
            fields_[0] + rem +
                std::string(line_.substr(offsets_[1] + rem.size())),
            line_.substr(offsets_[0], offsets_[1] + rem.size() - offsets_[0]));
        return;
      }
      if (!StartsWithRemInAnyCase(rem)) {
        // Without REM the third field is no statement: say only that.
        Offer(kNoRem, 1, 0, rem.size(), Number() + " REM " + QuotedRest(1));
        return;
      }
      // rem turn here is a comment either way: only a statement in quotes
      // was meant to run.
      if (!fields_[2].starts_with('"') && !fields_[2].starts_with('\'')) {
        CheckQuotes(fields_[2]);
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
      if (rest.empty()) {
        Add(kCommentStatement, 2, 1, statement.size(), {Example()});
      } else {
        Offer(kCommentStatement, 2, 1, statement.size(),
              Number() + " REM " + QuoteStatement(rest));
      }
    }
  }

  // number ::= digits: the letters meant for digits read as them (2O, l30),
  // else a free number, when the line then works. Whether the other parts
  // of the line are to be checked: the number's fix did not cover them.
  bool CheckBadNumber() {
    std::string fix;
    if (const std::string digits = DigitsMeant(fields_[0]); !digits.empty()) {
      fix = Renumbered(digits);
    }
    if (!findings_.FixWorks(line_number_, fix) || fix.empty()) {
      fix = WithFreeNumber(
          std::string(line_.substr(offsets_[0] + fields_[0].size())));
    }
    if (Offer(kBadNumber, 0, 0, fields_[0].size(), fix, fields_[0]) ||
        !StartsWithRemInAnyCase(fields_[1])) {
      return false;
    }
    // The rest of the line has slips of its own, said below.
    const std::string digits = DigitsMeant(fields_[0]);
    Add(kBadNumber, 0, 0, fields_[0].size(),
        {fields_[0],
         FillTemplate(Translate("Checker", "a whole number like {0}"),
                      {digits.empty() ? Number() : digits})});
    return true;
  }

  void CheckRemTouchingQuote() {
    const std::string& field = fields_[1];
    Offer(kRemNeedsBlank, 1, 0, field.size(),
          Number() + " REM " + field.substr(3));
  }

  void CheckQuotes(std::string_view quoted) {
    if (quoted[0] == '\'') {
      // Two single quotes typed for a double one: ''FD 50''.
      std::string_view rest = line_.substr(offsets_[2]);
      const std::size_t width = rest.starts_with("''") ? 2 : 1;
      if (width == 1) rest = quoted;
      const std::size_t close = rest.find(width == 2 ? "''" : "'", width);
      Offer(
          kSingleQuotes, 2, 0, quoted.size(),
          Number() + " REM " +
              QuoteStatement(rest.substr(width, close == std::string_view::npos
                                                    ? std::string_view::npos
                                                    : close - width)));
      return;
    }
    if (quoted[0] != '"') {
      if (!Offer(kNotQuoted, 2, 0, quoted.size(),
                 Number() + " REM " + QuotedRest(2))) {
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
      Offer(kMissingClosingQuote, 2, 0, quoted.size(),
            Number() + " REM " + std::string(inside) + "\"" +
                (comment == std::string_view::npos
                     ? ""
                     : " " + std::string(quoted.substr(comment))));
    } else if (close == 1) {
      Add(kEmptyStatement, 2, 0, quoted.size(), {});
    } else if (quoted.find('"', close + 1) != std::string_view::npos) {
      Add(kInnerQuote, 2, close, 1, {});
    } else {
      const std::string_view after = quoted.substr(close + 1);
      Add(kTextAfterQuote, 2, close + 1, after.size(), {after});
    }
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
  bool failed_ = false;  // a fix was found not to work, and not offered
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
