#include "app/check_command.h"

#include "app/command_line.h"
#include "app/sim_level_loader.h"
#include "platform/text_words.h"
#include "rules/level_file.h"

namespace skarnwell {

namespace {

constexpr const char* kUsage = "usage: skarnwell check LEVEL_FILE...\n";

// Prints the file's errors; true when it had none.
bool CheckFile(const std::string& file, std::ostream& out, std::ostream& err) {
  const LevelFileResult result = LoadLevelFile(file);
  const std::vector<LevelError> errors = PlayableFaults(result);
  err << DescribeLevelErrors(errors, file);
  if (errors.empty()) out << platform::Escaped(file) << ": ok\n";
  return errors.empty();
}

}  // namespace

int RunCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  if (files.empty()) {
    err << "skarnwell check: no level file given\n" << kUsage;
    return kExitUsage;
  }
  for (const std::string& file : files) {
    // "-" would read standard input in other tools; here a leading dash is a mistyped option.
    if (file.starts_with("-")) {
      err << "skarnwell check: unknown option " << platform::Quote(file) << "\n" << kUsage;
      return kExitUsage;
    }
  }
  bool allValid = true;
  for (const std::string& file : files) allValid = CheckFile(file, out, err) && allValid;
  return allValid ? kExitOk : kExitInvalid;
}

}  // namespace skarnwell
