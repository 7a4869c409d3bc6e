/*
 * Runs the game on the desktop frame by frame until `run_frame` returns false. The desktop is made
 * before the game that uses its platform, and so is destroyed after it.
 */
#include <iostream>
#include <string_view>

#include "app/rooms.h"
#include "desktop/desktop.h"
#include "menus/main_menu.h"

int main(int argc, char** argv) {
  using namespace morvel;

  const bool phone = argc == 2 && std::string_view{argv[1]} == "--phone";
  if (argc > 1 && !phone) {
    std::cerr << "usage: morvel [--phone]\n";
    return 2;
  }

  try {
    Desktop desktop{{"Morvel", design_size, phone, main_menu_images}};
    Game game{desktop.platform(), morvel_blueprint()};
    game.start();
    while (desktop.run_frame(game)) {
    }
  } catch (const PlatformError& error) {
    std::cerr << "morvel: " << error.what() << '\n';
    return 1;
  }
}
