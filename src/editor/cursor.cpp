#include "editor/cursor.h"

#include "world/shapes.h"

namespace morvel {

void Cursor::start_move(Direction direction) {
  if (moving || direction == Direction::None) return;
  moving = true;
  movetimer = cell_pitch;
  movedir = direction;
}

void Cursor::step() {
  // A swipe is lost while the cursor slides, so with touch controls it hurries.
  const double speed = game.shell.touchcontrols == 1 ? 4 : 2;
  if (movetimer == 0) {
    moving = false;
  } else if (game.stage.blocked(body, body.position + unit(movedir))) {
    movetimer = 0;
  } else {
    movetimer -= speed;
    body.position += unit(movedir) * speed;
  }
}

void Cursor::jump_to(Place place) {
  body.position = centre_of(place);
  moving = false;
  movetimer = 0;
}

void Cursor::draw(Scene& scene) const {
  scene.box(shapes::column(body.position, 6.1, -12.1, -0.9), {textures::cursor, false, 0.5});
}

}  // namespace morvel
