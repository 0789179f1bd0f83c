#pragma once

#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace platform::web {

// What the page's tests ask the running game, so they tap where the game has its widgets
// rather than at guessed pixels. Rectangles are canvas pixels from the top-left corner.
//   scene          the active scene's name
//   buttons        "NAME X Y W H" a line for every active, interactable button
//   rect PATH      "X Y W H" of an object: names from a found object down, "#N" for a child
//   position PATH  "X Y" of an object in the world, in world units
//   ratio          the world camera's whole-number pixel ratio
//   store KEY      the saved integer
//   saving         "failed" when the last save failed, else "ok"
// Anything else answers "?".
std::string AnswerQuery(Engine& engine, std::string_view question);

}  // namespace platform::web
