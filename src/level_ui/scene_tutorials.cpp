/*
 * Fills and places up to three tutorial panels, in a row or, on a tall screen, in a column.
 * TutorialPopulateVerifier is the way in: it finds the panels once, writes the title, then has the
 * panels reset, switched on, laid out and filled, in that order. The chosen shape and the number
 * of panels on show are kept, so ArrangeForShape can lay out the same panels again when the screen
 * changes.
 */
#include "level_ui/scene_tutorials.h"

#include <algorithm>
#include <array>

#include "level_ui/panel_animations.h"
#include "level_ui/ui_scene_tutorials.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"

namespace skarnwell {

namespace {

constexpr const char* kResetImage = "UI/Tutorials/TutorialImages/Tutorial_0_Image00";
// A panel as built: its frame, and the picture at the frame's top over the title and text.
constexpr platform::Vector2 kPanel{240, 300}, kPicture{220, 132};
// What the column keeps clear of: the header at the top and the footer's buttons at the bottom.
constexpr float kHeaderClear = 56, kFooterClear = 72, kColumnGap = 8;

// Panels are read by child order: child 0 is the picture and child 1 the text block, which holds
// the title at 0 and the text at 1. A changed order in the built panel would break these lookups.
platform::TextLabel* TextBlockLabel(const platform::SceneObject* panel, std::size_t index) {
  const platform::SceneObject* block = panel != nullptr ? panel->Child(1) : nullptr;
  return block != nullptr ? platform::ComponentOf<platform::TextLabel>(block->Child(index))
                          : nullptr;
}

platform::Image* PanelImage(const platform::SceneObject* panel) {
  return panel != nullptr ? platform::ComponentOf<platform::Image>(panel->Child(0)) : nullptr;
}

void SetSize(platform::SceneObject* object, platform::Vector2 size) {
  if (auto* rect = object != nullptr ? object->GetComponent<platform::RectTransform>() : nullptr) {
    rect->SetSizeDelta(size);
  }
}

// The frame and picture at a height; the text keeps its size, so only the picture gives way,
// keeping its proportions.
void SetPanelHeight(platform::SceneObject& panel, float height) {
  SetSize(&panel, {kPanel.x, height});
  // The picture loses what the frame loses. At height 240 the frame is 60 short, so the picture is
  // 132 - 60 = 72 high and 220 * 72 / 132 = 120 wide; from 168 down it has no size left.
  const float pictureHeight = std::clamp(kPicture.y - (kPanel.y - height), 0.0f, kPicture.y);
  SetSize(panel.Child(0), {kPicture.x * pictureHeight / kPicture.y, pictureHeight});
}

void SetPanelX(platform::SceneObject& panel, float x) {
  // The local position takes the plain x and the anchored position the scaled one. LayOutPanels
  // reads the local x back and passes it in again, so it must stay unscaled or the share would be
  // applied twice.
  panel.SetLocalPosition({x, 0, 0});
  if (auto* rect = panel.GetComponent<platform::RectTransform>()) {
    rect->SetAnchoredPosition({x * SceneTutorials::kPanelSpacingShare, 0});
  }
}

}  // namespace

int32_t SceneTutorials::PanelCount(int32_t tutorial) {
  constexpr std::array<int32_t, 10> kPanels{3, 3, 2, 3, 2, 2, 2, 3, 3, 3};
  // Tutorials count from 1 and the table from 0, so tutorial 3 reads entry 2 and has two panels.
  // Numbers outside 1 to 10 give 0, and no panels are laid out for them.
  if (tutorial < 1 || tutorial > 10) return 0;
  return kPanels[static_cast<std::size_t>(tutorial - 1)];
}

void SceneTutorials::TutorialPopulateVerifier(int32_t currentTutorial,
                                              const std::string& animationNameSuffix) {
  // uiTutorials doubles as the mark that the lookup is done; later calls reuse the panels found
  // here.
  if (uiTutorials == nullptr) {
    uiTutorials = Owner().GetComponent<UISceneTutorials>();
    platform::SceneObject* container = PanelsContainer();
    if (container != nullptr) {
      uiTutorialPanel01 = container->Child(0);
      uiTutorialPanel02 = container->Child(1);
      uiTutorialPanel03 = container->Child(2);
    }
  }
  TutorialUpdateText(currentTutorial);
  // Must be stored before the panels are placed, because TutorialUpdatePanel builds its animation
  // name from it.
  uiTutorialPanelAnimationSuffix = animationNameSuffix;
  const int32_t panels = PanelCount(currentTutorial);
  if (panels > 0) TutorialPanelsPositionsUpdate(currentTutorial, panels);
}

void SceneTutorials::TutorialUpdateText(int32_t currentTutorial) {
  platform::SceneObject* header = Header();
  platform::SceneObject* titleObject = header != nullptr ? header->Child(1) : nullptr;
  auto* title = platform::ComponentOf<platform::TextLabel>(titleObject);
  if (title == nullptr) return;
  const std::string word = GetEngine().Strings().Text(kStringTable, "UITUTORIALS_NAME");
  // The header's start animation plays only once this flag is set; the call that finds it unset
  // sets it and just writes the title.
  if (uiTutorialsInitializeVerifier) {
    panel_kit::RestartAnimation(titleObject, "TutorialUIHeader_Start");
    // Clips fade pictures, not text: the title hidden by the last close comes back here.
    title->SetColor(title->GetColor().WithAlpha(1));
  } else {
    uiTutorialsInitializeVerifier = true;
  }
  title->SetText(word + " " + std::to_string(currentTutorial));
}

void SceneTutorials::TutorialPanelsPositionsUpdate(int32_t currentTutorial,
                                                   int32_t numberOfPanels) {
  // The reset hides all three panels and puts placeholders in them, so it has to come before the
  // wanted ones are switched on and filled. A two-panel tutorial then leaves no third panel from
  // the one before.
  TutorialPanelsReset();
  if (numberOfPanels >= 3) {
    TutorialUpdatePanel(0, -400);
    TutorialUpdatePanel(1, 0);
    TutorialUpdatePanel(2, 400);
  } else if (numberOfPanels == 2) {
    TutorialUpdatePanel(0, -200);
    TutorialUpdatePanel(1, 200);
  } else {
    TutorialUpdatePanel(0, 0);
  }
  // Comes after the offsets above, since the row layout takes each panel's x from the local
  // position they set.
  LayOutPanels(numberOfPanels);
  TutorialPopulatePanels(numberOfPanels, currentTutorial);
}

void SceneTutorials::ArrangeForShape(MenuShape shape) {
  shape_ = shape;
  // With no panels on show, or the window hidden, the shape is just remembered and the next
  // populate call uses it.
  if (shownPanels_ > 0 && Owner().ActiveInHierarchy()) LayOutPanels(shownPanels_);
}

void SceneTutorials::LayOutPanels(int32_t numberOfPanels) {
  shownPanels_ = numberOfPanels;
  if (shape_ == MenuShape::Tall) {
    LayOutColumn(numberOfPanels);
    return;
  }
  // Back from a column, this restores the full height and the row position. It works because the
  // column changes the anchored position but leaves the local x alone. Hidden panels are included.
  for (platform::SceneObject* panel : {uiTutorialPanel01, uiTutorialPanel02, uiTutorialPanel03}) {
    if (panel == nullptr) continue;
    SetPanelHeight(*panel, kPanel.y);
    SetPanelX(*panel, panel->LocalPosition().x);
  }
}

void SceneTutorials::LayOutColumn(int32_t numberOfPanels) {
  const int32_t count = std::clamp(numberOfPanels, 1, 3);
  const float top = CanvasHeight() / 2 - kHeaderClear;
  const float bottom = -CanvasHeight() / 2 + kFooterClear;
  // Panels share the free height but do not grow past 300. A canvas 744 high has top 316 and
  // bottom -300; three panels with two gaps of 8 get (616 - 16) / 3 = 200 each.
  const float height =
      std::min(kPanel.y, (top - bottom - kColumnGap * static_cast<float>(count - 1)) /
                             static_cast<float>(count));
  const float column =
      height * static_cast<float>(count) + kColumnGap * static_cast<float>(count - 1);
  // The first panel's middle, with the column centred between top and bottom. In the same example
  // it is (316 - 300 + 616 - 200) / 2 = 216, and the next two follow at 8 and -200, so the last
  // one ends exactly at -300.
  float y = (top + bottom + column - height) / 2;
  const std::array<platform::SceneObject*, 3> panels{uiTutorialPanel01, uiTutorialPanel02,
                                                     uiTutorialPanel03};
  for (int32_t n = 0; n < count; ++n) {
    platform::SceneObject* panel = panels[static_cast<std::size_t>(n)];
    if (panel == nullptr) continue;
    SetPanelHeight(*panel, height);
    if (auto* rect = panel->GetComponent<platform::RectTransform>()) {
      rect->SetAnchoredPosition({0, y});
    }
    y -= height + kColumnGap;
  }
}

float SceneTutorials::CanvasHeight() const {
  const auto* rect = Owner().GetComponent<platform::RectTransform>();
  float scale = 1;
  // The nearest canvas at or above this object gives the scale that turns screen height into
  // canvas units: 1488 at scale 2 is 744. A scale of zero or less counts as 1, which avoids
  // dividing by zero.
  for (const platform::SceneObject* p = &Owner(); p != nullptr; p = p->Parent()) {
    if (const auto* canvas = p->GetComponent<platform::Canvas>()) {
      scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
      break;
    }
  }
  return rect != nullptr ? rect->ScreenRect().height / scale : 0;
}

void SceneTutorials::TutorialPanelsReset() {
  TutorialPanelsResetActions(uiTutorialPanel01);
  TutorialPanelsResetActions(uiTutorialPanel02);
  TutorialPanelsResetActions(uiTutorialPanel03);
}

void SceneTutorials::TutorialPanelsResetActions(platform::SceneObject* tutorialPanel) {
  if (tutorialPanel == nullptr) return;
  if (platform::Image* image = PanelImage(tutorialPanel)) {
    image->SetSprite(GetEngine().GetResources().LoadSprite(kResetImage));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    if (platform::TextLabel* label = TextBlockLabel(tutorialPanel, i)) {
      label->Bind(kStringTable, "UITUTORIALS_NAME");
    }
  }
  SetPanelX(*tutorialPanel, 0);
  tutorialPanel->SetActive(false);
}

// The index counts from 0 here, while panelNumber in TutorialPanelInfoUpdate counts from 1.
void SceneTutorials::TutorialUpdatePanel(int32_t tutorialPanelIndex, float positionXOffset) {
  platform::SceneObject* container = PanelsContainer();
  platform::SceneObject* panel =
      container != nullptr ? container->Child(static_cast<std::size_t>(tutorialPanelIndex))
                           : nullptr;
  if (panel == nullptr) return;
  panel->SetActive(true);
  SetPanelX(*panel, positionXOffset);
  TutorialPanelGeneralAnimation(panel, "TutorialsUIPanels_Start_" + uiTutorialPanelAnimationSuffix);
}

void SceneTutorials::TutorialPopulatePanels(int32_t numberOfPanels, int32_t currentTutorial) {
  const std::array<platform::SceneObject*, 3> panels{uiTutorialPanel01, uiTutorialPanel02,
                                                     uiTutorialPanel03};
  // Stops at 3 whatever the count, as the array holds no more.
  for (int32_t n = 1; n <= numberOfPanels && n <= 3; ++n) {
    TutorialPanelInfoUpdate(panels[static_cast<std::size_t>(n - 1)], currentTutorial, n);
  }
}

void SceneTutorials::TutorialPanelInfoUpdate(platform::SceneObject* tutorialPanel,
                                             int32_t tutorialID, int32_t panelNumber) {
  // Picture and texts are found by built names, so assets and string keys must follow the pattern:
  // tutorial 4, panel 2 loads "Tutorial_4_Image02" and binds "UITUTORIALS_4_TITLE_2" and
  // "UITUTORIALS_4_TEXT_2".
  const std::string id = std::to_string(tutorialID);
  const std::string number = std::to_string(panelNumber);
  if (platform::Image* image = PanelImage(tutorialPanel)) {
    image->SetSprite(GetEngine().GetResources().LoadSprite("UI/Tutorials/TutorialImages/Tutorial_" +
                                                           id + "_Image0" + number));
  }
  if (platform::TextLabel* title = TextBlockLabel(tutorialPanel, 0)) {
    title->Bind(kStringTable, "UITUTORIALS_" + id + "_TITLE_" + number);
  }
  if (platform::TextLabel* text = TextBlockLabel(tutorialPanel, 1)) {
    text->Bind(kStringTable, "UITUTORIALS_" + id + "_TEXT_" + number);
  }
}

void SceneTutorials::TutorialPanelGeneralAnimation(platform::SceneObject* tutorialPanel,
                                                   const std::string& animationName) {
  panel_kit::RestartAnimation(tutorialPanel, animationName);
}

}  // namespace skarnwell
