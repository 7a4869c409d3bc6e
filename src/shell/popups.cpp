/*
 * Keeps the cards in a queue in the shell state and works only on the front one, so the others
 * wait with their time unchanged. advance_popups counts the front card's time up to achstay and
 * back down to 0, then removes it. draw_popup turns the same time into a height, so the card
 * leaves the way it came.
 */
#include "shell/popups.h"

#include <algorithm>

namespace morvel {
namespace {

constexpr std::size_t slots = 3;
constexpr int sound_time = 5;
constexpr int resting_time = 45;
constexpr int achstay = 60;  // the time at which it turns round

}  // namespace

bool queue_popup(ShellState& shell, Popup popup) {
  if (shell.popups.size() == slots) return false;
  shell.popups.push_back(std::move(popup));
  return true;
}

void advance_popups(Game& game) {
  auto& popups = game.shell.popups;
  if (popups.empty()) return;
  Popup& front = popups.front();
  // The time passes this value again on the way down, where falling keeps the sound from
  // repeating.
  if (front.time == sound_time && !front.falling) game.play_effect(sounds::sach);
  front.time += front.falling ? -1 : 1;
  if (front.time == achstay) front.falling = true;
  // Comes last, because front refers to the element erased here.
  if (front.time == 0) popups.erase(popups.begin());
}

void draw_popup(const Game& game, Canvas& gui, bool reduced_motion) {
  if (game.shell.popups.empty()) return;
  const Popup& popup = game.shell.popups.front();
  const Layout layout = game.layout();
  const double h = layout.height;
  // With a height of 720, y is 1440 at time 1, 792 at 10 and 736 from 45 on. Reduced motion keeps
  // it at 736 throughout.
  const double y = h + h / (reduced_motion ? resting_time : std::min(popup.time, resting_time));
  const double x = layout.width / 2 - 122 * layout.px;

  draw_picture(gui, sprites::gui_ach_icons, static_cast<int>(popup.kind), {layout.width / 2, y});
  gui.text(popup.title, {x, y - h / 6.2},
           {.font = fonts::menulevelsbold.scaled(layout.px), .color = black});
  gui.text(popup.line, {x, y - h / 9},
           {.font = fonts::menulevels.scaled(layout.px), .color = black});
}

}  // namespace morvel
