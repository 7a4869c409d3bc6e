/*
 * Draws the pause and finish screens and moves the finish screen's animation on. Both use the
 * state Pause::Screen, and on_finish_screen tells them apart. advance_finish_screen changes the
 * field of view and endalpha once a step, and the drawing functions read them. The backdrop has
 * its own function so that the HUD can be drawn between it and the buttons.
 */
#include "play/screens.h"

#include "play/level_buttons.h"
#include "play/pause.h"

namespace morvel {
namespace {

/// The icons of these screens lie on rows that follow the width, so their relief does too: a design
/// unit is W/1366 across and H/768 down. The face sinks one unit towards its shadow when hovered.
void draw_button(const Game& game, Canvas& gui, const Sprite& sprite, const ButtonSlot& slot,
                 ButtonRow row, Color tint = white) {
  const Layout layout = game.layout();
  const Vec2 unit = Vec2{layout.width, layout.height} / design_size;
  const Vec2 at = slot.centre(layout, row);
  const Vec2 scale{layout.px, layout.px};
  // Compares addresses, so the turn applies only when the sprite passed is this very object, not a
  // copy.
  const double angle = &sprite == &sprites::pausemenu_exit ? 45 : 0;  // a plus becomes a cross
  gui.sprite(sprite, 0, at + unit * 2, scale, tint, angle);
  // The shadow stays two units off, so a hovered face covers half the way to it.
  gui.sprite(sprite, 1, game.play.*slot.hover ? at + unit : at, scale, tint, angle);
}

void draw_pause_screen(const Game& game, Canvas& gui) {
  using namespace sprites;
  // The editor has the same three slots, but its outer two show save and cube in place of exit and
  // replay.
  const bool editing = game.room() == Room::EditRoom;
  gui.fill(black.with_alpha(0.6));
  draw_button(game, gui, pausemenu_play, centre_slot, ButtonRow::Pause);
  draw_button(game, gui, editing ? pausemenu_save : pausemenu_exit, left_slot, ButtonRow::Pause);
  draw_button(game, gui, editing ? pausemenu_cube : pausemenu_replay, right_slot, ButtonRow::Pause);
}

void draw_stars(const Game& game, Canvas& gui) {
  const Layout layout = game.layout();
  const Vec2 scale{layout.px, layout.px};
  const Vec2 shadow_offset{layout.width / 683, layout.width / 384};
  const bool has_par = game.play.totalmoves > 0;
  for (int star = 1; star <= 3; ++star) {
    const Vec2 at{layout.width / 2 + (star - 2) * 145 * layout.px, layout.height / 2.475};
    // Frames come in pairs, shadow then face: 0 and 1 for a star that was won, 2 and 3 for one
    // that was not. With finishstars at 2, the third star takes 2 and 3. A level without a par
    // shows all three from the first pair, tinted.
    const int shadow = !has_par || star <= game.world.finishstars ? 0 : 2;
    gui.sprite(sprites::pausemenu_stars, shadow, at + shadow_offset, scale, white_unless(!has_par));
    gui.sprite(sprites::pausemenu_stars, shadow + 1, at, scale, white_unless(!has_par));
  }
}

void draw_finish_screen(const Game& game, Canvas& gui) {
  using namespace sprites;
  draw_stars(game, gui);
  draw_button(game, gui, pausemenu_play, centre_slot, ButtonRow::Finish,
              white_unless(!game.play.has_next));
  draw_button(game, gui, pausemenu_exit, left_slot, ButtonRow::Finish);
  draw_button(game, gui, pausemenu_replay, right_slot, ButtonRow::Finish);
}

}  // namespace

void advance_finish_screen(Game& game) {
  if (!on_finish_screen(game)) return;
  PlayState& play = game.play;
  if (play.fov < 50.04) play.fov += 0.08;
  // From 0 the fade takes 40 steps; with rm at 1 the backdrop is there at once.
  play.endalpha = play.rm == 1 ? 1 : std::fmin(play.endalpha + 0.025, 1);
  if (game.world.finishtimer == 5) centre_pointer(game);
}

void draw_finish_backdrop(const Game& game, Canvas& gui) {
  if (on_finish_screen(game))
    gui.fill(sprites::menubks, backdrop_frame(game.play.bk), game.play.endalpha);
}

void draw_pause_or_finish_screen(const Game& game, Canvas& gui) {
  // Must be asked first, since the finish screen also satisfies the test for the pause screen
  // below.
  if (on_finish_screen(game)) {
    draw_finish_screen(game, gui);
  } else if (game.play.paused == Pause::Screen) {
    draw_pause_screen(game, gui);
  }
}

}  // namespace morvel
