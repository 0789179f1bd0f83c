/*
 * Turns the text of art files into sprites and keeps the accepted ones by path. A reader made for
 * a single file walks it line by line, and a countdown of missing rows decides whether a line is a
 * command or pixels. Characters become packed colours as their row is read, so a palette line must
 * come before the rows that use it. The first fault ends the file with one message, and the
 * sprites are handed over only after the whole text has passed. The library lends each reader its
 * record of earlier paths and extends that record only on success.
 */
#include "platform/pixel_art.h"

#include <charconv>
#include <optional>
#include <utility>

#include "platform/data_files.h"
#include "platform/decimal_text.h"
#include "platform/text_words.h"

namespace platform {

namespace {

// Larger pictures belong in several sprites; this also keeps a typo from allocating gigabytes.
constexpr int kMaxSide = 1024;
// Each reader's palette starts with this key mapped to 0, so see-through pixels need no palette
// line.
constexpr char kTransparent = '.';

using Origins = std::map<std::string, std::string, std::less<>>;
using Words = std::vector<std::string_view>;

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be a number: "12x" stops at the x and is refused, as is a value too large
  // for int. A minus sign does parse, so the caller has to check the range.
  if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  return ParseDecimal(text);
}

// "RRGGBB" (opaque) or "RRGGBBAA".
std::optional<std::uint32_t> ParseColour(std::string_view text) {
  // from_chars would accept shorter words too, so the length is checked first. Six digits move up
  // one byte and get full alpha: "FF8000" becomes 0xFF8000FF.
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return text.size() == 6 ? (value << 8) | 0xFFu : value;
}

// Walks one file line by line; a sprite block swallows exactly its rows.
class ArtFileReader {
 public:
  ArtFileReader(std::string_view fileName, const Origins& drawnBefore)
      : fileName_(fileName), drawnBefore_(drawnBefore) {}

  bool Read(std::string_view text, std::vector<Sprite>& sprites, std::string& error);

 private:
  bool Line(std::string_view line);
  bool Palette(const Words& words);
  bool SpriteHeader(const Words& words);
  bool CheckPath(std::string_view path);
  bool Pivot(const Words& words, Sprite& sprite);
  bool Row(std::string_view row);
  bool Fail(const std::string& message);

  std::string fileName_;
  // Held by reference, so the map must outlive the reader.
  const Origins& drawnBefore_;
  std::map<char, std::uint32_t> palette_{{kTransparent, 0u}};
  std::map<std::string, int, std::less<>> drawnHere_;  // path -> line
  std::vector<Sprite> sprites_;
  std::vector<std::uint32_t> pixels_;
  // Above zero only inside a sprite block, where Line hands the text to Row.
  int rowsLeft_ = 0;
  int headerLine_ = 0;
  int line_ = 0;
  std::string error_;
};

bool ArtFileReader::Read(std::string_view text, std::vector<Sprite>& sprites, std::string& error) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // some editors add a BOM
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline; end is then the size of the text, and the limit keeps
    // remove_prefix within it.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    ++line_;
    if (!Line(line)) {
      error = error_;
      return false;
    }
  }
  if (rowsLeft_ > 0) {
    // The message should point at the header of the unfinished sprite, not at the last line of the
    // file.
    line_ = headerLine_;
    Fail("sprite " + Quote(sprites_.back().path) + " is missing " + std::to_string(rowsLeft_) +
         " of its " + std::to_string(sprites_.back().height) + " rows");
    error = error_;
    return false;
  }
  for (Sprite& sprite : sprites_) sprites.push_back(std::move(sprite));
  return true;
}

bool ArtFileReader::Line(std::string_view line) {
  // This comes before comments and blank lines are skipped, so inside a block they count as rows
  // and fail: a blank one has width 0, and '#' can never be in the palette.
  if (rowsLeft_ > 0) return Row(line);
  const Words words = SplitWords(line);
  if (words.empty() || words.front().starts_with('#')) return true;
  if (words.front() == "palette") return Palette(words);
  if (words.front() == "sprite") return SpriteHeader(words);
  return Fail("unknown word " + Quote(words.front()));
}

bool ArtFileReader::Palette(const Words& words) {
  if (words.size() != 3) return Fail("'palette' takes a character and a colour (RRGGBB[AA])");
  const std::string_view key = words[1];
  if (key.size() != 1) return Fail("palette key " + Quote(key) + " must be one character");
  // The key is in the palette from the start, so without this test it would be reported as already
  // defined.
  if (key[0] == kTransparent) return Fail("'.' is always transparent");
  if (key[0] == '#') return Fail("'#' starts a comment and cannot be a colour");
  if (palette_.contains(key[0])) return Fail("colour " + Quote(key) + " is already defined");
  const auto colour = ParseColour(words[2]);
  if (!colour) return Fail("bad colour " + Quote(words[2]) + " (RRGGBB or RRGGBBAA)");
  palette_[key[0]] = *colour;
  return true;
}

