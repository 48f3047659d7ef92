#pragma once

#include <string_view>

namespace varnock {

/// The message pane as the interpreter sees it.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void ClearMessages() = 0;
  virtual void AddMessage(std::string_view line) = 0;
};

/// A message pane nobody reads.
class NullMessageSink : public MessageSink {
 public:
  void ClearMessages() override {}
  void AddMessage(std::string_view) override {}
};

}  // namespace varnock
