#pragma once

#include <string_view>

#include "interpreter/message_sink.h"

namespace varnock {

/// A message pane that forgets what it is told.
class NoMessages : public MessageSink {
 public:
  void ClearMessages() override {}
  void AddMessage(std::string_view) override {}
};

}  // namespace varnock
