// The checker against the executor: each line of the input is a statement,
// and the checker's errors must follow whether the executor runs it as the
// keyword it starts with and uses all of its text (RunsAsWritten), while the
// executor reads nothing that ReadStatement does not; every line it offers
// to write must work in its place, and every claim of what a line does must
// be what a recorded run of it shows. The whole input as a
// program must give findings that lie on its lines, in whole characters,
// with messages of valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "check/diagnostic_text.h"
#include "check/diagnostics.h"
#include "interpreter/program_text.h"
#include "statement_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnock;
  const std::string_view text(reinterpret_cast<const char*>(data),
                              std::min<size_t>(size, 4096));
  const std::vector<std::string> lines = SplitProgramText(text);
  for (std::size_t i = 0; i < lines.size() && i < 16; ++i) {
    std::string disagreement = Disagreement(lines[i]);
    if (disagreement.empty()) {
      disagreement = OfferDisagreement(
          {R"(0 REM "VIDIZAV")", "1 REM " + QuoteStatement(lines[i])});
    }
    if (!disagreement.empty()) {
      std::fprintf(stderr, "statement \"%s\": %s\n", lines[i].c_str(),
                   disagreement.c_str());
      std::abort();
    }
  }
  // Every line offered to write works in its place, and every claim of what
  // a line does is what a run of it shows, in the input as a program.
  if (lines.size() <= 32) {
    if (const std::string offer = OfferDisagreement(lines); !offer.empty()) {
      std::fprintf(stderr, "program: %s\n", offer.c_str());
      std::abort();
    }
  }
  for (const Finding& f : DiagnoseProgram(lines)) {
    if (f.line < 1 || f.line > static_cast<int>(lines.size())) std::abort();
    const std::string& line = lines[static_cast<std::size_t>(f.line - 1)];
    const LineCharacters characters(line);
    const auto in_characters = static_cast<int>(characters.size());
    if (f.column < 1 || f.length < 1 || f.byte_column < 1 ||
        f.byte_length < 1 || f.column + f.length - 1 > in_characters ||
        f.byte_column + f.byte_length - 1 > static_cast<int>(line.size()) ||
        f.message.empty() || ValidUtf8(f.message) != f.message) {
      std::fprintf(stderr, "finding %d:%d+%d (bytes %d+%d) on \"%s\": %s\n",
                   f.line, f.column, f.length, f.byte_column, f.byte_length,
                   line.c_str(), f.message.c_str());
      std::abort();
    }
  }
  return 0;
}
