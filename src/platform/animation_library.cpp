/*
 * Fills a map of animation sets from files, each parsed in full before its sets are added, and
 * looks them up by name.
 */
#include "platform/animation_library.h"

#include "platform/data_files.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/animation_file_parser.h"

namespace platform {

bool AnimationLibrary::LoadFile(const FilePath& file, std::vector<std::string>& errors) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes)) {
    errors.push_back(file.String() + ": cannot read it");
    return false;
  }
  AnimationFileParser parser(file.String(),
                             [this](std::string_view name) { return FindSet(name) != nullptr; });
  // Parsed into a local list, so a fault halfway through drops the file's earlier sets too.
  std::vector<AnimationSet> sets;
  std::string error;
  if (!parser.Parse(bytes, sets, error)) {
    errors.push_back(std::move(error));
    return false;
  }
  // AddSet cannot refuse here: the parser has already checked each name against this file and the
  // library.
  for (AnimationSet& set : sets) AddSet(std::move(set));
  return true;
}

bool AnimationLibrary::LoadDirectory(const FilePath& dir, std::vector<std::string>& errors) {
  std::string error;
  const auto files = ListDataFiles(dir, ".anim", error);
  if (!files) {
    errors.push_back(error);
    return false;
  }
  bool ok = true;
  // LoadFile stands left of && so that it still runs after an earlier file has failed.
  for (const auto& file : *files) ok = LoadFile(file, errors) && ok;
  return ok;
}

const AnimationSet* AnimationLibrary::AddSet(AnimationSet set) {
  if (FindSet(set.Name()) != nullptr) return nullptr;
  // The key is copied first because the set, name included, is moved in the same call.
  std::string name = set.Name();
  return &sets_.emplace(std::move(name), std::move(set)).first->second;
}

const AnimationSet* AnimationLibrary::FindSet(std::string_view name) const {
  const auto it = sets_.find(name);
  return it == sets_.end() ? nullptr : &it->second;
}

}  // namespace platform
