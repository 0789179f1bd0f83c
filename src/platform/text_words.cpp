/*
 * Splits lines into words and makes arbitrary bytes printable for messages. Escaped goes through
 * the text once, copying printable ASCII and the multi-byte sequences MultiByteLength accepts, and
 * sends other bytes to AppendHex. Quote adds the quotation marks.
 */
#include "platform/text_words.h"

#include <algorithm>

namespace platform {

namespace {

// Length of the well-formed UTF-8 sequence starting at `text[0]` (2 to 4), or 0.
std::size_t MultiByteLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // Tested before the loop, which would otherwise read past a sequence cut off by the end of the
  // text.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

void AppendHex(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while ((start = line.find_first_not_of(" \t", start)) != std::string_view::npos) {
    // npos after the last word becomes the line's length.
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    words.push_back(line.substr(start, end - start));
    start = end;
  }
  return words;
}

std::string Escaped(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // Counts input bytes, not output, where one escaped byte takes four.
    if (i >= limit) {
      out += "...";
      break;
    }
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += static_cast<char>(byte);
      ++i;
    } else if (const std::size_t length = byte >= 0x80 ? MultiByteLength(text.substr(i)) : 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      // Only this byte is consumed, so 0xC3 followed by 'A' gives \xC3A and the 'A' survives.
      AppendHex(out, byte);
      ++i;
    }
  }
  return out;
}

std::string Quote(std::string_view word) {
  return "'" + Escaped(word) + "'";
}

}  // namespace platform
