/*
 * Feeds scripted input to a game in this process and reads the result back from its picture. Input
 * collects in a queue through send(), and nothing happens until wait() steps the game, which hands
 * the queue over. Taps, typing and moves are built from these two. Queries such as texts(), cube()
 * and place_of() search the current picture, so they show the state after the last frame that was
 * waited for.
 */
#include "support/player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/rooms.h"
#include "common/save_file.h"
#include "engine/characters.h"
#include "world/obj_playercube.h"
#include "world/steering.h"

namespace morvel {

Player::Player(const Start& start) : game(platform(), morvel_blueprint()) {
  // Files and device are set before the game starts, so that it finds them from its first frame.
  files.working = start.files;
  device.phone = start.phone;
  window.windowed = start.window;
  window.display = start.display;
  game.start();
  wait();
  if (!start.enters_level) return;
  click(sprites::menu_playgame);
  click(game.say(level_word) + " 1");
}

void Player::send(const InputEvent& input) {
  // Input that the keyboard takes does not join the queue.
  if (!keyboard.takes(input)) pending.push_back(input);
}

void Player::wait(int frames) {
  for (; frames > 0 && game.is_running(); --frames) {
    // The exchange empties the queue, so input reaches one frame only: in wait(3), the second and
    // third frames get none.
    game.step({std::exchange(pending, {}), timing});
    if (!game.has_new_picture()) continue;
    game.draw();
    ++pictures_drawn;
  }
}

int Player::wait_until(const std::function<bool()>& condition, int longest) {
  // The condition is tested before a frame runs, so one that already holds costs 0 frames.
  for (int frames = 0; frames <= longest; ++frames) {
    if (condition()) return frames;
    wait();
  }
  throw std::runtime_error{"waited in vain"};
}

void Player::tap(Key key) {
  hold(key);
  // Erasing is an event of its own, apart from the key going down.
  if (key == Key::Backspace) send(event::Erased{});
  let_go(key);
  wait(2);
}

void Player::type(std::string_view text) {
  while (!text.empty()) {
    // The sizes differ by the bytes of the first character, so a character of several bytes is
    // sent whole. For "12" the rest is "2" and "1" is sent.
    const std::string_view rest = after_characters(text, 1);
    send(event::Typed{std::string{text.substr(0, text.size() - rest.size())}});
    wait();
    text = rest;
  }
}

void Player::enter(std::string_view text) {
  // The erasures and the new text share one frame, in this order; Enter follows in a later one.
  for (int i = 0; i < 64; ++i) send(event::Erased{});
  send(event::Typed{std::string{text}});
  wait();
  tap(Key::Enter);
}

void Player::command(std::string_view line) {
  if (!game.console.chatopen) tap(Key::T);
  enter(line);
}

void Player::press(Vec2 place) {
  point_at(place);
  send(event::ButtonChange{MouseButton::Left, true});
  wait();
}

void Player::release() {
  send(event::ButtonChange{MouseButton::Left, false});
  wait();
}

void Player::tap(Vec2 place) {
  press(place);
  release();
}

void Player::drag(Vec2 from, Vec2 to, int steps) {
  press(from);
  point_at(to);
  // The pointer stays at the far end for this many frames with the button down. With 0 steps, its
  // arrival and the release fall into the same frame.
  wait(steps);
  release();
}

void Player::click(Vec2 place) {
  tap(place);
  settle();
}

void Player::move(Key key) {
  tap(key);
  const auto at_rest = [&] {
    const auto* cube = game.stage.find<obj_playercube>();
    // No cube at all counts as rest, or a move that leaves the board would wait in vain.
    return !cube || (!cube->is_moving() && game.world.bump == 0 && game.world.newspawndelay <= 0);
  };
  wait_until(at_rest);
  // A cube without a floor has missed one floor test by now, and falls at the next.
  if (game.world.onfloor < 2 && game.play.paused == Pause::Playing) {
    // The cube still looks at rest here, so two frames pass before the wait for one that has a
    // floor under it again.
    wait(2);
    wait_until([&] { return game.world.onfloor > 0 && at_rest(); });
  }
}

void Player::move(Direction direction) {
  for (const Key key : {Key::W, Key::A, Key::S, Key::D}) {
    // The key for a direction depends on the camera, so it is looked up for each move.
    if (direction_for(key, game.play.cameradirection) == direction) return move(key);
  }
}

void Player::move(std::string_view arrows) {
  for (const char arrow : arrows) {
    move(arrow == '^' ? Key::W : arrow == '<' ? Key::A : arrow == 'v' ? Key::S : Key::D);
  }
}

std::optional<Vec3> Player::cube() const {
  for (const Face& face : game.picture().faces) {
    // Picks the cube's upward face. Half the sum of two opposite corners is its middle, and the
    // centre lies 4 below: corners (0, 0, 8) and (8, 8, 8) give (4, 4, 4).
    if (face.texture != &textures::cube || face.normal.z != 1) continue;
    const auto& [a, b, c, d] = face.corners;
    return Vec3{(a.x + c.x) / 2, (a.y + c.y) / 2, a.z - 4};
  }
  return {};
}

Place Player::cell() const {
  const std::optional<Vec3> centre = cube();
  if (!centre) throw std::runtime_error{"no cube is drawn"};
  const Vec2 cells = (Vec2{centre->x, centre->y} - centre_of({0, 0})) / cell_pitch;
  const Place place{static_cast<int>(cells.x), static_cast<int>(cells.y)};
  // The casts above cut off fractions, so the way back must give the same point. A cube 2.5 cells
  // along is cut to 2, whose centre differs, and throws.
  if (centre_of(place) != Vec2{centre->x, centre->y}) {
    throw std::runtime_error{"the cube stands between two cells"};
  }
  return place;
}

int Player::counter_at(double across) const {
  for (const DrawnText& text : texts()) {
    if (text.bounds.contains(game.layout().at(across, 50))) return std::stoi(text.text);
  }
  throw std::runtime_error{"no counter is drawn"};
}

int Player::stars_shown() const {
  return static_cast<int>(all_of(sprites::pausemenu_stars, 1).size());
}

bool Player::sees_pause_screen() const {
  // The play button alone does not settle it, so a screen that also has stars is ruled out.
  return sees(sprites::pausemenu_play) && !sees(sprites::pausemenu_stars);
}

template <class Drawn>
std::vector<Drawn> Player::drawn() const {
  std::vector<Drawn> found;
  // The room comes before the GUI, and find() relies on this order when it takes the last match as
  // the topmost.
  for (const auto* layer : {&game.picture().room, &game.picture().gui}) {
    for (const FlatDrawing& drawing : *layer) {
      if (const auto* match = std::get_if<Drawn>(&drawing)) found.push_back(*match);
    }
  }
  return found;
}

std::vector<DrawnText> Player::texts() const {
  const std::vector<DrawnText> all = drawn<DrawnText>();
  std::vector<DrawnText> faces;
  for (const DrawnText& text : all) {
    const auto is_its_face = [&](const DrawnText& other) {
      return other.color != black && other.text == text.text && other.bounds.overlaps(text.bounds);
    };
    // A black text is dropped if the same words in another colour overlap it: black "12" behind
    // white "12" leaves one entry, while a lone black "12" stays.
    if (text.color != black || std::ranges::none_of(all, is_its_face)) faces.push_back(text);
  }
  return faces;
}

std::optional<DrawnText> Player::find(std::string_view text) const {
  std::optional<DrawnText> topmost;
  for (const DrawnText& candidate : drawn<DrawnText>()) {
    if (trimmed(candidate.text) == text) topmost = candidate;
  }
  return topmost;
}

std::vector<DrawnSprite> Player::all_of(const Sprite& sprite, std::optional<int> frame) const {
  std::vector<DrawnSprite> found = drawn<DrawnSprite>();
  std::erase_if(found, [&](const DrawnSprite& candidate) {
    // Without a frame, every frame of the sprite matches.
    return candidate.sprite != &sprite || (frame && candidate.frame != frame);
  });
  return found;
}

int Player::faces(const Texture& texture) const {
  return static_cast<int>(std::ranges::count(game.picture().faces, &texture, &Face::texture));
}

std::vector<DrawnShape> Player::shapes() const { return drawn<DrawnShape>(); }

Vec2 Player::place_of(std::string_view text) const {
  const std::optional<DrawnText> found = find(text);
  if (!found) throw std::runtime_error{"not on the screen: " + std::string{text}};
  // Blanks around a text move its ink away from the middle.
  const auto width = [&](std::string_view part) {
    return game.platform.typesetter.width(found->font, part);
  };
  // For "  Play" and a search for "Play", this is the width of the two blanks, and half the width
  // of "Play" is added to reach its middle.
  const double before = width(std::string_view{found->text}.substr(0, found->text.find(text)));
  return {found->bounds.left + before + width(text) / 2, found->bounds.centre().y};
}

Vec2 Player::place_of(const Sprite& sprite) const {
  const std::vector<DrawnSprite> found = all_of(sprite);
  if (found.empty()) throw std::runtime_error{"not on the screen: " + std::string{sprite.file}};
  return sprite.bounds(found.front().at, found.front().scale).centre();
}

IniDocument Player::file(const std::string& name) const {
  const auto found = files.working.find(name);
  // A file that does not exist reads as an empty document.
  return IniDocument::parse(found == files.working.end() ? "" : found->second);
}

double Player::saved(std::string_view section, std::string_view key) const {
  return file(std::string{save_file_name}).number(section, key);
}

}  // namespace morvel
