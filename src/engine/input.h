#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input_events.h"

namespace morvel {

/// The state of the keys and the pointer during one frame.
class Input {
 public:
  /// A key or a button. It changes at most once a frame and further changes wait their turn, so a
  /// tap shorter than a step is pressed and held for one frame and released in the next.
  struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;
  };

  void begin_frame(const std::vector<InputEvent>& events);

  /// The keys of which there is anything to say in this frame.
  const std::map<Key, Switch>& keys() const { return active_keys; }
  bool held(Key key) const;
  /// `Key::None` when no key is held.
  Key any_held_key() const;
  Key last_key() const { return last_pressed; }
  const std::string& last_character() const { return last_typed; }

  const Switch& button(MouseButton which) const;
  /// In window pixels.
  Vec2 pointer() const { return position; }
  /// How far a held pointer has travelled since the last frame.
  Vec2 pointer_travel() const { return travel; }
  int wheel_notches() const { return notches; }

  /// In the next frame the key is pressed, held and released.
  void simulate(Key key) { simulated.insert(key); }
  void drop_simulated_keys() { simulated.clear(); }
  /// The key counts as up from the next frame on, even if a finger stays on it.
  void simulate_release(Key key);
  void place_pointer(Vec2 to) { position = latest_position = to; }

  /// The typed-text buffer: characters are appended and Backspace takes the last one off.
  std::string typed;

 private:
  struct Contact {
    Switch now;
    std::vector<Vec2> waiting;  // changes still to come, each with the pointer's place at the time

    void change(bool down, Vec2 at);
    void advance();
  };

  void take(const event::KeyChange& change);
  void take(const event::Typed& typing);
  void take(const event::Erased&);
  void take(const event::PointerAt& move);
  void take(const event::PointerTravel& move);
  void take(const event::ButtonChange& change);
  void take(const event::Wheel& wheel);
  void take(const event::FocusLost&);
  void advance_keys();
  void advance_pointer();

  std::map<Key, Contact> real_keys;
  std::set<Key> simulated;
  std::map<Key, Switch> active_keys;
  Key last_pressed = Key::None;
  std::string last_typed;

  std::array<Contact, 2> buttons;
  Vec2 position{-1, -1};
  Vec2 latest_position = position;
  Vec2 travel;
  int notches = 0;
};

}  // namespace morvel
