// Every text of every string table, in every language, laid out with the game's font in the label
// that shows it, at a desktop window and a phone held either way: no line may run out of its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/sim_level_loader.h"
#include "audio/audio_manager.h"
#include "game_levels_through.h"
#include "input/user_input.h"
#include "platform/engine.h"
#include "platform/label_layout.h"
#include "platform/localization.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/text_renderer.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "progress/save_data.h"

namespace {

using platform::SceneObject;
using platform::TextLabel;

// Labels whose text the game sets from a key at run time, and the longest thing it adds to it.
struct ShownIn {
  const char* table;
  std::function<bool(const std::string&)> keys;
  const char* label;  // scene object name
  const char* suffix = "";
  int line = -1;  // the one line of the text this label shows, or all
};

std::function<bool(const std::string&)> Starts(std::string prefix) {
  return [prefix](const std::string& key) { return key.rfind(prefix, 0) == 0; };
}
// Keys that start with `prefix` and end with `suffix`.
std::function<bool(const std::string&)> Ends(std::string suffix, std::string prefix) {
  return [suffix, prefix](const std::string& key) {
    return key.rfind(prefix, 0) == 0 && key.size() >= suffix.size() &&
           key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
}
std::function<bool(const std::string&)> Is(std::string wanted) {
  return [wanted](const std::string& key) { return key == wanted; };
}
std::function<bool(const std::string&)> Has(std::string part) {
  return [part](const std::string& key) { return key.find(part) != std::string::npos; };
}

const std::vector<ShownIn>& Dynamic() {
  static const std::vector<ShownIn> rules{
      {"Strings_UIGameScene", Starts("UIGAMESCENE_INTRO_LEVEL"), "UIIntroTitle", " 5 - 10"},
      {"Strings_UIGameScene", Starts("UIGAMESCENE_INTRO_LEVEL"), "UIGeneralLevelText", " 5 - 10"},
      {"Strings_UIGameScene", Starts("UIGAMESCENE_INTRO_SKILLOBTAINED_01"), "UIIntroTitle"},
      {"Strings_UIGameScene", Starts("UIGAMESCENE_INTRO_SKILLOBTAINED_02"), "UIIntroSubtitle"},
      {"Strings_UIGameScene", Starts("UIGAMESCENE_ALERTS_"), "UIAlertMessageText"},
      {"Strings_UIGameScene", Is("UIGAMESCENE_DEFEATED"), "UIDefeatedCoverText", "", 0},
      {"Strings_UIGameScene", Is("UIGAMESCENE_DEFEATED"), "UIDefeatedCoverHint", "", 1},
      // What struck the hero replaces the news line.
      {"Strings_UIGameScene", Starts("UIGAMESCENE_DEFEATED_"), "UIDefeatedCoverText"},
      {"Strings_UIGameScene", Starts("UIGAMESCENE_BEACON_STATUS_"), "BeaconStatusText"},
      {"Strings_UILevelSelectionScreen", Starts("UILEVELSELECTION_NAME_AREA"), "UIGeneralAreaName"},
      {"Strings_UITutorials", Starts("UITUTORIALS_NAME"), "UISTHeaderTitle", " 10"},
      {"Strings_UITutorials", Has("_TITLE_"), "UISTPanelTitle"},
      {"Strings_UITutorials", Has("_TEXT_"), "UISTPanelBody"},
      {"Strings_UIInterstitials", Starts("UIINTERSTITIAL_"), "UISIText"},
      // The threat marks entry of the options says what is saved.
      {"Strings_UITitleScreen", Starts("UITITLESCREEN_OPTIONS_THREATS_"),
       "OptionsScreenThreatsText"},
      // The options' sub-menu shows the chosen entry's name and description.
      // The skill panel's tooltip shows the skill pointed at.
      {"Strings_UISkillSelection", Ends("_TITLE", "UISKILLSELECTION_SKILL"), "UISSTooltipTitle"},
      {"Strings_UISkillSelection", Ends("_DESCRIPTION", "UISKILLSELECTION_SKILL"),
       "UISSTooltipDescription"},
      {"Strings_UITitleScreen", Ends("_NAME", "UITITLESCREEN_SUBMENU_"),
       "OptionsScreenSubMenuTitle"},
      {"Strings_UITitleScreen", Ends("_DESCRIPTION", "UITITLESCREEN_SUBMENU_"),
       "OptionsScreenSubMenuDescription"},
  };
  return rules;
}

struct Table {
  std::string name;
  std::vector<std::string> keys;
};

// The tables of data/strings and their keys, from the English files (the Spanish ones carry the
// same keys; a missing one would show the key, which is checked too).
std::vector<Table> Tables() {
  std::map<std::string, Table> tables;
  for (const auto& entry : std::filesystem::directory_iterator(SKARNWELL_DATA_DIR "/strings")) {
    const std::string file = entry.path().filename().string();
    const std::string name = file.substr(0, file.find('.'));
    Table& table = tables[name];
    table.name = name;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::size_t equals = line.find('=');
      if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
      std::string key = line.substr(0, equals);
      key.erase(key.find_last_not_of(" \t") + 1);
      bool known = false;
      for (const std::string& k : table.keys) known = known || k == key;
      if (!known) table.keys.push_back(key);
    }
  }
  std::vector<Table> out;
  for (auto& [name, table] : tables) out.push_back(table);
  return out;
}

float CanvasScale(const SceneObject& object) {
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    if (const auto* canvas = at->GetComponent<platform::Canvas>()) return canvas->ScaleFactor();
  }
  return 1;
}

