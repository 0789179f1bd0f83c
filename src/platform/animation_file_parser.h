#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_clip.h"

namespace platform {

// Reads the text format of docs/animation-clips.md into animation sets. The first fault stops
// the parse with "source:line: message".
class AnimationFileParser {
 public:
  using SetExists = std::function<bool(std::string_view name)>;

  // `source` names the text in messages; `setExists` reports names already taken elsewhere.
  AnimationFileParser(std::string source, SetExists setExists);

  bool Parse(std::string_view text, std::vector<AnimationSet>& sets, std::string& error);

 private:
  using Words = std::vector<std::string_view>;

  bool ParseLine(const Words& words);
  bool ParseSet(const Words& words);
  bool ParseClip(const Words& words);
  bool ParseEnd(const Words& words);
  bool ParseTrack(const Words& words);
  bool ParseFrames(const Words& words);
  bool ParseSprites(const Words& words);
  bool ParseVectors(const Words& words, Track<Vector3>& track, float missingZ);
  bool ParseTints(const Words& words);
  bool ParseFades(const Words& words);
  bool ParseEvent(const Words& words);
  bool FinishText();

  bool ParseNumber(std::string_view word, float& value);
  bool ParseNumbers(std::string_view word, std::vector<float>& values);
  bool SplitKey(std::string_view word, float& time, std::string_view& value);
  bool CheckKeyTime(float time, float previous);
  bool CheckTrackIsNew(const Words& words, bool empty);
  bool Fail(const std::string& message);

  std::string source_;
  SetExists setExists_;
  int line_ = 0;
  std::string error_;
  std::vector<AnimationSet>* sets_ = nullptr;
  std::optional<AnimationClip> clip_;
  int clipLine_ = 0;
};

}  // namespace platform
