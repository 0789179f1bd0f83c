/*
 * Turns animation text into sets line by line, with the first word of a line choosing what the
 * rest means. A set stays current until the next 'set' line, while a clip is built up in clip_ and
 * joins the current set only at its 'end' line. Track lines fill the open clip, and their key
 * times are checked on the way in, because playback relies on ordered keys. The helpers return
 * false after recording a message, and that false travels straight up to Parse.
 */
#include "platform/animation_file_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/decimal_text.h"
#include "platform/text_words.h"

namespace platform {

namespace {

// Keys may sit this far past the clip end: evenly spaced frames add up float steps.
constexpr float kLengthSlack = 1e-4f;

// Shortest text that reads back as the same float: "0.5", not "0.500000".
std::string Number(float value) {
  // The shortest form of a float fits easily in 32 characters, so the result's error code is not
  // checked. to_chars writes no terminating zero, hence the explicit end pointer.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

AnimationFileParser::AnimationFileParser(std::string source, SetExists setExists)
    : source_(std::move(source)), setExists_(std::move(setExists)) {}

// Resets the line count and the open clip, so one parser can read several texts in turn. Sets
// finished before a fault stay in `sets`; a caller that wants all or nothing must drop them on
// false, as AnimationLibrary::LoadFile does.
bool AnimationFileParser::Parse(std::string_view text, std::vector<AnimationSet>& sets,
                                std::string& error) {
  sets_ = &sets;
  line_ = 0;
  clip_.reset();
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // some editors add a BOM
  while (!text.empty()) {
    ++line_;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline gives npos: the whole rest was taken as the line, and emptying
    // the text ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const Words words = SplitWords(line);
    // Only a '#' that begins the first word makes a comment; later in a line it is part of an
    // ordinary word.
    if (words.empty() || words.front().starts_with('#')) continue;
    if (!ParseLine(words)) {
      error = error_;
      return false;
    }
  }
  if (!FinishText()) {
    error = error_;
    return false;
  }
  return true;
}

// Any word other than these three goes to ParseTrack, which also reports the unknown ones.
bool AnimationFileParser::ParseLine(const Words& words) {
  const std::string_view word = words.front();
  if (word == "set") return ParseSet(words);
  if (word == "clip") return ParseClip(words);
  if (word == "end") return ParseEnd(words);
  return ParseTrack(words);
}

bool AnimationFileParser::ParseSet(const Words& words) {
  if (clip_) return Fail("'set' inside clip " + Quote(clip_->name) + " (missing 'end'?)");
  if (words.size() != 2) return Fail("'set' takes one name");
  const std::string_view name = words[1];
  const bool inThisText = std::any_of(sets_->begin(), sets_->end(),
                                      [&](const AnimationSet& set) { return set.Name() == name; });
  // setExists_ may be an empty function; then only the names already in `sets` count as taken.
  if (inThisText || (setExists_ && setExists_(name))) {
    return Fail("set " + Quote(name) + " already exists");
  }
  // Growing the vector may move earlier sets, so the current one is reached through sets_->back()
  // each time and no pointer to it is kept.
  sets_->emplace_back(std::string(name));
  return true;
}

// Accepts lines such as "clip walk 0.8 loop". A length of 0 is allowed and leaves room only for
// keys at the start.
bool AnimationFileParser::ParseClip(const Words& words) {
  if (clip_) return Fail("'clip' inside clip " + Quote(clip_->name) + " (missing 'end'?)");
  if (sets_->empty()) return Fail("'clip' outside a set");
  if (words.size() < 3) return Fail("'clip' takes a name and a length in seconds");
  AnimationClip clip;
  clip.name = std::string(words[1]);
  if (!ParseNumber(words[2], clip.length)) return false;
  if (clip.length < 0)
    return Fail("clip length must not be negative (" + Number(clip.length) + ")");
  if (words.size() > 3) {
    if (words[3] != "loop") return Fail("unknown clip option " + Quote(words[3]));
    if (words.size() > 4) return Fail("extra words after 'loop'");
    clip.loop = true;
  }
  // The clip opens only once its whole line has passed; its line number is kept for FinishText.
  clip_ = std::move(clip);
  clipLine_ = line_;
  return true;
}

bool AnimationFileParser::ParseEnd(const Words& words) {
  if (!clip_) return Fail("'end' without a clip");
  if (words.size() != 1) return Fail("extra words after 'end'");
  sets_->back().AddClip(std::move(*clip_));
  // Moving the clip out leaves the optional engaged, so without this reset the next 'clip' line
  // would be refused as nested.
  clip_.reset();
  return true;
}

bool AnimationFileParser::ParseTrack(const Words& words) {
  const std::string_view word = words.front();
  static constexpr std::string_view kTracks[] = {"frames", "sprites", "move", "scale",
                                                 "tint",   "fade",    "event"};
  // Checked before the open clip, so a misspelt word is reported as unknown wherever it stands. A
  // new track word needs both an entry here and a branch below, or it would end up in ParseFades.
  if (std::find(std::begin(kTracks), std::end(kTracks), word) == std::end(kTracks)) {
    return Fail("unknown word " + Quote(word));
  }
  if (!clip_) return Fail(Quote(word) + " outside a clip");
  if (word == "event") return ParseEvent(words);
  if (words.size() < 2) return Fail(Quote(word) + " needs at least one key");
  if (word == "frames") return ParseFrames(words);
  if (word == "sprites") return ParseSprites(words);
  // The last argument is the z for keys that give only x,y: a move to "3,4" becomes 3,4,0 and a
  // scale of "2,2" becomes 2,2,1, which leaves depth unscaled.
  if (word == "move") return ParseVectors(words, clip_->moves, 0);
  if (word == "scale") return ParseVectors(words, clip_->scales, 1);
  if (word == "tint") return ParseTints(words);
  return ParseFades(words);
}

// Writes the same track as 'sprites', with times worked out from a fixed step: "frames 0.1 a b c"
// puts keys at 0, 0.1 and 0.2. The last frame holds until the clip ends.
bool AnimationFileParser::ParseFrames(const Words& words) {
  if (!CheckTrackIsNew(words, clip_->sprites.Empty())) return false;
  if (words.size() < 3) return Fail("'frames' takes seconds per frame and sprite paths");
  float step = 0;
  if (!ParseNumber(words[1], step)) return false;
  if (step <= 0) return Fail("seconds per frame must be greater than 0");
  for (std::size_t i = 2; i < words.size(); ++i) {
    // Multiplying from the start keeps rounding errors from building up frame by frame. As the
    // step is above 0 the times cannot go back, so 0 will do as the previous time below.
    const float time = step * static_cast<float>(i - 2);
    if (!CheckKeyTime(time, 0)) return false;
    clip_->sprites.keys.push_back({time, std::string(words[i])});
  }
  return true;
}

bool AnimationFileParser::ParseSprites(const Words& words) {
  if (!CheckTrackIsNew(words, clip_->sprites.Empty())) return false;
  auto& keys = clip_->sprites.keys;
  for (std::size_t i = 1; i < words.size(); ++i) {
    float time = 0;
    std::string_view path;
    if (!SplitKey(words[i], time, path)) return false;
    // The first key is compared with 0; later ones may equal the key before them, which makes a
    // jump.
    if (!CheckKeyTime(time, keys.empty() ? 0 : keys.back().time)) return false;
    if (path.empty()) return Fail("missing sprite path in " + Quote(words[i]));
    keys.push_back({time, std::string(path)});
  }
  return true;
}

bool AnimationFileParser::ParseVectors(const Words& words, Track<Vector3>& track, float missingZ) {
  if (!CheckTrackIsNew(words, track.Empty())) return false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    float time = 0;
    std::string_view value;
    std::vector<float> numbers;
    // The || stops at the first failure, so the message of a bad time is not overwritten by one
    // about the value.
    if (!SplitKey(words[i], time, value) || !ParseNumbers(value, numbers)) return false;
    if (!CheckKeyTime(time, track.keys.empty() ? 0 : track.keys.back().time)) return false;
    if (numbers.size() != 2 && numbers.size() != 3) {
      return Fail("expected x,y or x,y,z in " + Quote(words[i]));
    }
    const float z = numbers.size() == 3 ? numbers[2] : missingZ;
    track.keys.push_back({time, Vector3{numbers[0], numbers[1], z}});
  }
  return true;
}

bool AnimationFileParser::ParseTints(const Words& words) {
  if (!CheckTrackIsNew(words, clip_->tints.Empty())) return false;
  auto& keys = clip_->tints.keys;
  for (std::size_t i = 1; i < words.size(); ++i) {
    float time = 0;
    std::string_view value;
    std::vector<float> numbers;
    if (!SplitKey(words[i], time, value) || !ParseNumbers(value, numbers)) return false;
    if (!CheckKeyTime(time, keys.empty() ? 0 : keys.back().time)) return false;
    if (numbers.size() != 3) return Fail("expected r,g,b in " + Quote(words[i]));
    // The alpha of 1 is only filler: AnimationPlayer takes red, green and blue from a tint and
    // keeps the picture's own alpha.
    keys.push_back({time, Color{numbers[0], numbers[1], numbers[2], 1}});
  }
  return true;
}

// Each key is time:alpha. With "0:1 0.5:0" the alpha falls from 1 to 0 over half a second, and
// sampling at 0.25 gives 0.5.
bool AnimationFileParser::ParseFades(const Words& words) {
  if (!CheckTrackIsNew(words, clip_->fades.Empty())) return false;
  auto& keys = clip_->fades.keys;
  for (std::size_t i = 1; i < words.size(); ++i) {
    float time = 0;
    float alpha = 0;
    std::string_view value;
    if (!SplitKey(words[i], time, value) || !ParseNumber(value, alpha)) return false;
    if (!CheckKeyTime(time, keys.empty() ? 0 : keys.back().time)) return false;
    keys.push_back({time, alpha});
  }
  return true;
}

// Each line adds one event, so the word may be repeated within a clip, unlike the tracks. Lines
// must come in time order, because the player walks the events with a single index.
bool AnimationFileParser::ParseEvent(const Words& words) {
  if (words.size() != 3) return Fail("'event' takes a time and a name");
  float time = 0;
  if (!ParseNumber(words[1], time)) return false;
  auto& events = clip_->events;
  if (!CheckKeyTime(time, events.empty() ? 0 : events.back().time)) return false;
  events.push_back({time, std::string(words[2])});
  return true;
}

bool AnimationFileParser::FinishText() {
  if (!clip_) return true;
  // Points the message at the line that opened the clip, not at the end of the text where the gap
  // was noticed.
  line_ = clipLine_;
  return Fail("clip " + Quote(clip_->name) + " has no 'end'");
}

bool AnimationFileParser::ParseNumber(std::string_view word, float& value) {
  const std::optional<float> number = ParseDecimal(word);
  // NaN has to be stopped here: it compares false with everything and would pass both tests in
  // CheckKeyTime.
  if (!number || !std::isfinite(*number)) return Fail("bad number " + Quote(word));
  value = *number;
  return true;
}

// Takes one number per round: "1,2,3" yields 1, then goes on with "2,3". The caller checks how
// many came out.
bool AnimationFileParser::ParseNumbers(std::string_view word, std::vector<float>& values) {
  values.clear();
  while (true) {
    const std::size_t comma = word.find(',');
    float value = 0;
    if (!ParseNumber(word.substr(0, comma), value)) return false;
    values.push_back(value);
    if (comma == std::string_view::npos) return true;
    word.remove_prefix(comma + 1);
  }
}

// Cuts at the first colon, so a sprite path may itself contain colons. The value is a view into
// the word and may be empty.
bool AnimationFileParser::SplitKey(std::string_view word, float& time, std::string_view& value) {
  const std::size_t colon = word.find(':');
  if (colon == std::string_view::npos) return Fail("expected time:value, got " + Quote(word));
  value = word.substr(colon + 1);
  return ParseNumber(word.substr(0, colon), time);
}

// Needs an open clip. With a length of 1, a key at 1.00005 passes and one at 1.001 does not. Order
// matters because Track::KeyIndexAt stops at the first key that is still ahead.
bool AnimationFileParser::CheckKeyTime(float time, float previous) {
  const float length = clip_->length;
  if (time < 0 || time > length + kLengthSlack) {
    return Fail("time " + Number(time) + " is outside the clip (0.." + Number(length) + ")");
  }
  if (time < previous) {
    return Fail("times go back (" + Number(time) + " after " + Number(previous) + ")");
  }
  return true;
}

bool AnimationFileParser::CheckTrackIsNew(const Words& words, bool empty) {
  if (empty) return true;
  // 'frames' and 'sprites' share one track, so either word after the other is refused, and the
  // message names the track and not the word.
  const bool sprite = words.front() == "frames" || words.front() == "sprites";
  return Fail("clip " + Quote(clip_->name) + " already has a " +
              (sprite ? std::string("sprite") : Quote(words.front())) + " track");
}

// The result is always false, so callers can report and leave in one return statement.
bool AnimationFileParser::Fail(const std::string& message) {
  error_ = source_ + ":" + std::to_string(line_) + ": " + message;
  return false;
}

}  // namespace platform
