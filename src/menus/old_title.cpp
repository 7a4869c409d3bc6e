/*
 * Runs a title menu as separate objects that meet in `game.menus`. Pressing the play entry sets
 * `playanimation`, upon which the entries and the logo, each counting on its own timer, slide off
 * to the right. Behind them a generator keeps creating boxes that fly straight on until they leave
 * the room or, while `menuhover` is set, touch the hitbox.
 */
#include "menus/old_title.h"

#include "common/depths.h"

namespace morvel {
namespace {

struct Flight {
  Vec2 direction;
  double speeds[5];
};

constexpr Flight flights[] = {
    {{0, -1}, {4, 6, 8, 21, 16}},
    {{0, 1}, {12, 7, 5, 4, 22}},
    {{1, 0}, {4, 6, 9, 14, 21}},
    {{-1, 0}, {21, 13, 8, 7, 5}},
};

}  // namespace

OldEntry::OldEntry(Game& game, const OldEntryKind& kind) : Object(game), kind(kind) {
  position = {160, kind.top};
}

void OldEntry::create() {
  // Kinds are told apart by address, which works because an inline variable is a single object in
  // the whole program.
  if (&kind != &menu_play) return;
  game.menus.playanimation = game.menus.menuhover = false;
  game.create<menu_mouse_hitbox>();
}

std::optional<Rect> OldEntry::hit_area() const {
  // It reaches back over the slide, so that an entry does not slip from under the pointer.
  const Rect area = Rect::from(position - Vec2{30, 4}, {260, 64});
  return game.shown_view().to_window(area, game.window_size());
}

void OldEntry::mouse_press() {
  if (&kind == &menu_play) game.menus.playanimation = true;
}

void OldEntry::step() {
  // `way` is 1 while sliding out, -1 while sliding back and 0 at either end. The slide is at most
  // 5 steps of 5 units, and the 30 units in `hit_area` cover those 25.
  const int way = scrolling ? scroll < 5 : -(scroll > 0);
  scroll += way;
  position.x += 5 * way;
  // The timer stands still until play is pressed. Delays of 0, 5 and 10 then make the entries
  // leave on the 1st, 6th and 11th step.
  if (game.menus.playanimation && ++localtimer > kind.steps_before_leaving) position.x += 45;
}

void OldEntry::draw(Scene& scene) const {
  const std::string text = game.say(kind.text);
  scene.flat.text(text, position + Vec2{2, 2}, {.font = fonts::current, .color = black});
  scene.flat.text(text, position, {fonts::current});
}

void title::step() {
  if (game.menus.playanimation && ++localtimer > 2) position.x += 56;
}

void title::draw(Scene& scene) const {
  scene.flat.sprite(sprites::spr_title_slides, 0, position, {1, 1});
}

randomboxesgenerator::randomboxesgenerator(Game& game)
    : Object(game, depths::menu_background), interval(game.platform.device.random(0, 13)) {}

void randomboxesgenerator::step() {
  // An interval of 0 or 1 brings the next five boxes on the following step, one of 3 on the third.
  if (--interval > 0) return;
  interval = game.platform.device.random(0, 3);
  for (int box = 0; box < 5; ++box) game.create<randomboxes>();
}

randomboxes::randomboxes(Game& game) : Object(game, depths::screen_backdrop) {
  Device& dice = game.platform.device;
  position.x = dice.random(0, 1024);
  position.y = dice.random(0, 768);
  frame = dice.random(0, sprites::spr_title_boxeseffect.frames - 1);
  const Flight& flight = flights[dice.random(0, 3)];
  velocity = flight.direction * flight.speeds[dice.random(0, 4)];
  contact_radius = sprites::spr_title_boxeseffect.size.x / 2;
}

void randomboxes::step() {
  position += velocity;
  if (!game.room_area().overlaps(sprites::spr_title_boxeseffect.bounds(position, {1, 1}))) {
    destroy();
  }
}

void randomboxes::collisions() {
  if (game.menus.menuhover && !game.stage.touching<menu_mouse_hitbox>(*this).empty()) destroy();
}

void randomboxes::draw(Scene& scene) const {
  scene.flat.sprite(sprites::spr_title_boxeseffect, frame, position, {1, 1});
}

}  // namespace morvel
