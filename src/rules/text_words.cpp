/*
 * Cuts a line into views of its words, with no empty words for repeated blanks, and quotes a word.
 */
#include "rules/text_words.h"

#include <algorithm>

namespace skarnwell {

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while ((start = line.find_first_not_of(" \t", start)) != std::string_view::npos) {
    // For the last word the search gives npos, which the minimum turns into the line's end.
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    words.push_back(line.substr(start, end - start));
    start = end;
  }
  return words;
}

std::string Quote(std::string_view word) {
  return "'" + std::string(word) + "'";
}

}  // namespace skarnwell
