#pragma once

#include <string>
#include <string_view>

namespace varnock::cli {

/// Builds one JSON object on a single line, field by field.
class JsonObject {
 public:
  JsonObject& Field(std::string_view name, long long value);
  JsonObject& Field(std::string_view name, int value) {
    return Field(name, static_cast<long long>(value));
  }
  JsonObject& Field(std::string_view name, const char* text) {
    return Field(name, std::string_view(text));
  }
  JsonObject& Field(std::string_view name, double value);
  JsonObject& Field(std::string_view name, bool value);
  JsonObject& Field(std::string_view name, std::string_view text);
  /// Adds a field whose value is already JSON text.
  JsonObject& Raw(std::string_view name, std::string_view json);
  std::string Text() const { return "{" + body_ + "}"; }

 private:
  void Name(std::string_view name);
  std::string body_;
};

/// JSON string literal of text.
std::string JsonString(std::string_view text);

}  // namespace varnock::cli
