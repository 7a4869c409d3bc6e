/*
 * Samples the real frame rate on every fourth call and, while the F3 display is on, plots it as
 * marks that scroll left. Each sample becomes one mark, and four samples together become a wider
 * mark for their mean. The display and its counters answer keys only in debug mode. Turning the
 * display on or off removes the marks, so a new graph starts empty.
 */
#include "play/diagnostics.h"

#include <numeric>

#include "engine/numbers.h"
#include "play/orbit.h"

namespace morvel {
namespace {

constexpr int steps_between_samples = 4;
constexpr std::size_t samples_in_a_mean = 4;

std::string text_of(std::string_view text) { return std::string{text}; }
std::string text_of(double number) { return number_text(number); }

// Codes appear in the block as their numbers, because a scoped enum converts to neither of the
// types above.
template <class Code>
requires std::is_enum_v<Code> std::string text_of(Code code) {
  return std::to_string(static_cast<int>(code));
}

// Needs at least one part, since an empty pack cannot be folded with +.
std::string joined(const auto&... parts) { return (text_of(parts) + ...); }

}  // namespace

void Diagnostics::sample_frame_rate() {
  if (++fps_real_wait < steps_between_samples) return;
  fps_real_wait = 0;
  // Refreshed even while the display is off, so draw has a recent rate as soon as it is turned on.
  fps_real_live = game.timing().real_rate();
  if (!game.play.f3) return;

  game.create<GraphMark>(f3stat, fps_real_live);
  fps_av.push_back(fps_real_live);
  if (fps_av.size() < samples_in_a_mean) return;
  game.create<GraphMark>(f3stat2, std::reduce(fps_av.begin(), fps_av.end()) / samples_in_a_mean);
  fps_av.clear();
}

void Diagnostics::key_held(Key key) {
  if (!game.play.debugmodeactive) return;
  // Letting go of C alone keeps the count; it starts again from 0 when F3 is released.
  if (key == Key::C && game.input.held(Key::F3)) ++pressingc;
}

void Diagnostics::key_released(Key key) {
  if (key != Key::F3 || !game.play.debugmodeactive) return;
  game.performance_overlay = game.play.f3 = !game.play.f3;
  pressingc = 0;
  game.stage.destroy_all<GraphMark>();
}

void Diagnostics::quit_if_asked() {
  // The count has to pass 90, so the 91st counted call is the first that quits.
  if (pressingc <= 90) return;
  game.platform.device.message_box("Quitting");
  game.end_game();
}

void Diagnostics::draw(Canvas& gui) const {
  const PlayState& play = game.play;
  if (!play.f3) return;
  const WorldState& world = game.world;
  const Input& input = game.input;
  const Vec3 eye = camera_eye(play);
  const std::string lines[] = {
      joined("Move Dir: ", world.movedir, " SPEED: ", game.timing().rate_reached, " FPS: ",
             fps_real_live, " LKEY: ", input.last_key(), " CHARKEY: ", input.last_character(),
             " KEY: ", input.any_held_key(), " EA: ", play.endalpha),
      joined("SUB: 0 Bridge Toggle 1/2/3: ", world.bridgetoggle.toggle, ",",
             world.bridgetoggle.toggle2, ",", world.bridgetoggle.toggle3),
      joined("R/L: 0 On Floor:", world.onfloor),
      joined("Direction: ", play.cameradirection, " Last ID: ", world.portals.portalid2,
             " Current ID: ", world.portals.portal, " Portal X/Y: ", world.portals.exit.x, ",",
             world.portals.exit.y),
      joined("Pitch: ", camera_pitch, " RT: ", world.restart, " SV: ", game.editor.saving2,
             " PAUSED: ", play.paused),
      joined("X/Y/X: ", eye.x, ", ", eye.y, ", ", eye.z, " WW/WH: ", gui.size().x, ", ",
             gui.size().y),
      joined("Mouse Displace X: ", mouse_displacement(game).x),
      joined("Mouse Displace Y: ", mouse_displacement(game).y),
  };
  for (double top = 16; const std::string& line : lines) {
    gui.text(line, {1, top}, {.font = default_font, .color = f3stat.color});
    top += 16;
  }
}

GraphMark::GraphMark(Game& game, const GraphMarkKind& kind, double frame_rate)
    : Object(game), kind(kind) {
  // Five frames per second are one pixel of height: a rate of 60 puts the mark 12 above the bottom
  // of the design.
  position = {200, design_size.y - frame_rate / 5};
}

void GraphMark::step() {
  if (++wait == steps_between_samples) {
    wait = 0;
    // A sample's mark is 3 + 3 = 6 wide, so marks made four steps apart lie edge to edge. The
    // mean's mark is 21 + 3 = 24 wide and spans its four samples. Changing this shift, the
    // interval or the reaches alone would leave gaps or overlaps.
    position.x -= 6;
  }
  if (!game.room_area().contains(position)) destroy();
}

void GraphMark::draw_gui(Canvas& gui) const {
  // In a window lower than the design the graph would lie beneath the bottom edge.
  const double y = position.y - std::fmax(design_size.y - gui.size().y, 0);
  gui.rectangle({position.x - kind.reach_left, y - 3, position.x + 3, y + 3}, kind.color);
}

}  // namespace morvel
