/*
 * Appends each field to body_ as finished JSON text: Name writes the comma, if one is due, and the
 * quoted name, and its caller adds the value. The braces are added when the text is asked for, so
 * fields can still follow. Names are not compared: one given twice is written twice.
 */
#include "cli/json_writer.h"

#include <cmath>
#include <cstdio>

namespace varnock::cli {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void JsonObject::Name(std::string_view name) {
  if (!body_.empty()) body_ += ",";
  body_ += JsonString(name) + ":";
}

JsonObject& JsonObject::Field(std::string_view name, long long value) {
  Name(name);
  body_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::Field(std::string_view name, double value) {
  Name(name);
  if (!std::isfinite(value)) {
    body_ += "null";
  } else {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", value);
    body_ += buf;
  }
  return *this;
}

// String literals go to the const char* overload; without it they would land here, since a pointer
// converts to bool in preference to string_view.
JsonObject& JsonObject::Field(std::string_view name, bool value) {
  Name(name);
  body_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::Field(std::string_view name, std::string_view text) {
  Name(name);
  body_ += JsonString(text);
  return *this;
}

// The text goes in unescaped and unchecked, so json must be one complete JSON value.
JsonObject& JsonObject::Raw(std::string_view name, std::string_view json) {
  Name(name);
  body_ += json;
  return *this;
}

}  // namespace varnock::cli