bool ArtFileReader::SpriteHeader(const Words& words) {
  if (words.size() != 4 && words.size() != 7) {
    return Fail("'sprite' takes a path, a width, a height and optionally 'pivot X Y'");
  }
  if (!CheckPath(words[1])) return false;
  Sprite sprite;
  sprite.path = std::string(words[1]);
  const auto width = ParseInt(words[2]);
  const auto height = ParseInt(words[3]);
  if (!width || !height || *width < 1 || *height < 1 || *width > kMaxSide || *height > kMaxSide) {
    return Fail("bad size " + std::string(words[2]) + " x " + std::string(words[3]) + " (1.." +
                std::to_string(kMaxSide) + " each)");
  }
  sprite.width = *width;
  sprite.height = *height;
  if (words.size() == 7 && !Pivot(words, sprite)) return false;
  // Recorded as soon as the header is accepted, so a second header for the same path can name this
  // line.
  drawnHere_[sprite.path] = line_;
  sprites_.push_back(std::move(sprite));
  pixels_.clear();
  rowsLeft_ = *height;
  headerLine_ = line_;
  return true;
}

bool ArtFileReader::CheckPath(std::string_view path) {
  if (path == "None") return Fail("'None' means no picture and cannot be drawn");
  if (const auto it = drawnHere_.find(path); it != drawnHere_.end()) {
    return Fail("sprite " + Quote(path) + " is already drawn at line " +
                std::to_string(it->second));
  }
  // These paths come from files loaded earlier, so loading a file a second time fails at its first
  // sprite.
  if (const auto it = drawnBefore_.find(path); it != drawnBefore_.end()) {
    return Fail("sprite " + Quote(path) + " is already drawn in " + it->second);
  }
  return true;
}

bool ArtFileReader::Pivot(const Words& words, Sprite& sprite) {
  if (words[4] != "pivot") return Fail("unknown sprite option " + Quote(words[4]));
  const auto x = ParseFloat(words[5]);
  const auto y = ParseFloat(words[6]);
  if (!x || !y || *x < 0 || *x > 1 || *y < 0 || *y > 1) {
    return Fail("bad pivot " + std::string(words[5]) + " " + std::string(words[6]) +
                " (0..1 from the left and bottom)");
  }
  sprite.pivotX = *x;
  sprite.pivotY = *y;
  return true;
}

bool ArtFileReader::Row(std::string_view row) {
  Sprite& sprite = sprites_.back();
  // The width is counted in bytes, so a character outside ASCII takes up more than one column.
  if (static_cast<int>(row.size()) != sprite.width) {
    return Fail("row is " + std::to_string(row.size()) + " characters wide, sprite " +
                Quote(sprite.path) + " is " + std::to_string(sprite.width));
  }
  for (std::size_t column = 0; column < row.size(); ++column) {
    const auto it = palette_.find(row[column]);
    if (it == palette_.end()) {
      return Fail("unknown colour character " + Quote(row.substr(column, 1)) + " in column " +
                  std::to_string(column + 1));
    }
    // Pixels are stored in reading order, first row first: in a sprite 3 wide, the second row
    // starts at index 3.
    pixels_.push_back(it->second);
  }
  if (--rowsLeft_ == 0) {
    // The finished buffer moves into a shared read-only vector, so copying the pointer does not
    // copy the pixels.
    sprite.rgba = std::make_shared<const std::vector<std::uint32_t>>(std::move(pixels_));
    pixels_ = {};
  }
  return true;
}

// Returns false so that a check can report and leave in one statement. The line number is the
// current value of line_, which Read changes before reporting missing rows.
bool ArtFileReader::Fail(const std::string& message) {
  error_ = fileName_ + ":" + std::to_string(line_) + ": " + message;
  return false;
}

}  // namespace

bool ArtLibrary::Parse(std::string_view fileName, std::string_view text,
                       std::vector<Sprite>& sprites, std::string& error) {
  const Origins none;
  return ArtFileReader(fileName, none).Read(text, sprites, error);
}

bool ArtLibrary::LoadFile(const FilePath& file, std::vector<std::string>& errors) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes)) {
    errors.push_back(file.String() + ": cannot read it");
    return false;
  }
  std::vector<Sprite> sprites;
  std::string error;
  if (!ArtFileReader(file.String(), origins_).Read(bytes, sprites, error)) {
    errors.push_back(std::move(error));
    return false;
  }
  for (Sprite& sprite : sprites) {
    origins_[sprite.path] = file.String();
    // The key is a separate copy because the stored sprite keeps its own path.
    std::string path = sprite.path;
    sprites_[std::move(path)] = std::move(sprite);
  }
  return true;
}

bool ArtLibrary::LoadDirectory(const FilePath& dir, Resources& resources,
                               std::vector<std::string>& errors) {
  std::string error;
  const auto files = ListDataFiles(dir, ".art", error);
  if (!files) {
    errors.push_back(error);
    return false;
  }
  bool ok = true;
  // LoadFile stands before the && so that it still runs after an earlier file has failed.
  for (const auto& file : *files) ok = LoadFile(file, errors) && ok;
  // Registers everything the library holds, including sprites from earlier loads, even when some
  // file failed.
  for (const auto& [path, sprite] : sprites_) resources.RegisterSprite(sprite);
  return ok;
}

// The pointer refers to the map's own entry, which stays in place when other sprites are added.
const Sprite* ArtLibrary::Find(std::string_view path) const {
  const auto it = sprites_.find(path);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace platform
