/*
 * Plays the game at random for the robustness tests. play alternates between one action and a
 * short wait, which may be zero frames; act first looks at the state of the game, such as an open
 * console or text field, and otherwise throws dice for a key, a click, a drag or a disturbance.
 * Input goes in through Player, the game itself is just read, and all chance comes from the Dice,
 * so the same seed and start give the same play. Frames pass in wait alone, which also keeps the
 * record of rooms.
 */
#pragma once

#include <set>

#include "robustness/mutation.h"
#include "robustness/samples.h"
#include "support/player.h"

namespace morvel {

/// Does at random whatever hands can do, with no patience for fades: one action often begins in the
/// frame of the one before. It leans towards what leads somewhere, or it would never leave a menu.
class Monkey {
 public:
  // Keeps references, so the player and the dice must outlive the monkey.
  Monkey(Player& player, Dice& dice) : player(player), game(player.game), dice(dice) {}

  /// Stops early if the game ends.
  void play(long duration) {
    // The end counts from the frames already played, so play can be called again: after 100
    // frames, play(40) ends at 140. It can overshoot a little, because an action may wait for
    // frames of its own.
    for (const long end = frames + duration; frames < end && game.is_running();) {
      act();
      wait(dice.pick({0, 0, 1, 1, 2, 3, 7}));
    }
  }

  long frames = 0;
  std::set<Room> rooms_seen;

 private:
  // The checks run from the most to the least pressing state, and each leaves some chance to fall
  // through, so that odd input also arrives while a field or the console is open.
  void act() {
    const Vec2 window = game.window_size();
    // Brings back a usable window after disturb: 480 by 800 is too tall, 800 by 0 too low. Without
    // it most clicks could go to waste for the rest of the run.
    if ((window.y > window.x || window.y < 100) && dice.one_in(3)) return resize(design_size);
    if (game.console.chatopen && dice.one_in(2)) return run_command();
    if (game.userlevels.editing != Field::None && dice.one_in(2)) return fill_in(field_text());
    if (game.in_level() && game.editor.pt == Dialog::EnterLink && dice.one_in(2))
      return fill_in(dice.pick({"1", "2"}));
    if (game.in_level() && game.play.paused == Pause::Playing && !dice.one_in(3)) return steer();

    // Cases 8 to 15 fall to the default, so half of these throws click a target.
    switch (dice.below(16)) {
      case 0:
      case 1: return tap(any_key());
      // A key change without its counterpart, so keys can stay down or be let go without having
      // been pressed.
      case 2: return player.send(event::KeyChange{any_key(), dice.one_in(3)});
      case 3: return drag();
      case 4: return click(anywhere());
      case 5: return disturb();
      case 6: return game.in_level() ? run_command() : fill_clipboard();
      case 7: return player.send(event::Wheel{dice.between(-4, 4)});
      default: return click(a_target());
    }
  }

  // Also stops when the game ends, so an action under way cannot drive a finished game any
  // further.
  void wait(int count) {
    for (; count > 0 && game.is_running(); --count, ++frames) {
      player.wait();
      rooms_seen.insert(game.room());
    }
  }

  Key any_key() {
    using enum Key;
    // Escape stands here twice and so comes up in 2 of 21 draws.
    return dice.pick({Escape, Escape, Backspace, Enter, Space, Left, Up, Right, Down, W,    A,
                      S,      D,      R,         T,     C,     F2,   F3, F5,    F11,  Other});
  }

  void tap(Key key, int held = 0) {
    player.hold(key);
    // Erasing text is an event apart from the key, so a Backspace has to send both.
    if (key == Key::Backspace) player.send(event::Erased{});
    wait(held);
    player.let_go(key);
  }

  void steer() {
    if (game.room() == Room::EditRoom && dice.one_in(2)) {
      player.send(event::Wheel{dice.between(-5, 5)});
      return tap(Key::Space, 1);
    }
    // Mostly a short press, but 8 or 20 frames also try a key that is held down.
    tap(dice.pick({Key::W, Key::A, Key::S, Key::D}), dice.pick({1, 1, 8, 20}));
  }

  /// A held pointer can be outside the window.
  Vec2 anywhere() {
    // From 5 percent before one edge to 5 percent beyond the other: in a window 800 wide, x runs
    // from -40 to 840.
    return game.window_size() * Vec2{dice.between(-5, 105) / 100.0, dice.between(-5, 105) / 100.0};
  }

  /// A control, or a text: the rows of the lists and the answers of the prompts are no controls.
  Vec2 a_target() {
    std::vector<Rect> areas;
    game.stage.in_running_order().each([&](const Instance& instance) {
      if (const auto area = instance.hit_area()) areas.push_back(*area);
    });
    // Texts join in when there are fewer than three controls, and otherwise in a quarter of the
    // cases, so that they do not crowd out the controls.
    if (areas.size() < 3 || dice.one_in(4)) {
      for (const FlatDrawing& drawing : game.picture().gui) {
        if (const auto* text = std::get_if<DrawnText>(&drawing)) areas.push_back(text->bounds);
      }
    }
    // pick must not get an empty list, as it would take a remainder by zero.
    if (areas.empty()) return anywhere();
    const Rect area = dice.pick(areas);
    // Stays off the edges: in an area 200 wide that begins at 100, x lies between 120 and 280, at
    // half the height.
    return area.corner() + area.size() * Vec2{dice.between(1, 9) / 10.0, 0.5};
  }

