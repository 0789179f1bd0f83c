#include "platform/decimal_text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

namespace {

std::size_t SkipDigits(std::string_view word, std::size_t at) {
  while (at < word.size() && std::isdigit(static_cast<unsigned char>(word[at]))) ++at;
  return at;
}

// True when `word` is exactly: an optional '-', digits with at most one '.' and at least one
// digit, then an optional exponent with at least one digit.
[[maybe_unused]] bool IsPlainDecimal(std::string_view word) {
  std::size_t at = word.starts_with('-') ? 1 : 0;
  const std::size_t whole = SkipDigits(word, at);
  std::size_t end = whole;
  bool digits = whole > at;
  if (end < word.size() && word[end] == '.') {
    const std::size_t fraction = SkipDigits(word, end + 1);
    digits = digits || fraction > end + 1;
    end = fraction;
  }
  if (!digits) return false;
  if (end < word.size() && (word[end] == 'e' || word[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < word.size() && (word[exponent] == '+' || word[exponent] == '-')) ++exponent;
    end = SkipDigits(word, exponent);
    if (end == exponent) return false;
  }
  return end == word.size();
}

}  // namespace

std::optional<float> ParseDecimal(std::string_view word) {
  float value = 0;
#if defined(_LIBCPP_VERSION)
  // strtof on the checked word: the browser's C library always reads in the "C" locale.
  if (!IsPlainDecimal(word)) return std::nullopt;
  const std::string text(word);
  errno = 0;
  value = std::strtof(text.c_str(), nullptr);
  if (errno == ERANGE) return std::nullopt;
#else
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (word.empty() || ec != std::errc() || ptr != end) return std::nullopt;
#endif
  return value;
}

}  // namespace platform
