#pragma once

#include "menus/controls.h"

namespace morvel {

/// Asks a phone's player, once, whether they enjoy the game, and then for a rating or a message.
class newmenu_rate final : public Object {
 public:
  using Object::Object;

  bool takes_answers() const { return timer2 == 0; }
  void answer(bool yes);

  void step() override;
  void draw_gui(Canvas& gui) const override;

 private:
  enum class Step { Enjoying = 0, Rating = 1, Feedback = 2, Leaving = 4 };

  void leave();

  Step ratestep = Step::Enjoying;
  int timer2 = 20;  // steps for which the buttons stay hidden, so that no stray tap answers
};

struct RateButtonKind {
  bool yes;
  const Sprite& sprite;
  double across;
  double angle;
};

inline constexpr RateButtonKind settings_rateyes{true, sprites::menu_rateup, 1.0 / 3, 0};
inline constexpr RateButtonKind settings_rateno{false, sprites::menu_ratedown, 2.0 / 3, 45};

class RateButton final : public IconButton {
 public:
  RateButton(Game& game, const RateButtonKind& kind, newmenu_rate& prompt)
      : IconButton(game), kind(kind), prompt(prompt) {}

  void mouse_release() override { prompt.answer(kind.yes); }
  void draw_gui(Canvas& gui) const override {
    if (prompt.takes_answers()) IconButton::draw_gui(gui);
  }

 private:
  Icon icon() const override {
    return {.sprite = &kind.sprite, .at = game.layout().at(kind.across, 480), .angle = kind.angle};
  }

  const RateButtonKind& kind;
  newmenu_rate& prompt;
};

}  // namespace morvel
