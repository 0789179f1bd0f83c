/*
 * Runs ParseDecimal over a table of accepted and rejected words, where a word counts only if all
 * of it is one number that fits a float.
 */
#include "platform/decimal_text.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DecimalTextTest, ReadsWholeWordsOnly) {
  struct Case {
    std::string_view word;
    std::optional<float> value;
  };
  for (const Case& c : {
           Case{"2", 2.0f}, Case{"-1.5", -1.5f}, Case{".25", 0.25f}, Case{"3.", 3.0f},
           Case{"1e-3", 0.001f}, Case{"2E+2", 200.0f}, Case{"", std::nullopt},
           Case{"-", std::nullopt}, Case{".", std::nullopt}, Case{"+1", std::nullopt},
           Case{" 1", std::nullopt}, Case{"1 ", std::nullopt}, Case{"1.5x", std::nullopt},
           Case{"1e", std::nullopt}, Case{"0x10", std::nullopt}, Case{"1,5", std::nullopt},
           Case{"1e99", std::nullopt},  // beyond float
       }) {
    // Comparing optionals catches both a wrong value and a bad word that was accepted.
    EXPECT_EQ(ParseDecimal(c.word), c.value) << "'" << c.word << "'";
  }
}

}  // namespace
}  // namespace platform
