/*
 * Loads songs from text files into a map keyed by file name without extension, and renders each to
 * samples when it is first asked for. Songs and rendered buffers sit in separate maps under the
 * same names, so a lookup tries the buffers first and needs the song only once.
 */
#include "audio/synth/music_bank.h"

#include <algorithm>

#include "audio/synth/music_parser.h"
#include "audio/synth/song_renderer.h"
#include "audio/synth/sound_bank.h"
#include "platform/file_path.h"

namespace skarnwell {

bool MusicBank::Load(const std::string& path, std::vector<std::string>& errors) {
  const auto text = ReadTextFile(path);
  if (!text) {
    errors.push_back(path + ":1: cannot read the file");
    return false;
  }
  auto song = MusicParser(path, errors).Parse(*text);
  if (!song) return false;
  const std::string name = platform::FilePath(path).Stem();
  // A second file with the same stem is refused, so a song that may already have been rendered is
  // not replaced.
  if (songs_.contains(name)) {
    errors.push_back(path + ":1: track '" + name + "' is already loaded");
    return false;
  }
  songs_[name] = std::move(*song);
  return true;
}

bool MusicBank::LoadFolder(const std::string& folder, std::vector<std::string>& errors) {
  std::string error;
  const auto entries = platform::ListFolder(folder, error);
  if (!entries) {
    errors.push_back(folder + ":1: cannot read the folder");
    return false;
  }
  std::vector<std::string> paths;
  for (const platform::FilePath& entry : *entries) {
    if (entry.Extension() == ".txt") paths.push_back(entry.String());
  }
  std::ranges::sort(paths);
  bool ok = true;
  // Load stands before ok so that it still runs after a failure; the other way round, the first
  // bad file would keep the rest from loading.
  for (const std::string& path : paths) ok = Load(path, errors) && ok;
  return ok;
}

const PcmBuffer* MusicBank::Render(const std::string& name) {
  if (const auto done = rendered_.find(name); done != rendered_.end()) return &done->second;
  const Song* song = Find(name);
  if (!song) return nullptr;
  const PcmBuffer buffer = SongRenderer(*song).Render(SeedFromName(name));
  // Elements of a std::map stay in place when others are added, so pointers handed out earlier
  // remain valid.
  return &rendered_.emplace(name, buffer).first->second;
}

const Song* MusicBank::Find(const std::string& name) const {
  const auto found = songs_.find(name);
  return found == songs_.end() ? nullptr : &found->second;
}

std::vector<std::string> MusicBank::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : songs_) names.push_back(entry.first);
  return names;
}

}  // namespace skarnwell
