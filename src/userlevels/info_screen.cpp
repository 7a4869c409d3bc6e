/*
 * Runs the screen of one user level, where it can be played, edited, deleted, given another theme
 * or shared. create fills the fields of game.userlevels, and the controls work from these, going
 * to LevelLibrary for what is stored. While newlevel is set there is no stored level behind the
 * fields; of the controls here only pasting then works, and a successful paste clears the flag.
 * LevelAction leads out of the screen and locks it with intrans until the transition ends.
 */
#include "userlevels/info_screen.h"

#include <algorithm>

#include "shell/awards.h"
#include "shell/music.h"
#include "shell/transitions.h"
#include "userlevels/current_level.h"

namespace morvel {
namespace {

constexpr Text before_theme_number{"World ", "Tema del Mundo ", "Monde "};
constexpr Text after_theme_number{" Theme", "", " Thème"};

constexpr Text share_label{"Share Level", "Comparte Este Nivel", "Partager ce Niveau"};
constexpr Text shared_message{"Level code was copied to your clipboard",
                              "Código de nivel copiado al portapapeles",
                              "Code de niveau copié vers le presse-papiers"};
constexpr Text paste_label{"Paste Level Code", "Pega Código de Nivel", "Coller le Code de Niveau"};
constexpr Text wrong_message{"Invalid level code", "Código de nivel no válido",
                             "Code de niveau non valide"};

/// Without the copies, the room would open on whatever level was there before.
bool bring_level_out(Game& game, std::initializer_list<std::string_view> targets) {
  // The first copy that fails ends the attempt before cl is set or the music fades, so the player
  // stays on this screen with nothing else changed.
  for (const std::string_view target : targets) {
    if (!LevelLibrary{game.files}.copy_out(current_level(game.userlevels), target)) return false;
  }
  game.menus.cl = true;
  fade_out_menu_music(game);
  return true;
}

Screen play(Game& game) {
  if (!bring_level_out(game, {played_level_file})) return Screen::None;
  // Given only after the copy has succeeded, so a failed attempt earns nothing.
  give_award(game, Award::TenOutOfTen);
  return Screen::Play;
}

Screen edit(Game& game) {
  const bool ready = bring_level_out(game, {played_level_file, edited_level_file});
  return ready ? Screen::Edit : Screen::None;
}

Screen ask_to_delete(Game& game) {
  // Stays set while the confirm screen is open; create clears it when this screen opens again.
  game.userlevels.led = true;
  return Screen::Confirm;
}

// Draws six-digit numbers until one gives a name that the library does not hold yet.
std::string unused_shared_name(Game& game, const LevelLibrary& library) {
  for (;;) {
    std::string name =
        "Shared Level " + std::to_string(game.platform.device.random(100000, 999999));
    if (!library.is_taken(name)) return name;
  }
}

}  // namespace

// The number is the button's place across the screen: 0.25 is a quarter of the way from the left.
const LevelActionKind leveleditor_play{{"Play", "Juegalo", "Joue-le"}, 0.25, play};
const LevelActionKind leveleditor_edit{{"Edit", "Editarlo", "Modifier"}, 0.5, edit};
const LevelActionKind leveleditor_delete{{"Delete", "Borra", "Supprimer"}, 0.75, ask_to_delete};

void newmenu_lee_room::create() {
  UserLevelState& state = game.userlevels;
  state.editing = Field::None;
  state.led = false;
  if (state.fieldlevelid == 0) state.newlevel = true;  // the console can lead here without a level
  // Relies on newlevel being settled by the line above. The name and the description start with
  // the same text.
  if (state.newlevel) state.fieldlevelname = state.fieldleveldesc = game.say(new_level_text);

  SharedLevel level;
  // A new level, or one that cannot be read, takes the defaults of SharedLevel.
  if (!state.newlevel) level = LevelLibrary{game.files}.read(current_level(state)).value_or(level);
  state.fieldbk = level.theme;
  state.fieldlevelmoves = level.moves;
}

void newmenu_lee_room::draw(Scene& scene) const {
  // Themes count from 1, frames from 0.
  scene.flat.fill(sprites::menubks, game.userlevels.fieldbk - 1);
}

void LevelAction::mouse_release() {
  if (input_is_locked(game.userlevels) || controls_are_grey(game.userlevels)) return;
  const Screen next = kind.act(game);
  // None means that the action failed. The lock is set only after this test, or a failure would
  // leave the controls dead with no transition to free them.
  if (next == Screen::None) return;
  game.userlevels.intrans = true;
  change_screen(game, next);
}

Label LevelAction::label() const {
  return {.text = game.say(kind.text),
          .at = game.layout().at(kind.across, 264),
          .face = white_unless(controls_are_grey(game.userlevels))};
}

std::optional<Rect> leveleditor_bkchanger::hit_area() const {
  const Layout layout = game.layout();
  const Rect arrows = layout.bounds(arrow(-1)).joined(layout.bounds(arrow(1)));
  // One area spans the text, both arrows and the gap between them, because mouse_release tells the
  // arrows apart only by the side of the centre.
  return TextButton::hit_area()->joined(arrows.grown({16 * layout.px, 0}));
}

void leveleditor_bkchanger::mouse_release() {
  UserLevelState& state = game.userlevels;
  if (state.mki || controls_are_grey(state)) return;
  const double offset = game.input.pointer().x - game.window_size().x / 2;
  // The side of the window's centre gives +1 or -1, and the exact centre 0. From theme 3, a
  // pointer 40 to the left gives 2; at either end the clamp holds the theme where it is.
  const int theme = std::clamp(state.fieldbk + (offset > 0) - (offset < 0), 1, world_count);
  // The shown theme changes only if the library has stored it, so the screen and the file agree.
  if (LevelLibrary{game.files}.set_theme(current_level(state), theme)) state.fieldbk = theme;
}

void leveleditor_bkchanger::draw_gui(Canvas& gui) const {
  TextButton::draw_gui(gui);
  for (const int way : {-1, 1}) draw_icon(gui, arrow(way), Relief::on_shadow(mouse));
}

Label leveleditor_bkchanger::label() const {
  const std::string number = std::to_string(game.userlevels.fieldbk);
  return centred(game.say(before_theme_number) + number + game.say(after_theme_number), 392,
                 white_unless(controls_are_grey(game.userlevels)));
}

Icon leveleditor_bkchanger::arrow(int way) const {
  const Layout layout = game.layout();
  const Label text = label();
  // Frames go in pairs, each face followed by its shadow: 0 and 1 point right, 2 and 3 left.
  const int face = way > 0 ? 0 : 2;
  const bool at_the_end = game.userlevels.fieldbk == (way > 0 ? world_count : 1);
  return {.sprite = &sprites::menu_choose,
          .at = text.at + Vec2{way * (layout.text_width(text.text) / 2 + 30 * layout.px), 0},
          .shadow_frame = face + 1,
          .face_frame = face,
          .face = at_the_end ? locked_grey : text.face};
}

void leveleditor_sharelevel::mouse_release() {
  const UserLevelState& state = game.userlevels;
  // controls_are_grey would not do here, as it also holds for a new level, which is just when
  // pasting must work.
  if (input_is_locked(state) || state.editing != Field::None) return;
  state.newlevel ? paste() : share();
}

void leveleditor_sharelevel::step() {
  if (shared > 0) --shared;
  if (wrong > 0) --wrong;
}

Label leveleditor_sharelevel::label() const {
  if (game.userlevels.newlevel) {
    // Returns before the face is set below, since the grey test would hold for a new level and dim
    // a button that works.
    return corner_label(game.layout(), game.say(wrong > 0 ? wrong_message : paste_label));
  }
  Label text = corner_label(game.layout(), game.say(shared > 0 ? shared_message : share_label));
  text.face = white_unless(controls_are_grey(game.userlevels));
  return text;
}

void leveleditor_sharelevel::share() {
  // Reads the stored level rather than the fields on screen, and does nothing if that fails.
  const auto level = LevelLibrary{game.files}.read(current_level(game.userlevels));
  if (!level) return;
  const std::string code = encode_level(*level);
  // Returns before the timer is set, so the clipboard message does not appear on a phone.
  if (game.on_phone()) return game.platform.device.share(code);
  game.platform.device.set_clipboard(code);
  shared = 100;
}

void leveleditor_sharelevel::paste() {
  const std::optional<SharedLevel> level = decode_level(game.platform.device.clipboard());
  if (!level) {
    // label() shows the error while this is above 0, and step() counts it down, so it lasts 50
    // steps.
    wrong = 50;
    return;
  }
  LevelLibrary library{game.files};
  const std::optional<UserLevel> stored = library.import(unused_shared_name(game, library), *level);
  // If the import fails, the screen stays on the new level and can take another paste.
  if (!stored) return;
  // Sets the slot, name and description and clears newlevel, which turns this button into the
  // share button. Theme and moves are not part of UserLevel and have to follow separately.
  make_current(game.userlevels, *stored);
  game.userlevels.fieldbk = level->theme;
  game.userlevels.fieldlevelmoves = level->moves;
}

}  // namespace morvel
