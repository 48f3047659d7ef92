#include "interpreter/keywords.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace varnock {
namespace {

// The user guide in the README names every word of the language.
TEST(KeywordsTest, UserGuideDocumentsEveryKeyword) {
  std::ifstream readme(VARNOCK_README);
  ASSERT_TRUE(readme) << VARNOCK_README;
  std::stringstream text;
  text << readme.rdbuf();
  const std::string guide = text.str();
  const auto is_word_char = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  };
  for (const std::string_view keyword : kKeywords) {
    bool found = false;
    for (std::size_t at = guide.find(keyword); at != std::string::npos;
         at = guide.find(keyword, at + 1)) {
      const std::size_t end = at + keyword.size();
      if ((at == 0 || !is_word_char(guide[at - 1])) &&
          (end >= guide.size() || !is_word_char(guide[end]))) {
        found = true;
        break;
      }
    }
    EXPECT_TRUE(found) << keyword;
  }
}

}  // namespace
}  // namespace varnock
