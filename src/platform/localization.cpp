/*
 * Reads translation files into one map per table and locale, and answers lookups from the selected
 * locale's map. LoadDirectory() hands each file to LoadTable(), which checks the whole file into a
 * local map before merging it into the shared tables. SelectLocale() only changes which map Text()
 * and HasText() consult. Changes to the selection or the texts advance the revision that labels
 * compare against.
 */
#include "platform/localization.h"

#include "platform/data_files.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t";

// The result is a view into the caller's text, so it lives only as long as that text does. Text
// made only of blanks gives an empty view.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Returns the 0-based offset of the first byte that breaks UTF-8, or npos. Overlong forms,
// surrogates and code points past U+10FFFF count as broken.
std::size_t FirstInvalidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    unsigned min = 0;
    unsigned code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The lead byte gives the number of continuation bytes, and `min` is the smallest code point
    // that needs that length. C0 80 decodes to 0, below 0x80, and is therefore refused as
    // overlong.
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      min = 0x80;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      min = 0x800;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      min = 0x10000;
      code = c & 0x07;
    } else {
      return i;
    }
    // i + extra is the last byte the sequence needs. A sequence cut off by the end is reported at
    // its lead byte.
    if (i + extra >= text.size()) return i;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return i;
      code = (code << 6) | (next & 0x3F);
    }
    // ED A0 80, for example, decodes to 0xD800, the first surrogate.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
    i += extra + 1;
  }
  return std::string_view::npos;
}

bool IsValidKey(std::string_view key) {
  // Bytes of 0x80 and above fail whether char is signed (negative, so below 0x20) or unsigned (not
  // below 0x7F).
  return !key.empty() &&
         std::all_of(key.begin(), key.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

// Resolves the escapes of a text; `error` names the first bad one.
bool Unescape(std::string_view text, std::string& out, std::string& error) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Must come before the ++i below, which would otherwise step past the end.
    if (i + 1 == text.size()) {
      error = "'\\' at the end of the line";
      return false;
    }
    switch (text[++i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        error = "unknown escape '\\" + std::string(1, text[i]) + "'";
        return false;
    }
  }
  return true;
}

std::string ReportKey(std::string_view table, std::string_view key, std::string_view locale) {
  // The separator byte keeps different triples apart: table "ab" with key "c" and table "a" with
  // key "bc" would join to the same text without it.
  std::string id(table);
  id += '\x1f';
  id += key;
  id += '\x1f';
  id += locale;
  return id;
}

}  // namespace

Localization::Localization(DebugLog& log) : log_(log) {}

const std::vector<LocaleInfo>& Localization::Locales() {
  // The position here is the locale index used by selected_ and by the vectors in tables_, so
  // reordering the list changes what a saved index means.
  static const std::vector<LocaleInfo> kLocales = {{"en", "English"}, {"es", "Español"}};
  return kLocales;
}

int Localization::LocaleIndex(std::string_view code) {
  const auto& locales = Locales();
  for (std::size_t i = 0; i < locales.size(); ++i) {
    if (locales[i].code == code) return static_cast<int>(i);
  }
  return -1;
}

bool Localization::SelectLocale(int index) {
  if (index < 0 || index >= static_cast<int>(Locales().size())) {
    log_.Warning("Localization: no locale number " + std::to_string(index) + "; keeping " +
                 SelectedLocaleCode());
    return false;
  }
  // Choosing the current locale again succeeds without moving the revision, so labels are not
  // refreshed for nothing.
  if (index != selected_) {
    selected_ = index;
    ++revision_;
  }
  return true;
}

bool Localization::AddEntry(std::string_view table, std::string_view locale, std::string_view key,
                            std::string_view text) {
  const int index = LocaleIndex(locale);
  if (index < 0) {
    log_.Warning("Localization: unknown locale '" + std::string(locale) + "' for key '" +
                 std::string(key) + "' in table '" + std::string(table) + "'");
    return false;
  }
  auto it = tables_.find(table);
  if (it == tables_.end()) {
    // A new table gets an empty map for every locale at once, so indexing it with any valid locale
    // index stays in range.
    it = tables_.emplace(std::string(table), std::vector<Table>(Locales().size())).first;
  }
  // Unlike LoadTable(), this neither checks the key's characters nor marks the object as
  // initialized.
  it->second[index].insert_or_assign(std::string(key), std::string(text));
  ++revision_;
  return true;
}

