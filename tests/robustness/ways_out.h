#pragma once

#include <gtest/gtest.h>

#include "support/player.h"

namespace morvel {

/// Lifts every finger, and gives the window a shape in which the game runs.
inline void calm_down(Player& player) {
  player.send(event::FocusLost{});
  for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
    player.send(event::ButtonChange{button, false});
  }
  player.window.windowed = player.window.display = design_size;
  player.wait(10);
}

/// What anyone would try who wants to leave the screen. A phone has its back key for Escape.
inline void try_to_leave(Player& player) {
  const auto clicked = [&](const Sprite& sprite) {
    const bool seen = player.sees(sprite);
    if (seen) player.tap(player.place_of(sprite));
    return seen;
  };
  if (!player.keyboard.is_hidden()) {
    player.tap(Key::Escape);
  } else if (player.device.phone && player.game.in_level() &&
             player.game.editor.pt == Dialog::EnterLink) {
    player.tap(player.game.layout().at(0.5, 479));  // there the back key erases the number
  } else if (!clicked(sprites::pausemenu_exit) && !clicked(sprites::pausemenu_save) &&
             !clicked(sprites::menu_backarrow) && !clicked(sprites::menu_ratedown)) {
    player.tap(player.device.phone ? Key::Backspace : Key::Escape);
  }
  player.wait(6);
}

inline testing::AssertionResult gets_back_to_main_menu(Player& player) {
  const Game& game = player.game;
  calm_down(player);
  for (int tries = 0; tries < 50; ++tries) {
    if (game.room() == Room::menuroom || !game.is_running()) return testing::AssertionSuccess();
    try_to_leave(player);
  }
  return testing::AssertionFailure()
         << "stuck in room " << static_cast<int>(game.room()) << ", pause state "
         << static_cast<int>(game.play.paused) << ", finish timer " << game.world.finishtimer;
}

}  // namespace morvel
