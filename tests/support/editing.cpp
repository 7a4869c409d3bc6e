/*
 * Plays the level editor through keys, wheel and clicks on a Player. build_board() moves the
 * cursor to each cell that differs from a default one and calls place_block(), which picks the
 * block before placing it. Frames pass between steps, so each reads the state the last one left.
 */
#include "support/editing.h"

#include "editor/obj_leveleditor.h"
#include "userlevels/info_screen.h"
#include "world/steering.h"

namespace morvel {

void begin_new_level(Player& player) {
  player.click(sprites::menu_cube2);
  player.click(sprites::menu_add);
}

void create_level(Player& player, std::string_view name) {
  begin_new_level(player);
  player.click(player.game.layout().at(0.5, 166));
  player.enter(name);
}

void open_editor(Player& player) { player.click(player.game.say(leveleditor_edit.text)); }

void move_cursor_to(Player& player, Place place) {
  const auto& cursor = *player.game.stage.find<obj_leveleditor>();
  for (const Key key : {Key::W, Key::A, Key::S, Key::D}) {
    // Each key covers just its own share of the way. With the cursor 2 cells short along one axis,
    // the key pointing there gets 2 and taps twice, while the opposite key gets -2 and does not
    // tap.
    const Vec2 way = unit(direction_for(key, player.game.play.cameradirection));
    const Vec2 cells = (centre_of(place) - cursor.position) * way / cell_pitch;
    for (double left = cells.x + cells.y; left > 0; --left) {
      player.tap(key);
      player.wait(5);
    }
  }
}

void choose_block(Player& player, Block block) {
  player.send(event::Wheel{-block_count});
  player.wait();
  player.wait_until([&] {
    if (player.game.editor.currentblockplace == block) return true;
    player.send(event::Wheel{1});
    return false;
  });
}

void place_block(Player& player, Cell cell) {
  choose_block(player, cell.block);
  player.tap(Key::Space);
  player.wait(3);
  if (!is_linked(cell.block)) return;

  const bool on = starts_on(cell.link);
  // The number of a link that starts on includes an offset, which is taken off before typing; the
  // tap below tells the dialog the rest.
  player.type(std::to_string(static_cast<int>(cell.link) - (on ? already_on_offset : 0)));
  if (on) player.tap(player.game.layout().at(0.5, 415));
  player.tap(Key::Enter);
  player.wait();
}

void build_board(Player& player, const Board& board) {
  for (const Place place : serpentine_order) {
    if (board[place] == Cell{}) continue;
    move_cursor_to(player, place);
    place_block(player, board[place]);
  }
}

void save_and_leave(Player& player) {
  player.tap(Key::Escape);
  player.tap(player.place_of(sprites::pausemenu_save));
  player.wait_until([&] { return player.game.room() == Room::menuleveleditinfo; });
  player.settle();
}

}  // namespace morvel