bool Localization::LoadTable(const FilePath& file, std::string& error) {
  const std::string name = file.String();
  // "<Table>.<locale>.txt"
  const FilePath stem(file.Stem());
  // Stem() has already removed ".txt", so the last remaining dot separates table from locale:
  // "Menu.es.txt" gives "Menu.es", then locale "es" and table "Menu". Earlier dots stay in the
  // table name.
  const std::string localeCode =
      stem.Extension().empty() ? std::string() : stem.Extension().substr(1);
  const std::string table = stem.Stem();
  if (file.Extension() != ".txt" || localeCode.empty() || table.empty()) {
    error = name + ": the name must be <Table>.<locale>.txt";
    return false;
  }
  const int locale = LocaleIndex(localeCode);
  if (locale < 0) {
    error = name + ": unknown locale '" + localeCode + "'";
    return false;
  }

  std::string bytes;
  if (!ReadWholeFile(file, bytes)) {
    error = name + ": cannot read it";
    return false;
  }
  std::string_view rest = bytes;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);  // some editors add a BOM

  // Entries collect here first, so a fault halfway through the file leaves tables_ as it was.
  Table entries;
  std::map<std::string, int, std::less<>> firstLine;
  int lineNumber = 0;
  while (!rest.empty()) {
    ++lineNumber;
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // The last line needs no newline: with none found, the rest of the file is the line and
    // nothing remains.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    const std::string where = name + ":" + std::to_string(lineNumber) + ": ";
    // Runs before comments are skipped, so comments must be valid UTF-8 too. The reported column
    // counts bytes from 1, not characters.
    if (const std::size_t bad = FirstInvalidUtf8(line); bad != std::string_view::npos) {
      error = where + "not valid UTF-8 at column " + std::to_string(bad + 1);
      return false;
    }
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;

    // The first '=' splits the line and later ones belong to the text: "a=b=c" is key "a" with
    // text "b=c".
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
      error = where + "missing '='";
      return false;
    }
    const std::string_view key = Trim(trimmed.substr(0, equals));
    if (key.empty()) {
      error = where + "empty key";
      return false;
    }
    if (!IsValidKey(key)) {
      error = where + "bad key '" + std::string(key) + "' (no spaces, ASCII only)";
      return false;
    }
    if (const auto seen = firstLine.find(key); seen != firstLine.end()) {
      error = where + "duplicate key '" + std::string(key) + "' (first on line " +
              std::to_string(seen->second) + ")";
      return false;
    }
    std::string text;
    std::string escapeError;
    // Trimming comes before unescaping, so a "\n" or "\t" written at either end of the text
    // survives. An empty text is accepted.
    if (!Unescape(Trim(trimmed.substr(equals + 1)), text, escapeError)) {
      error = where + escapeError;
      return false;
    }
    firstLine.emplace(std::string(key), lineNumber);
    entries.emplace(std::string(key), std::move(text));
  }

  auto it = tables_.find(table);
  if (it == tables_.end()) {
    it = tables_.emplace(table, std::vector<Table>(Locales().size())).first;
  }
  // A key repeated within one file is an error, but a key already in the table from before is
  // simply replaced.
  for (auto& [key, text] : entries) it->second[locale].insert_or_assign(key, std::move(text));
  initialized_ = true;
  ++revision_;
  return true;
}

bool Localization::LoadDirectory(const FilePath& dir, std::vector<std::string>& errors) {
  std::string folderError;
  const auto files = ListDataFiles(dir, ".txt", folderError);
  if (!files) {
    errors.push_back(folderError);
    return false;
  }
  bool ok = true;
  for (const auto& file : *files) {
    std::string error;
    if (!LoadTable(file, error)) {
      errors.push_back(std::move(error));
      ok = false;
    }
  }
  return ok;
}

bool Localization::HasText(std::string_view table, std::string_view key) const {
  const auto it = tables_.find(table);
  return it != tables_.end() && it->second[selected_].contains(key);
}

std::string Localization::Text(std::string_view table, std::string_view key) const {
  if (const auto it = tables_.find(table); it != tables_.end()) {
    // Only the selected locale is searched; a text that exists in another locale still counts as
    // missing.
    const Table& texts = it->second[selected_];
    if (const auto text = texts.find(key); text != texts.end()) return text->second;
  }
  const std::string& locale = SelectedLocaleCode();
  // insert() reports true only the first time, which limits the log to one warning. The set is
  // mutable because this lookup is const.
  if (reported_.insert(ReportKey(table, key, locale)).second) {
    log_.Warning("Localization: missing key '" + std::string(key) + "' in table '" +
                 std::string(table) + "' (" + locale + ")");
  }
  return std::string(key);
}

}  // namespace platform
