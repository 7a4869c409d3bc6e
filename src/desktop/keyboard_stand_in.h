#pragma once

#include <string>

#include "engine/input_events.h"
#include "engine/platform.h"

namespace morvel {

/// The real keyboard in the role of a phone's: Enter is its return key, and Escape hides it.
class KeyboardStandIn final : public OnScreenKeyboard {
 public:
  void show(Keys wanted) override;
  void hide() override { shown = false; }
  bool is_hidden() const override { return !shown; }
  bool return_pressed() const override { return returned; }
  std::string text() const override { return typed; }
  void set_text(std::string_view text) override { typed = text; }

  /// True when the event was the keyboard's, and the game is not to see it.
  bool takes(const InputEvent& input);

 private:
  bool shown = false;
  bool returned = false;
  Keys keys = Keys::Text;
  std::string typed;
};

}  // namespace morvel
