/*
 * Walks a JSON value recursively and writes objects and arrays itself, because fractions at any
 * depth need a fixed form; the library writes the names and the remaining values.
 * {"a":1.5,"b":[2]} comes out as {"a":1.500000,"b":[2]}.
 */
#include "cli/json_line.h"

#include <cmath>
#include <cstdio>

namespace varnock::cli {
namespace {

// An indent of -1 keeps the text on one line, and the replace handler keeps bad UTF-8 from
// throwing an exception.
std::string Dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false,
                    nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string JsonLine(const nlohmann::ordered_json& value) {
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", number);
    return text;
  }
  if (value.is_object()) {
    std::string text = "{";
    for (const auto& [name, member] : value.items()) {
      // More than the opening brace means that a member was already written.
      if (text.size() > 1) text += ',';
      text += Dump(name) + ":" + JsonLine(member);
    }
    return text + "}";
  }
  if (value.is_array()) {
    std::string text = "[";
    for (const nlohmann::ordered_json& element : value) {
      if (text.size() > 1) text += ',';
      text += JsonLine(element);
    }
    return text + "]";
  }
  return Dump(value);
}

}  // namespace varnock::cli
