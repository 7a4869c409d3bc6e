#pragma once

#include "common/game.h"

namespace morvel {

enum class ButtonRow { Parked, Pause, Finish };

/// One of the three places of a row, with the flag that tells its icon to look hovered.
struct ButtonSlot {
  double across;
  bool PlayState::*hover;

  Vec2 centre(const Layout& layout, ButtonRow row) const {
    return {layout.width * across, layout.height / (row == ButtonRow::Finish ? 1.36 : 1.65)};
  }
};

inline constexpr ButtonSlot left_slot{0.25, &PlayState::exithover};
inline constexpr ButtonSlot centre_slot{0.5, &PlayState::resumehover};
inline constexpr ButtonSlot right_slot{0.75, &PlayState::replayhover};

/// Brings in the buttons of one screen and parks the others.
void place_level_buttons(Game& game, ButtonRow row);

/// The hit area under an icon of the pause or the finish screen. The icons outlast their buttons
/// during the exit fade, so the screens draw them.
class LevelButton : public Object {
 public:
  LevelButton(Game& game, const ButtonSlot& slot, std::initializer_list<ButtonRow> rows)
      : Object(game), slot(slot), rows(rows) {}

  std::optional<Rect> hit_area() const override;
  void mouse_enter() override { game.play.*slot.hover = true; }
  void mouse_leave() override { game.play.*slot.hover = false; }
  void mouse_press() override { mouse_enter(); }

  void place(ButtonRow shown);

 private:
  const ButtonSlot& slot;
  const std::vector<ButtonRow> rows;  // the screens that have it
  ButtonRow row = ButtonRow::Parked;
};

class gui_resume final : public LevelButton {
 public:
  explicit gui_resume(Game& game) : LevelButton(game, centre_slot, {ButtonRow::Pause}) {}

  void mouse_release() override;
};

/// Restarts in place; in the editor it opens the block chooser.
class gui_restartlevel final : public LevelButton {
 public:
  explicit gui_restartlevel(Game& game) : LevelButton(game, right_slot, {ButtonRow::Pause}) {}

  void mouse_release() override;
  void end_step() override;
  /// Takes the button away, and with it the hover look that it gave its icon.
  void withdraw();

 private:
  int tick = 0;  // end steps until the pause ends, which waits for the new cube
};

/// Leaves for the menus; in the editor it saves first.
class gui_exittomenu final : public LevelButton {
 public:
  explicit gui_exittomenu(Game& game)
      : LevelButton(game, left_slot, {ButtonRow::Pause, ButtonRow::Finish}) {}

  void mouse_release() override;
};

class gui_playagain final : public LevelButton {
 public:
  explicit gui_playagain(Game& game) : LevelButton(game, right_slot, {ButtonRow::Finish}) {}

  void mouse_release() override;
};

class gui_nextlevel final : public LevelButton {
 public:
  explicit gui_nextlevel(Game& game) : LevelButton(game, centre_slot, {ButtonRow::Finish}) {}

  void mouse_release() override;
};

}  // namespace morvel
