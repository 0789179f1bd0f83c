#pragma once

#include "platform/behaviour.h"
#include "platform/pointer_handler.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

// A board cell's input button: forwards pointer events to the hero's relays. Enter and leave are
// always passed on; clicks only while the input gate is open. A press also tells the board's
// threat marks which cell is held, and a press that rested on an enemy to look at its marks ends
// without a click.
class UIGeneralPedestalButton : public platform::Behaviour, public platform::PointerHandler {
 public:
  // The child of the cell that stands for it; its parent is the cell.
  platform::SceneObject* pointerObject = nullptr;

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnPointerClick() override;
};

}  // namespace skarnwell
