#include "platform/animation_library.h"

#include "platform/data_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/animation_file_parser.h"

namespace platform {

namespace {

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

bool AnimationLibrary::LoadFile(const std::filesystem::path& file,
                                std::vector<std::string>& errors) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes)) {
    errors.push_back(file.string() + ": cannot read it");
    return false;
  }
  AnimationFileParser parser(file.string(),
                             [this](std::string_view name) { return FindSet(name) != nullptr; });
  std::vector<AnimationSet> sets;
  std::string error;
  if (!parser.Parse(bytes, sets, error)) {
    errors.push_back(std::move(error));
    return false;
  }
  for (AnimationSet& set : sets) AddSet(std::move(set));
  return true;
}

bool AnimationLibrary::LoadDirectory(const std::filesystem::path& dir,
                                     std::vector<std::string>& errors) {
  std::string error;
  const auto files = ListDataFiles(dir, ".anim", error);
  if (!files) {
    errors.push_back(error);
    return false;
  }
  bool ok = true;
  for (const auto& file : *files) ok = LoadFile(file, errors) && ok;
  return ok;
}

const AnimationSet* AnimationLibrary::AddSet(AnimationSet set) {
  if (FindSet(set.Name()) != nullptr) return nullptr;
  std::string name = set.Name();
  return &sets_.emplace(std::move(name), std::move(set)).first->second;
}

const AnimationSet* AnimationLibrary::FindSet(std::string_view name) const {
  const auto it = sets_.find(name);
  return it == sets_.end() ? nullptr : &it->second;
}

}  // namespace platform
