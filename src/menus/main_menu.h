#pragma once

#include "menus/controls.h"

namespace morvel {

/// What the main menu, the game's first screen, shows at the sprites' own size in a window of the
/// design size. The platform reads them while it opens the window.
inline constexpr SpriteFrame main_menu_images[] = {
    {&sprites::MenuBackgrounds, 0},  {&sprites::menu_gametitle, 0},
    {&sprites::menu_playgame, 0},    {&sprites::menu_playgame, 1},
    {&sprites::menu_achievement, 0}, {&sprites::menu_achievement, 1},
    {&sprites::menu_cube2, 0},       {&sprites::menu_cube2, 1},
};

/// A button of the main menu. It acts once, and not while the game is closing.
class MainMenuButton : public IconButton {
 public:
  MainMenuButton(Game& game, Screen leads_to) : IconButton(game), leads_to(leads_to) {}

  void mouse_release() override;

 protected:
  virtual void chosen() {}

 private:
  const Screen leads_to;
  bool timer2 = false;  // it has acted
};

/// One of the three large buttons in the middle.
class LargeButton : public MainMenuButton {
 public:
  LargeButton(Game& game, const Sprite& sprite, double across, Screen leads_to)
      : MainMenuButton(game, leads_to), sprite(sprite), across(across) {}

  std::optional<Rect> hit_area() const override {
    return within_quarter(*MainMenuButton::hit_area(), game.window_size().x);
  }

 private:
  Icon icon() const override { return {&sprite, game.layout().at(across, 500)}; }
  Relief relief() const override { return Relief::tall(mouse); }

  const Sprite& sprite;
  const double across;
};

/// It also draws the game's title and the footer.
class newmenu_play final : public LargeButton {
 public:
  explicit newmenu_play(Game& game)
      : LargeButton(game, sprites::menu_playgame, 0.5, Screen::LevelSelect) {}

  void create() override { game.userlevels.scrollretain = 0; }
  void draw_gui(Canvas& gui) const override;

 private:
  void chosen() override { game.menus.cl = game.menus.cl2 = false; }
};

class newmenu_ach final : public LargeButton {
 public:
  explicit newmenu_ach(Game& game)
      : LargeButton(game, sprites::menu_achievement, 0.25, Screen::Achievements) {}
};

class newmenu_gear final : public LargeButton {
 public:
  explicit newmenu_gear(Game& game)
      : LargeButton(game, sprites::menu_cube2, 0.75, Screen::UserLevels) {}

 private:
  void chosen() override { game.menus.cl2 = true; }
};

class newmenu_sett final : public MainMenuButton {
 public:
  explicit newmenu_sett(Game& game) : MainMenuButton(game, Screen::Options) {}

 private:
  Icon icon() const override { return {.sprite = &sprites::menu_settings, .scale = 768.0 / 1150}; }
};

/// The options icon as a part of the room, where a view can magnify it.
class newmenu_settings final : public MainMenuButton {
 public:
  explicit newmenu_settings(Game& game) : MainMenuButton(game, Screen::Options) {}

  std::optional<Rect> hit_area() const override;
  void draw(Scene& scene) const override;
  void draw_gui(Canvas&) const override {}

 private:
  Icon icon() const override { return {.sprite = &sprites::menu_settings, .scale = 2.0 / 3}; }
};

/// Closes the game from full screen, where the window has no button of its own for that.
class newmenu_shutdown final : public IconButton {
 public:
  explicit newmenu_shutdown(Game& game);

  void create() override { game.menus.ending = false; }
  void mouse_release() override;
  void step() override;
  void draw_gui(Canvas& gui) const override;
  void draw_gui_end(Canvas& gui) const override { gui.fill(black.with_alpha(fade)); }

 private:
  Icon icon() const override { return {&sprites::mainmenu_close, game.layout().at(1, 0)}; }
  Relief relief() const override { return Relief::centred(mouse); }
  bool hidden() const { return game.on_phone() || !game.platform.window.is_full_screen(); }

  const bool rm;
  double fade = 0;
};

}  // namespace morvel
