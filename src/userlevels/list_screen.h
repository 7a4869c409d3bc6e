#pragma once

#include "menus/back_arrows.h"
#include "menus/scrolling_list.h"
#include "userlevels/level_library.h"

namespace morvel {

/// The player's own levels. It shows only a message until world 6 has been finished.
class newmenu_le_room final : public ScrollingList {
 public:
  explicit newmenu_le_room(Game& game);

  void draw_gui(Canvas& gui) const override;

 private:
  Content load() override;
  void pick(std::size_t row) override;

  const bool unlocked;
  std::vector<UserLevel> userlevels;
  bool never_used = false;
};

class leveleditor_newlevel final : public MarkedTextButton {
 public:
  using MarkedTextButton::MarkedTextButton;

  void create() override;
  void mouse_press() override;
  void mouse_release() override;
  void global_mouse_release(MouseButton button) override;

 private:
  Label label() const override;
  std::optional<Icon> mark(Vec2 label_start) const override;

  bool me = false;  // the press fell on it too: a drag of the list may end here
};

/// The back arrow of the list and of the info screen.
class newmenu_back_le final : public BackArrow {
 public:
  using BackArrow::BackArrow;

  void mouse_release() override;

 private:
  void back_key() override;
  void go_back();
};

/// A cube in the top right corner that opens the list.
class newmenu_leveleditor final : public IconButton {
 public:
  using IconButton::IconButton;

  void mouse_release() override { change_screen(game, Screen::UserLevels); }

 private:
  Icon icon() const override { return {&sprites::menu_cube, game.layout().at(1, 2)}; }
};

}  // namespace morvel
