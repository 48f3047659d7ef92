#include "simulation/tick_events.h"

#include <string>

namespace varnock {

std::string TraceText(const ExecutedStatement& statement) {
  return std::to_string(statement.line) + " " + statement.text;
}

std::span<const TickLogLine> TickLogReader::Take() {
  const std::span<const TickLogLine> log = events_.log;
  // Lines of a record cleared before they were taken are gone.
  const uint64_t from =
      next_ > events_.log_start ? next_ - events_.log_start : 0;
  next_ = events_.log_start + log.size();
  return log.subspan(static_cast<std::size_t>(from));
}

}  // namespace varnock
