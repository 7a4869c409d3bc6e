#pragma once

#include "menus/controls.h"
#include "shell/transitions.h"

namespace morvel {

/// The arrow in the top left corner. On a phone the back key works it too.
class BackArrow : public IconButton {
 public:
  using IconButton::IconButton;

  void key_pressed(Key key) override {
    if (key == Key::Backspace && game.on_phone()) back_key();
  }

 protected:
  virtual void back_key() { mouse_release(); }

 private:
  Icon icon() const override { return {&sprites::menu_backarrow, {0, 0}}; }
};

class newmenu_back_1 final : public BackArrow {
 public:
  using BackArrow::BackArrow;

  void mouse_release() override { change_screen(game, Screen::MainMenu); }
};

/// To the options, or from the question of a level's deletion back to that level.
class newmenu_back_options final : public BackArrow {
 public:
  using BackArrow::BackArrow;

  void mouse_release() override {
    game.userlevels.led = false;
    change_screen(game, led ? Screen::LevelInfo : Screen::BackToOptions);
  }

 private:
  const bool led = game.userlevels.led;
};

}  // namespace morvel
