/*
 * Turns the events of a frame into the state that the game reads. `begin_frame` hands each event
 * to its `take`, which queues key and button changes in a contact, and afterwards lets every
 * contact advance by one queued change. Text, wheel notches and pointer travel skip the queue and
 * count at once.
 */
#include "engine/input.h"

#include <utility>

#include "engine/characters.h"

namespace morvel {
namespace {

// Nobody empties the buffer while the keys steer a game.
constexpr std::size_t longest_typed_text = 4096;
// A burst of taps must not keep playing long after the fingers have stopped.
constexpr std::size_t longest_backlog = 8;

}  // namespace

// Waiting changes alternate between down and up, so an odd number of them flips the present state.
// With the key up and one change waiting it will be down, and a repeated down is dropped. A full
// backlog refuses only downs, so a release is never lost.
void Input::Contact::change(bool down, Vec2 at) {
  const bool will_be_down = now.held != (waiting.size() % 2 == 1);
  if (down == will_be_down || (down && waiting.size() >= longest_backlog)) return;
  waiting.push_back(at);
}

void Input::Contact::advance() {
  if (waiting.empty()) {
    now = {.held = now.held};
    return;
  }
  waiting.erase(waiting.begin());
  // The right side is built from the old state before it is assigned.
  now = {.held = !now.held, .pressed = !now.held, .released = now.held};
}

void Input::begin_frame(const std::vector<InputEvent>& events) {
  travel = {};
  notches = 0;
  for (const InputEvent& event : events) std::visit([this](const auto& e) { take(e); }, event);
  advance_keys();
  advance_pointer();
}

void Input::advance_keys() {
  active_keys.clear();
  for (auto& [key, contact] : real_keys) {
    contact.advance();
    if (contact.now.held || contact.now.released) active_keys[key] = contact.now;
    if (contact.now.pressed) last_pressed = key;
  }
  // Simulated keys come last and so replace the state of a real key; the exchange empties the set,
  // which limits them to one frame.
  for (const Key key : std::exchange(simulated, {})) active_keys[key] = {true, true, true};
}

void Input::advance_pointer() {
  position = latest_position;
  for (Contact& contact : buttons) {
    // A click lands where it was made, wherever the pointer has gone since.
    if (!contact.waiting.empty()) position = contact.waiting.front();
    contact.advance();
  }
}

bool Input::held(Key key) const {
  const auto found = active_keys.find(key);
  return found != active_keys.end() && found->second.held;
}

Key Input::any_held_key() const {
  for (const auto& [key, state] : active_keys) {
    if (state.held) return key;
  }
  return Key::None;
}

const Input::Switch& Input::button(MouseButton which) const {
  return buttons[static_cast<std::size_t>(which)].now;
}

void Input::simulate_release(Key key) { real_keys[key].change(false, {}); }

void Input::take(const event::KeyChange& change) { real_keys[change.key].change(change.down, {}); }

void Input::take(const event::Typed& typing) {
  // Text that does not fit is left out whole, not cut.
  if (typed.size() + typing.text.size() <= longest_typed_text) typed += typing.text;
  last_typed = after_characters(typing.text, character_count(typing.text) - 1);
}

void Input::take(const event::Erased&) { erase_last_character(typed); }

void Input::take(const event::PointerAt& move) { latest_position = move.position; }

void Input::take(const event::PointerTravel& move) { travel += move.distance; }

void Input::take(const event::ButtonChange& change) {
  // The place is stored with the change, so the order of move and button events matters.
  buttons[static_cast<std::size_t>(change.button)].change(change.down, latest_position);
}

void Input::take(const event::Wheel& wheel) { notches += wheel.notches; }

void Input::take(const event::FocusLost&) {
  for (auto& [key, contact] : real_keys) contact.change(false, {});
}

}  // namespace morvel
