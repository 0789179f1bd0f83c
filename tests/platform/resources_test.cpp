/*
 * Checks that Resources hands out one lasting Sprite per path, whether or not its real size is
 * known yet. LoadSprite gives a placeholder for an unknown path, RegisterSprite later fills in
 * that same object, and strict mode adds a log line for paths never registered.
 */
#include "platform/resources.h"

#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ResourcesTest, NoneAndEmptyMeanNoPicture) {
  DebugLog log;
  Resources resources(log);
  // Strict mode is on so that treating either name as an unknown path would show up in the log.
  resources.SetStrict(true);
  EXPECT_EQ(resources.LoadSprite("None"), nullptr);
  EXPECT_EQ(resources.LoadSprite(""), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ResourcesTest, EachPathGetsOneStableSprite) {
  DebugLog log;
  Resources resources(log);
  const Sprite* hero = resources.LoadSprite("Sprites/Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->path, "Sprites/Hero");
  EXPECT_EQ(hero->width, 36);
  EXPECT_EQ(hero->height, 36);
  EXPECT_FLOAT_EQ(hero->pivotX, 0.5f);

  // Enough further paths to make a growing container move its elements, which would leave the hero
  // pointer dangling if sprites were stored directly in one.
  for (int i = 0; i < 500; ++i) resources.LoadSprite("Sprites/Filler" + std::to_string(i));
  EXPECT_EQ(resources.LoadSprite("Sprites/Hero"), hero);
  EXPECT_NE(resources.LoadSprite("Sprites/Enemy"), hero);
  // Placeholders alone do not count as a catalogue.
  EXPECT_FALSE(resources.HasCatalogue());

  // Real sizes arriving later reach the sprite already handed out.
  resources.RegisterSprite({"Sprites/Hero", 72, 108, 0.5f, 0.0f});
  EXPECT_TRUE(resources.HasCatalogue());
  EXPECT_EQ(resources.LoadSprite("Sprites/Hero"), hero);
  EXPECT_EQ(hero->width, 72);
  EXPECT_EQ(hero->height, 108);
  EXPECT_FLOAT_EQ(hero->pivotY, 0.0f);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ResourcesTest, StrictModeLogsAnUnknownPathOnceAndStillGivesAPlaceholder) {
  DebugLog log;
  Resources resources(log);
  resources.RegisterSprite({"Sprites/Known", 10, 20});
  resources.LoadSprite("Sprites/Early");  // before strict: quiet
  resources.SetStrict(true);
  EXPECT_NE(resources.LoadSprite("Sprites/Missing"), nullptr);
  EXPECT_NE(resources.LoadSprite("Sprites/Missing"), nullptr);
  // This path already has its placeholder, yet it is still logged: the report depends on whether
  // the path was logged before, not on whether the sprite is new.
  EXPECT_NE(resources.LoadSprite("Sprites/Early"), nullptr);
  EXPECT_EQ(resources.LoadSprite("Sprites/Known")->width, 10);

  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "Resources: sprite not found: Sprites/Missing");
  EXPECT_EQ(log.Lines()[1].text, "Resources: sprite not found: Sprites/Early");
}

}  // namespace
}  // namespace platform
