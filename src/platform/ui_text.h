#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace platform {

// Interface text: either plain, or bound to a table and key of the engine's localization, in
// which case it follows locale switches. A disabled label is not drawn. "\n" starts a new line;
// the box is shared by max(lines, line slots) rows of equal height, so a paragraph label keeps
// one text size whatever the number of lines of its current text.
class TextLabel : public Behaviour {
 public:
  // Plain text; drops a binding.
  void SetText(std::string text);
  // A missing key shows the key itself (and the localization logs it).
  void Bind(std::string table, std::string key);
  bool IsBound() const { return bound_; }
  const std::string& Table() const { return table_; }
  const std::string& Key() const { return key_; }

  // The text for the current locale; looked up again only after the localization changed.
  const std::string& Text() const;

  Color GetColor() const { return color_; }
  void SetColor(Color colour) { color_ = colour; }

  int LineSlots() const { return lineSlots_; }
  void SetLineSlots(int slots) { lineSlots_ = slots < 1 ? 1 : slots; }

 private:
  int lineSlots_ = 1;
  std::string table_;
  std::string key_;
  bool bound_ = false;
  Color color_{};
  mutable std::string text_;
  mutable bool resolved_ = false;
  mutable unsigned revision_ = 0;
};

}  // namespace platform
