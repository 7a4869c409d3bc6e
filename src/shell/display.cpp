/*
 * Applies the stored preferences to the window and fits the first view to its shape. Preferences
 * are read from the files on each call, so no copy here can go stale. The two portrait functions
 * share the test is_portrait, so the halted instances and the message over them go together.
 */
#include "shell/display.h"

#include "common/preferences.h"

namespace morvel {
namespace {

constexpr Text portrait_message{"Screen dimensions not supported",
                                "Dimensiones de pantalla no soportado",
                                "Dimensions de l'écran non valides"};

// A square window counts as wide.
bool is_portrait(const Game& game) { return game.window_size().y > game.window_size().x; }

}  // namespace

void apply_display_preferences(Game& game) {
  game.platform.window.set_texture_interpolation(prefs::pixelint.stored(game.files) == 1);
  game.platform.window.set_full_screen(prefs::full.stored(game.files) == 1);
}

bool fit_window_to_display(Game& game) {
  const double width = game.platform.window.display_size().x;
  if (width >= design_size.x) return false;
  // The factor keeps the design's proportions: a display 1000 wide gives a window about 562 high.
  game.platform.window.resize({width, width * 0.5622254});
  return true;
}

void toggle_full_screen(Game& game, bool vsync) {
  const double stored = prefs::full.stored(game.files);
  if (stored != 0 && stored != 1) return;
  const bool full = stored == 0;
  game.platform.window.set_full_screen(full);
  // Vsync is on only in full screen, so leaving full screen also turns it off.
  game.platform.window.set_vsync(full && vsync);
  prefs::full.store(game.files, full);
}

void save_screenshot(Game& game) {
  const std::string png = game.platform.window.photograph(game.picture());
  // With an empty result nothing is written, and an earlier screenshot stays.
  if (!png.empty()) game.files.write("screenshot.png", png);
}

void canvas_fullscreen(Game& game, double base, double width, double height) {
  game.platform.window.resize({width, height});
  game.platform.window.centre();
  const double aspect = width / height;
  // The longer side gets the base. With base 1000, a window of 1600 by 800 gives a view of 1000 by
  // 500, and one of 600 by 1200 gives 500 by 1000.
  const Vec2 size = aspect < 1 ? Vec2{base * aspect, base} : Vec2{base, base / aspect};
  game.views[0].region = Rect::from(game.views[0].region.corner(), size);
}

void block_portrait_window(Game& game, const Instance& keeper) {
  // A wide window needs this call too, as it wakes what an earlier tall frame put to sleep.
  if (!is_portrait(game)) return game.stage.activate_all();
  game.stage.deactivate_all_but(keeper);
  game.platform.window.hold_pointer(false);  // or the window could not be dragged wide again
}

void draw_portrait_block(const Game& game, Canvas& gui) {
  if (!is_portrait(game)) return;
  const Layout layout = game.layout();
  gui.fill(sprites::MenuBackgrounds, 0);
  draw_label(gui,
             {.text = game.say(portrait_message),
              .at = layout.centre(),
              .font = fonts::current2,
              .anchor = anchor::middle,
              .wrap_width = layout.width,
              .line_spacing = 50},
             Relief::centred());
}

void refresh_mouse_leave(Game& game) {
  if (!game.on_phone()) return;
  game.stage.in_running_order().each([](Instance& instance) { instance.mouse_leave(); });
}

}  // namespace morvel
