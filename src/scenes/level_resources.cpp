/*
 * Gives an engine its one holder of level data, made on the first request and found again on later
 * ones. The holder sits in the kept scene; its animation sets come from a cache that the whole
 * process shares, while pictures and string tables are loaded into the engine's own services. Once
 * a holder exists, a directory passed to a later call has no effect.
 */
#include "scenes/level_resources.h"

#include <map>

#include "platform/engine.h"
#include "platform/file_path.h"
#include "platform/localization.h"
#include "platform/pixel_art.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace skarnwell {

namespace {

constexpr std::string_view kHolderName = "LevelResources";

}  // namespace

LevelResources& LevelResources::Of(platform::Engine& engine,
                                   const platform::FilePath& dataDirectory) {
  platform::Scene& kept = engine.KeptScene();
  for (std::size_t i = 0; i < kept.RootCount(); ++i) {
    platform::SceneObject* root = kept.Root(i);
    if (root == nullptr || root->IsDestroyed() || root->Name() != kHolderName) continue;
    if (auto* resources = root->GetComponent<LevelResources>()) return *resources;
  }
  platform::SceneObject& holder = kept.CreateObject(std::string(kHolderName));
  auto& resources = holder.AddComponent<LevelResources>();
  const platform::FilePath directory =
      dataDirectory.Empty() ? DefaultDataDirectory() : dataDirectory;
  resources.Load(directory);
  // Pictures go to the engine's resource loader, also once per run.
  const platform::FilePath art = directory / "art";
  // A missing art folder is passed over silently, while a missing animations folder is recorded as
  // an error in LoadShared.
  if (engine.GetResources().PixelsWanted() && platform::IsFolder(art)) {
    platform::ArtLibrary library;
    library.LoadDirectory(art, engine.GetResources(), resources.loadErrors_);
  }
  // The string tables live in the engine's localization, loaded once per run like the clips.
  const platform::FilePath strings = directory / "strings";
  if (platform::IsFolder(strings) && !engine.Strings().IsInitialized()) {
    engine.Strings().LoadDirectory(strings, resources.loadErrors_);
  }
  // Runs only when the holder is made, so a second engine still logs the clip errors although its
  // clips came from the cache.
  for (const std::string& error : resources.loadErrors_) engine.Log().Error(error);
  return resources;
}

platform::FilePath LevelResources::DefaultDataDirectory() {
#ifdef SKARNWELL_DATA_DIR
  return SKARNWELL_DATA_DIR;
#else
  return "data";
#endif
}

const platform::AnimationSet* LevelResources::AnimationSetNamed(std::string_view name) const {
  return shared_->animations.FindSet(name);
}

std::shared_ptr<const LevelResources::Shared> LevelResources::LoadShared(
    const platform::FilePath& dataDirectory) {
  static std::map<std::string, std::shared_ptr<const Shared>> loaded;
  // On a miss this inserts an empty slot, which is filled at the end; map references stay valid
  // meanwhile. A missing folder is cached too, errors included, so a folder created later in the
  // run is not noticed.
  std::shared_ptr<const Shared>& slot = loaded[dataDirectory.Normal().String()];
  if (slot != nullptr) return slot;
  auto shared = std::make_shared<Shared>();
  const platform::FilePath animations = dataDirectory / "animations";
  if (!platform::IsFolder(animations)) {
    shared->errors.push_back(animations.String() + ": cannot read: no such folder");
  } else {
    shared->animations.LoadDirectory(animations, shared->errors);
  }
  slot = std::move(shared);
  return slot;
}

void LevelResources::Load(const platform::FilePath& dataDirectory) {
  dataDirectory_ = dataDirectory;
  shared_ = LoadShared(dataDirectory);
  // A copy, because Of appends this engine's picture and string errors, which must not reach the
  // shared record.
  loadErrors_ = shared_->errors;
}

}  // namespace skarnwell
