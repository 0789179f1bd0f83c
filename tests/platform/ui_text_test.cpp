/*
 * Checks which text a label shows: the string table's entry for its bound key in the current
 * locale, the key itself when there is no entry, or plain text set directly. The fixture fills one
 * table with an English and a Spanish entry.
 */
#include "platform/ui_text.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/scene_object.h"

namespace platform {
namespace {

class UITextLabelTest : public ::testing::Test {
 protected:
  UITextLabelTest() {
    engine_.Strings().AddEntry("Menu", "en", "Play", "Play");
    engine_.Strings().AddEntry("Menu", "es", "Play", "Jugar");
  }

  Engine engine_;
  TextLabel& label_ = engine_.ActiveScene().CreateObject("Label").AddComponent<TextLabel>();
};

TEST_F(UITextLabelTest, BoundLabelFollowsTheLocale) {
  label_.Bind("Menu", "Play");
  EXPECT_EQ(label_.Text(), "Play");
  ASSERT_TRUE(engine_.Strings().SelectLocale(Localization::LocaleIndex("es")));
  EXPECT_EQ(label_.Text(), "Jugar");
  // Replaces the entry while the label is bound; the new text must show without another Bind.
  engine_.Strings().AddEntry("Menu", "es", "Play", "¡Jugar!");
  EXPECT_EQ(label_.Text(), "¡Jugar!");
}

TEST_F(UITextLabelTest, MissingKeyShowsTheKey) {
  label_.Bind("Menu", "Quit");
  EXPECT_EQ(label_.Text(), "Quit");
  EXPECT_TRUE(engine_.Log().Contains("Localization: missing key 'Quit' in table 'Menu' (en)"));
}

TEST_F(UITextLabelTest, PlainTextDropsTheBinding) {
  label_.Bind("Menu", "Play");
  label_.SetText("Turns: 3");
  // A binding that had survived SetText would now show "Jugar".
  engine_.Strings().SelectLocale(Localization::LocaleIndex("es"));
  EXPECT_FALSE(label_.IsBound());
  EXPECT_EQ(label_.Text(), "Turns: 3");
}

}  // namespace
}  // namespace platform
