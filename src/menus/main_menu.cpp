/*
 * Handles the main menu's releases, some of its drawing, and the fade that closes the game. A
 * button that leads on latches at its first release, and the shared game.menus.ending blocks it
 * once closing has begun. newmenu_shutdown sets that flag, then darkens the screen step by step
 * until the game ends.
 */
#include "menus/main_menu.h"

#include <utility>

#include "common/preferences.h"
#include "shell/transitions.h"

namespace morvel {

void MainMenuButton::mouse_release() {
  if (game.menus.ending || std::exchange(timer2, true)) return;
  change_screen(game, leads_to);
  chosen();
}

void newmenu_play::draw_gui(Canvas& gui) const {
  const Layout layout = game.layout();
  LargeButton::draw_gui(gui);
  draw_picture(gui, sprites::menu_gametitle, 0, {layout.width / 2, layout.height / 6.25});
  draw_label(gui, {game.shell.version, layout.at(0.5, 756), fonts::footer, anchor::bottom_centre},
             Relief::on_shadow(true));
}

std::optional<Rect> newmenu_settings::hit_area() const {
  const Vec2 scale{icon().scale, icon().scale};
  return game.shown_view().to_window(icon().sprite->bounds({}, scale), game.window_size());
}

void newmenu_settings::draw(Scene& scene) const {
  const Vec2 scale{icon().scale, icon().scale};
  scene.flat.sprite(*icon().sprite, 0, {}, scale);
  scene.flat.sprite(*icon().sprite, 1, Vec2{1, 1} * relief().face, scale);
}

newmenu_shutdown::newmenu_shutdown(Game& game)
    : IconButton(game), rm(prefs::rm.stored(game.files) == 1) {}

void newmenu_shutdown::mouse_release() {
  if (hidden()) return;
  // A second release during the fade ends the game at once, as rm does at the first.
  if (std::exchange(game.menus.ending, true) || rm) game.end_game();
  fade = 0.01;
}

void newmenu_shutdown::step() {
  // Zero means that no fade has begun. From 0.01 it takes 14 steps to reach 0.99.
  if (fade > 0) fade += 0.07;
  if (fade >= 0.98) game.end_game();
}

void newmenu_shutdown::draw_gui(Canvas& gui) const {
  if (!hidden()) IconButton::draw_gui(gui);
}

}  // namespace morvel