// What the test needs of a label, kept after its scene is gone.
struct LabelBox {
  std::string name, table, key;
  bool bound = false;
  platform::Rect box;
  int lineSlots = 1;
  float scale = 1;
};

void CollectLabels(SceneObject& object, std::vector<LabelBox>& out) {
  if (auto* label = object.GetComponent<TextLabel>()) {
    out.push_back({object.Name(), label->Table(), label->Key(), label->IsBound(),
                   object.GetComponent<platform::RectTransform>()->ScreenRect(), label->LineSlots(),
                   CanvasScale(object)});
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectLabels(*object.Child(i), out);
}

// Every label of the scene, after its first frames (the canvas takes its scale from the camera).
void CollectScene(platform::Engine& engine, std::vector<LabelBox>& out) {
  engine.RunFrames(2);
  platform::Scene& scene = engine.ActiveScene();
  for (std::size_t i = 0; i < scene.RootCount(); ++i) CollectLabels(*scene.Root(i), out);
}

class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    ASSERT_TRUE(sdl_.Start(error)) << error;
    text_ = std::make_unique<platform::sdl::TextRenderer>(nullptr);
  }

  platform::sdl::SdlContext sdl_;
  std::unique_ptr<platform::sdl::TextRenderer> text_;
};

// One screen size: the scenes that show text, and every label in them.
struct Screen {
  int width, height;
};

TEST_F(TextFitTest, EveryStringFitsTheLabelThatShowsIt) {
  const std::vector<Table> tables = Tables();
  ASSERT_FALSE(tables.empty());
  for (const Screen size : {Screen{1280, 720}, Screen{844, 390}, Screen{390, 844}}) {
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    SCOPED_TRACE(where);
    skarnwell::UserInput::ResetRunState();
    skarnwell::AudioManager::ResetRunState();
    skarnwell::SaveData::ResetRunState();
    platform::Engine engine;
    engine.GetScreen() = {size.width, size.height};
    std::vector<std::string> errors;
    engine.Strings().LoadDirectory(SKARNWELL_DATA_DIR "/strings", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::string error;
    // The corridor as level 3 and nothing after it, so the level selection shows levels still
    // to be made too.
    ASSERT_TRUE(skarnwell::LoadSimLevel(
        engine, std::string(SKARNWELL_TEST_DATA_DIR) + "/app/fixtures/corridor.lvl",
        test_support::GameLevelsThrough(3), error))
        << error;
    // A level, then the menu screens of the build list.
    std::vector<LabelBox> labels;
    CollectScene(engine, labels);
    for (const char* screen : {"TitleScreen", "LevelSelectionScreen"}) {
      ASSERT_TRUE(engine.Scenes().LoadSceneNow(screen)) << screen;
      CollectScene(engine, labels);
    }
    ASSERT_FALSE(labels.empty());

    for (int locale = 0; locale < static_cast<int>(platform::Localization::Locales().size());
         ++locale) {
      engine.Strings().SelectLocale(locale);
      const std::string language = platform::Localization::Locales()[locale].code;
      for (const Table& table : tables) {
        for (const std::string& key : table.keys) {
          // Where the text shows: labels bound to it, and labels the game fills from it.
          std::vector<std::pair<const LabelBox*, const ShownIn*>> shown;
          for (const LabelBox& label : labels) {
            if (label.bound && label.table == table.name && label.key == key) {
              shown.emplace_back(&label, nullptr);
            }
          }
          for (const ShownIn& rule : Dynamic()) {
            if (table.name != rule.table || !rule.keys(key)) continue;
            for (const LabelBox& label : labels) {
              if (label.name == rule.label) shown.emplace_back(&label, &rule);
            }
          }
          EXPECT_FALSE(shown.empty()) << table.name << " " << key << ": no label shows it";
          const std::string text = engine.Strings().Text(table.name, key);
          EXPECT_TRUE(engine.Strings().HasText(table.name, key))
              << table.name << "." << language << " lacks " << key;
          for (const auto& [label, rule] : shown) {
            const std::string words = text + (rule != nullptr ? rule->suffix : "");
            const platform::Rect& box = label->box;
            platform::LabelLayout layout =
                platform::LayOutLabel(words, label->lineSlots, box, label->scale);
            if (rule != nullptr && rule->line >= 0) {
              const auto line = static_cast<std::size_t>(rule->line);
              ASSERT_LT(line, layout.lines.size()) << table.name << " " << key;
              layout =
                  platform::LayOutLabel(layout.lines[line], label->lineSlots, box, label->scale);
            }
            EXPECT_LE(static_cast<int>(layout.lines.size()), std::max(label->lineSlots, 1))
                << table.name << "." << language << " " << key << ": more lines than "
                << label->name << " holds";
            for (const std::string& line : layout.lines) {
              const int width = text_->LineWidth(line, layout.pixelSize);
              EXPECT_LE(width, static_cast<int>(box.width))
                  << table.name << "." << language << " " << key << ": \"" << line << "\" is "
                  << width << " px wide in " << label->name << "'s " << static_cast<int>(box.width)
                  << " px at " << layout.pixelSize << " px";
            }
          }
        }
      }
    }
  }
}

}  // namespace
