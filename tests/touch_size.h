#pragma once

// A button a finger can press on a phone: at least 44 points on its shorter side, a point being
// the phone's short side over 390, and wholly on the screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/ui_button.h"
#include "platform/ui_rect.h"

namespace test_support {

enum class ButtonsChecked { All, ShownOnly };

// Checks every button under `object` (itself included); returns how many were checked.
inline int ExpectFingerSizedButtons(platform::SceneObject& object, platform::Screen screen,
                                    ButtonsChecked which) {
  if (which == ButtonsChecked::ShownOnly && !object.ActiveInHierarchy()) return 0;
  int checked = 0;
  if (object.GetComponent<platform::Button>() != nullptr) {
    ++checked;
    const float point = static_cast<float>(std::min(screen.width, screen.height)) / 390;
    const platform::Rect rect = object.GetComponent<platform::RectTransform>()->ScreenRect();
    EXPECT_GE(std::min(rect.width, rect.height), 44 * point - 0.5f)
        << object.Name() << " is " << rect.width << " x " << rect.height << " px";
    EXPECT_TRUE(rect.x >= -0.5f && rect.y >= -0.5f &&
                rect.x + rect.width <= static_cast<float>(screen.width) + 0.5f &&
                rect.y + rect.height <= static_cast<float>(screen.height) + 0.5f)
        << object.Name() << " at " << rect.x << ", " << rect.y << " (" << rect.width << " x "
        << rect.height << ") runs off the screen";
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    checked += ExpectFingerSizedButtons(*object.Child(i), screen, which);
  }
  return checked;
}

}  // namespace test_support
