#include "scenes/level_resources.h"

#include <map>
#include <system_error>

#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/pixel_art.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace skarnwell {

namespace {

constexpr std::string_view kHolderName = "LevelResources";

}  // namespace

LevelResources& LevelResources::Of(platform::Engine& engine,
                                   const std::filesystem::path& dataDirectory) {
  platform::Scene& kept = engine.KeptScene();
  for (std::size_t i = 0; i < kept.RootCount(); ++i) {
    platform::SceneObject* root = kept.Root(i);
    if (root == nullptr || root->IsDestroyed() || root->Name() != kHolderName) continue;
    if (auto* resources = root->GetComponent<LevelResources>()) return *resources;
  }
  platform::SceneObject& holder = kept.CreateObject(std::string(kHolderName));
  auto& resources = holder.AddComponent<LevelResources>();
  const std::filesystem::path directory =
      dataDirectory.empty() ? DefaultDataDirectory() : dataDirectory;
  resources.Load(directory);
  // Pictures go to the engine's resource loader, also once per run.
  const std::filesystem::path art = directory / "art";
  std::error_code artError;
  if (engine.GetResources().PixelsWanted() && std::filesystem::is_directory(art, artError)) {
    platform::ArtLibrary library;
    library.LoadDirectory(art, engine.GetResources(), resources.loadErrors_);
  }
  // The string tables live in the engine's localization, loaded once per run like the clips.
  const std::filesystem::path strings = directory / "strings";
  std::error_code error;
  if (std::filesystem::is_directory(strings, error) && !engine.Strings().IsInitialized()) {
    engine.Strings().LoadDirectory(strings, resources.loadErrors_);
  }
  for (const std::string& error : resources.loadErrors_) engine.Log().Error(error);
  return resources;
}

std::filesystem::path LevelResources::DefaultDataDirectory() {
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
    const std::filesystem::path& dataDirectory) {
  static std::map<std::string, std::shared_ptr<const Shared>> loaded;
  std::shared_ptr<const Shared>& slot = loaded[dataDirectory.lexically_normal().string()];
  if (slot != nullptr) return slot;
  auto shared = std::make_shared<Shared>();
  const std::filesystem::path animations = dataDirectory / "animations";
  std::error_code error;
  if (!std::filesystem::is_directory(animations, error)) {
    shared->errors.push_back(animations.string() + ": cannot read: no such folder");
  } else {
    shared->animations.LoadDirectory(animations, shared->errors);
  }
  slot = std::move(shared);
  return slot;
}

void LevelResources::Load(const std::filesystem::path& dataDirectory) {
  dataDirectory_ = dataDirectory;
  shared_ = LoadShared(dataDirectory);
  loadErrors_ = shared_->errors;
}

}  // namespace skarnwell
