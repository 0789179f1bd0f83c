/*
 * Keeps a label's text, looking up a bound one lazily when Bind or a new localization revision has
 * made it stale.
 */
#include "platform/ui_text.h"

#include <utility>

#include "platform/engine.h"
#include "platform/localization.h"

namespace platform {

void TextLabel::SetText(std::string text) {
  bound_ = false;
  table_.clear();
  key_.clear();
  text_ = std::move(text);
}

void TextLabel::Bind(std::string table, std::string key) {
  bound_ = true;
  table_ = std::move(table);
  key_ = std::move(key);
  // Forces a lookup even when the revision is unchanged.
  resolved_ = false;
}

const std::string& TextLabel::Text() const {
  if (!bound_) return text_;
  const Localization& strings = GetEngine().Strings();
  if (!resolved_ || revision_ != strings.Revision()) {
    revision_ = strings.Revision();
    text_ = strings.Text(table_, key_);
    resolved_ = true;
  }
  return text_;
}

}  // namespace platform
