#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/look.h"
#include "common/state.h"
#include "engine/engine.h"

namespace morvel {

class Game;

/// What the game is made of. Only the top of the program knows every kind, so it comes from there.
struct Blueprint {
  std::vector<KindId> kind_order;
  void (*furnish)(Game& game, Room room);
};

/// The engine, with Morvel's rooms and shared state.
class Game final : public Engine {
 public:
  Game(const Platform& platform, const Blueprint& blueprint);

  Room room() const { return static_cast<Room>(room_number()); }
  bool in_level() const { return room() == Room::PlayRoom || room() == Room::EditRoom; }
  /// When the frame is over, without a transition.
  void go_to(Room room) { go_to_room_number(static_cast<int>(room)); }

  template <class Kind, class... Arguments>
  Kind& create(Arguments&&... arguments) {
    return stage.create<Kind>(*this, std::forward<Arguments>(arguments)...);
  }

  std::string say(const Text& text) const { return std::string{text.in(shell.langnum)}; }
  Layout layout() const { return {window_size(), platform.typesetter}; }
  bool on_phone() const { return platform.device.is_phone(); }
  /// A mouse is always somewhere; a finger only while it is down.
  bool pointer_is_present() const { return !on_phone() || input.button(MouseButton::Left).held; }
  void log(std::string_view line) const { platform.device.log(line); }
  /// Silent while sound effects are off.
  void play_effect(const Sound& effect, int priority = 0) const;

  ShellState shell;
  WorldState world;
  PlayState play;
  ConsoleState console;
  MenuState menus;
  EditorState editor;
  UserLevelState userlevels;

 private:
  void place_instances() override { furnish(*this, room()); }
  void reset_state() override;

  void (*furnish)(Game& game, Room room);
};

/// The base of every kind of the game.
class Object : public Instance {
 public:
  explicit Object(Game& game, double drawn_at = 0) : game(game) { depth = drawn_at; }

 protected:
  Game& game;
};

/// An object that knows when the pointer is over its hit area.
class Button : public Object {
 public:
  using Object::Object;

  void mouse_enter() override { mouse = true; }
  void mouse_leave() override { mouse = false; }
  /// A finger does not hover before it presses.
  void mouse_press() override { mouse_enter(); }

 protected:
  bool mouse = false;
};

}  // namespace morvel
