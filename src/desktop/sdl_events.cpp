/*
 * Turns one SDL event into the engine events it stands for, in the order in which they are to be
 * handled. It keeps no state, but asks SDL and the window for the mouse mode, the held buttons and
 * the density. The answer therefore depends on the moment of the call, not on when the event was
 * queued.
 */
#include "desktop/sdl_events.h"

namespace morvel {
namespace {

Key key_of(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_UP: return Key::Up;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F5: return Key::F5;
    case SDLK_F11: return Key::F11;
    default: break;
  }
  // Letters go by their symbol, wherever the key sits, and become capital codes: SDLK_d gives 'D'.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<Key>('A' + key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return static_cast<Key>(key.sym);
  // On a layout without Latin letters, the keys count by their places.
  if (key.sym > 0x7F && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    // On a Russian layout the key in the place of A yields a Cyrillic letter, above 0x7F, and
    // still counts as A.
    return static_cast<Key>('A' + (key.scancode - SDL_SCANCODE_A));
  }
  return Key::Other;
}

std::vector<InputEvent> translate_key(const SDL_KeyboardEvent& raw) {
  const Key key = key_of(raw.keysym);
  const bool down = raw.state == SDL_PRESSED;
  std::vector<InputEvent> events;
  // A held key reports one press, but its repeats still reach the next line, so that holding
  // Backspace goes on erasing.
  if (!raw.repeat) events.emplace_back(event::KeyChange{key, down});
  if (down && key == Key::Backspace) events.emplace_back(event::Erased{});
  return events;
}

std::vector<InputEvent> translate_motion(const SDL_MouseMotionEvent& raw,
                                         const DesktopWindow& window) {
  if (!SDL_GetRelativeMouseMode()) {
    // SDL counts in window units and the engine in pixels: at density 2, (100, 50) becomes (200,
    // 100).
    return {event::PointerAt{vector_of(raw.x, raw.y) * window.density()}};
  }
  // In relative mode the pointer has no meaningful place, so only its travel is passed on,
  // unscaled.
  if (window.pointer_steers()) return {event::PointerTravel{vector_of(raw.xrel, raw.yrel)}};
  return {};
}

std::vector<InputEvent> translate_button(const SDL_MouseButtonEvent& raw,
                                         const DesktopWindow& window) {
  if (raw.button != SDL_BUTTON_LEFT && raw.button != SDL_BUTTON_RIGHT) return {};
  const event::ButtonChange change{
      raw.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
      raw.state == SDL_PRESSED};
  if (SDL_GetRelativeMouseMode()) return {change};
  // The place comes first, so that the click is handled where it happened.
  return {event::PointerAt{vector_of(raw.x, raw.y) * window.density()}, change};
}

}  // namespace

std::vector<InputEvent> translate(const SDL_Event& raw, const DesktopWindow& window) {
  switch (raw.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translate_key(raw.key);
    case SDL_TEXTINPUT: return {event::Typed{raw.text.text}};
    case SDL_MOUSEMOTION: return translate_motion(raw.motion, window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return translate_button(raw.button, window);
    // SDL counts turns away from the user as positive, so here those come out negative.
    case SDL_MOUSEWHEEL: return {event::Wheel{-raw.wheel.y}};
    case SDL_WINDOWEVENT:
      if (raw.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return {event::FocusLost{}};
      // A pointer that leaves with no button held is put outside the window, so that it rests on
      // nothing. During a drag its last place stands.
      if (raw.window.event == SDL_WINDOWEVENT_LEAVE && SDL_GetMouseState(nullptr, nullptr) == 0) {
        return {event::PointerAt{{-1, -1}}};
      }
      return {};
    default: return {};
  }
}

}  // namespace morvel
