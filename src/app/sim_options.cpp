/*
 * Reads sim's arguments from left to right into SimOptions and stops at the first fault with a
 * message. Only the form of a value is checked: no file or folder is opened, and store settings
 * stay a list of pairs for the caller to apply. A successful parse leaves `error` as it was, so a
 * caller that tests the string must pass it in empty.
 */
#include "app/sim_options.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/persistent_store.h"
#include "platform/text_words.h"

namespace skarnwell {

namespace {

// Parsing into 64 bits first lets the range test see the real number: 2147483648 parses but is
// refused. Leading blanks, a plus sign or trailing text fail too, and `value` is written only on
// success.
bool ParseInt32(const std::string& text, int& value) {
  std::int64_t wide = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, wide);
  if (ec != std::errc() || ptr != end || text.empty()) return false;
  if (wide < std::numeric_limits<std::int32_t>::min() ||
      wide > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  value = static_cast<int>(wide);
  return true;
}

// The split is at the first '=', so "A=B=3" has the value "B=3", which is no number.
bool ParseSet(const std::string& text, SimOptions& options, std::string& error) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) {
    error = "--set " + platform::Escaped(text) + ": expected KEY=VALUE";
    return false;
  }
  const std::string key = text.substr(0, equals);
  const std::string value = text.substr(equals + 1);
  if (!platform::PersistentStore::IsValidKey(key)) {
    error =
        "--set " + platform::Escaped(text) + ": " + platform::Quote(key) + " is not a valid key";
    return false;
  }
  int number = 0;
  if (!ParseInt32(value, number)) {
    error = "--set " + platform::Escaped(text) + ": " + platform::Quote(value) +
            " is not a 32-bit integer";
    return false;
  }
  options.storeSets.emplace_back(key, number);
  return true;
}

}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args,
                                          std::string& error) {
  SimOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue =
        arg == "--save" || arg == "--set" || arg == "--commands" || arg == "--levels";
    // This test comes before the branches so that every `args[++i]` below stays in range.
    if (takesValue && i + 1 >= args.size()) {
      error = arg + ": missing value";
      return std::nullopt;
    }
    if (arg == "--save") {
      options.saveFile = args[++i];
    } else if (arg == "--commands") {
      options.commandsFile = args[++i];
    } else if (arg == "--levels") {
      options.levelsFolder = args[++i];
    } else if (arg == "--set") {
      if (!ParseSet(args[++i], options, error)) return std::nullopt;
    } else if (arg.starts_with("--")) {
      error = "unknown option " + platform::Quote(arg);
      return std::nullopt;
    } else if (options.levelFile.empty()) {
      options.levelFile = arg;
    } else {
      error = "unexpected argument " + platform::Quote(arg) + " (one level file only)";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace skarnwell