  void click(Vec2 place) {
    const MouseButton button = dice.one_in(20) ? MouseButton::Right : MouseButton::Left;
    player.point_at(place);
    player.send(event::ButtonChange{button, true});
    // With 0 the press and the release fall into the same frame.
    wait(dice.pick({0, 1, 1, 1, 2, 8}));
    player.send(event::ButtonChange{button, false});
  }

  /// Now and then the button stays down.
  void drag() {
    // One drag in four begins on the arrow pad, which a random place would seldom hit.
    player.point_at(dice.one_in(4) ? game.shell.arrow_pad : anywhere());
    player.send(event::ButtonChange{MouseButton::Left, true});
    for (int legs = dice.between(1, 3); legs > 0; --legs) {
      wait(dice.between(1, 5));
      player.point_at(anywhere());
    }
    wait(1);
    if (!dice.one_in(8)) player.send(event::ButtonChange{MouseButton::Left, false});
  }

  std::string field_text() {
    // Names such as "Level 1" can clash with levels that exist already.
    return dice.one_in(2) ? odd_text(dice) : "Level " + std::to_string(dice.between(1, 9));
  }

  void fill_in(const std::string& text) {
    // No erasing adds to the old text, one cuts off its last character, and 50 empty any field of
    // up to 50 characters.
    for (int count = dice.pick({0, 1, 50}); count > 0; --count) player.send(event::Erased{});
    player.send(event::Typed{text});
    wait(1);
    tap(Key::Enter, 1);
  }

  void run_command() {
    // T is pressed just to open the console; in an open one this step is left out.
    if (!game.console.chatopen) tap(Key::T, 1);
    fill_in(console_line());
    // Otherwise the console is left as the command left it, and act may find it open next time.
    if (dice.one_in(2)) tap(Key::Escape, 1);
  }

  std::string console_line() {
    // Each chance applies to what the lines before it let through, so "/end" comes up in about 1
    // of 145 lines and seldom cuts a run short.
    if (dice.one_in(4)) return "/warp " + std::to_string(dice.below(room_count));
    if (dice.one_in(12)) return "/tp " + position_on_board();
    if (dice.one_in(100)) return "/end";
    std::string line = dice.pick({"",
                                  "/finish",
                                  "/help",
                                  "/tp",
                                  "/warp",
                                  "/say",
                                  "/reload",
                                  "/gamemode",
                                  "/level",
                                  "/pos",
                                  "/restart",
                                  "/restart true",
                                  "/restart false",
                                  "/save-all",
                                  "/edit flat",
                                  "/edit swap",
                                  "/gamerule",
                                  "/gamerule bk",
                                  "/gamerule speed",
                                  "/gamerule moves",
                                  "/gamerule restarts",
                                  "/gamerule totalmoves",
                                  "/gamerule title",
                                  "/gamerule desc"});
    // Up to two arguments, fitting or not, follow any of the commands, including those that take
    // none.
    for (int words = dice.pick({0, 1, 1, 1, 2}); words > 0; --words) {
      line += ' ' + (dice.one_in(2) ? odd_text(dice) : std::to_string(dice.between(0, 9)));
    }
    return line;
  }

  std::string position_on_board() {
    const std::string x = std::to_string(dice.between(440, 520));
    return x + ' ' + std::to_string(dice.between(280, 360));
  }

  void fill_clipboard() {
    const std::string code = encode_level(random_shared_level(dice));
    // Half of the codes stay whole, so that pasting also gets past the decoder.
    player.device.clipboard_text = dice.one_in(2) ? code : mutated_code(dice, code);
  }

  // Sets both sizes, so the result does not depend on which of them is in use.
  void resize(Vec2 size) { player.window.windowed = player.window.display = size; }

  void disturb() {
    switch (dice.below(5)) {
      case 0: return player.send(event::FocusLost{});
      case 1: return player.send(event::Typed{odd_text(dice)});
      case 2: return player.send(event::PointerTravel{anywhere() - game.layout().centre()});
      // The new step length stays until another disturbance changes it. Zero tries frames in which
      // no time passes.
      case 3: player.timing.step_seconds = dice.pick({0.0, 0.001, 0.001, 0.2}); return;
      default:
        // Vec2 has to be named, because the type cannot be deduced from nested braces. The sizes
        // include empty, tiny, upright and very wide windows.
        return resize(dice.pick<Vec2>({{0, 0},
                                       {800, 0},
                                       {0, 600},
                                       {1, 1},
                                       {480, 800},
                                       {600, 600},
                                       {640, 360},
                                       {5000, 120},
                                       {7680, 4320}}));
    }
  }

  Player& player;
  // Const, so the monkey can look at the game but has to act through the player.
  const Game& game;
  Dice& dice;
};

}  // namespace morvel
