#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/debug_log.h"
#include "platform/file_path.h"

namespace platform {

struct LocaleInfo {
  std::string code;         // "en"
  std::string displayName;  // in its own language, as the language menu shows it
};

// Translated texts, looked up by table and key in the selected locale. Tables are read from
// `<Table>.<locale>.txt` files; the format is described in docs/strings.md.
class Localization {
 public:
  explicit Localization(DebugLog& log);

  // In menu order; a locale's index here is what gets saved.
  static const std::vector<LocaleInfo>& Locales();
  // Index in Locales(), or -1.
  static int LocaleIndex(std::string_view code);

  // An index outside Locales() is refused with a log line and changes nothing.
  bool SelectLocale(int index);
  int SelectedLocale() const { return selected_; }
  const std::string& SelectedLocaleCode() const { return Locales()[selected_].code; }

  // Adds or replaces one text; false (and a log line) for an unknown locale code.
  bool AddEntry(std::string_view table, std::string_view locale, std::string_view key,
                std::string_view text);

  // Loads one `<Table>.<locale>.txt` file, merged over what that table already has. A faulty file
  // adds nothing; `error` then reads "file:line: message" (or "file: message").
  bool LoadTable(const FilePath& file, std::string& error);
  // Loads every *.txt in `dir` (in name order); a faulty file does not stop the others. Returns
  // false if any error was appended.
  bool LoadDirectory(const FilePath& dir, std::vector<std::string>& errors);

  // The text in the selected locale. A missing one shows the key itself, so the screen still
  // says something, and is logged once per table, key and locale.
  std::string Text(std::string_view table, std::string_view key) const;
  bool HasText(std::string_view table, std::string_view key) const;

  // True once a table was loaded, or when set by hand (e.g. tests without data files).
  bool IsInitialized() const { return initialized_; }
  void MarkInitialized() { initialized_ = true; }

  // Grows whenever Text() may answer differently (locale change, new texts), so a label only
  // refreshes when this moved since it last looked.
  unsigned Revision() const { return revision_; }

 private:
  // table -> locale index -> key -> text
  using Table = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, std::vector<Table>, std::less<>> tables_;

  DebugLog& log_;
  int selected_ = 0;
  bool initialized_ = false;
  unsigned revision_ = 0;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
