/*
 * Rewords a TOML reader's fault description as translated advice on what to write instead. A
 * constant table pairs a fragment of the description with the advice, and the lookup walks it from
 * the top, taking the first fragment found anywhere in the text. A description that matches no row
 * goes back to the caller as it came.
 */
#include "tasks/toml_words.h"

#include <array>

#include "base/translation.h"

namespace varnock {
namespace {

// A fault the TOML reader describes, found by a part of its description,
// and the words for it. A row that is a special case of a later one comes
// first.
struct FaultWords {
  // Matched as a plain substring, with case and punctuation counting, so it must follow the
  // reader's wording exactly.
  std::string_view described;
  // Must be a string literal or otherwise end in a null: the lookup passes on only data(), which
  // drops the length.
  std::string_view words;
};

// Order decides the answer: "table header: cannot redefine existing table" also contains "cannot
// redefine existing", so with those two rows swapped the advice about double brackets would never
// be shown. Keep the size equal to the number of rows, since a spare row would hold empty views:
// an empty fragment is found in every description, and its words have a null data().
constexpr std::array<FaultWords, 17> kFaults = {{
    // A line break in a text is the reader's view of a closing quote left
    // out.
    {"string: unescaped control characters",
     VARNOCK_TEXT(
         "Tasks",
         "this text has no closing quote: end it with \" on the same line, or "
         "write a text of several lines between \"\"\" and \"\"\"")},
    {"literal string: control characters",
     VARNOCK_TEXT(
         "Tasks",
         "this text has no closing quote: end it with ' on the same line")},
    {"string: encountered end-of-file",
     VARNOCK_TEXT("Tasks", "this text has no closing quote: end it with \"")},
    {"unknown escape sequence",
     VARNOCK_TEXT("Tasks",
                  "a \\ in a text starts a sign such as \\n or \\\": write "
                  "\\\\ for a \\, "
                  "or put the text between ' and '")},
    {"could not determine value type",
     VARNOCK_TEXT(
         "Tasks",
         "this value is no number, text, list or table: put a text between "
         "quotes (zone = \"box\"), and write true or false in small letters")},
    {"boolean: expected",
     VARNOCK_TEXT("Tasks", "write true or false, in small letters")},
    {"leading zeroes are prohibited",
     VARNOCK_TEXT("Tasks",
                  "a number starts with no 0: write 9, not 09, and a time as "
                  "\"09:30\"")},
    {"floating-point: expected decimal digit",
     VARNOCK_TEXT(
         "Tasks",
         "a number with a point needs a digit after it: write 1.0 or 1")},
    {"table header: cannot redefine existing table",
     VARNOCK_TEXT("Tasks",
                  "this table comes twice: write [[task]], [[task.zone]] or "
                  "[[task.goal]] with two brackets for each one of a list")},
    {"cannot redefine existing",
     VARNOCK_TEXT("Tasks",
                  "this key is given twice: give each key once in a table")},
    {"table header: expected ']'",
     VARNOCK_TEXT(
         "Tasks",
         "a table's name ends with ] as it began: [task.rules], or [[task]] "
         "with two brackets")},
    {"array: encountered end-of-file",
     VARNOCK_TEXT("Tasks", "this list has no closing ]: end it with ]")},
    {"dangling comma",
     VARNOCK_TEXT("Tasks",
                  "a comma stands before the closing }: leave it out")},
    {"inline table: expected key or closing '}'",
     VARNOCK_TEXT(
         "Tasks",
         "a table between { and } ends on the line it starts on: close it with "
         "} there, or write it as a [table] of its own")},
    {"expected '='",
     VARNOCK_TEXT("Tasks",
                  "write each setting as key = value: the = is missing")},
    {"expected a comment or whitespace",
     VARNOCK_TEXT(
         "Tasks",
         "one setting to a line: key = value, then a new line or a # comment")},
    {"root table: expected keys",
     VARNOCK_TEXT("Tasks",
                  "a line holds key = value, a [table] or a # comment")},
}};

}  // namespace

std::string TomlFaultWords(std::string_view description) {
  for (const FaultWords& fault : kFaults) {
    if (description.find(fault.described) != std::string_view::npos) {
      return Translate("Tasks", fault.words.data());
    }
  }
  // The reader's own wording bypasses Translate, as the table holds no counterpart for it.
  return std::string(description);
}

}  // namespace varnock
