/*
 * Describes each setting as a constant and gives all rows one shared behaviour. A click flips the
 * value, applies it where the kind has an apply function, and stores it. Some kinds are locked by
 * the platform or by the value of another row, which the lock functions look up on the stage. A
 * locked row keeps its value but ignores clicks and shows a fixed mark.
 */
#include "settings/setting_row.h"

namespace morvel {
namespace {

bool on_phone(const Game& game) { return game.on_phone(); }

// The phone is tested first, so there the other row is not looked up. Only a value of exactly 0
// counts as off here, whereas without_touch takes anything but 1 as off.
bool keyboard_is_certain(const Game& game) {
  return !game.on_phone() && SettingRow::value_of(game, settings_mobile) == 0;
}

bool without_touch(const Game& game) {
  return !game.on_phone() && SettingRow::value_of(game, settings_mobile) != 1;
}

// Touch is tested as well because a locked arrows row can still hold a 1.
bool without_arrows(const Game& game) {
  return without_touch(game) || SettingRow::value_of(game, settings_arrows) != 1;
}

}  // namespace

const SettingKind settings_into{
    .preference = prefs::pixelint,
    .top = 200,
    .text = {"Pixel Interpolation", "Interpolación de Píxeles", "Interpolation Pixel"},
    .apply = [](Game& game, bool on) { game.platform.window.set_texture_interpolation(on); },
};
const SettingKind settings_full{
    .preference = prefs::full,
    .top = 264,
    .text = {"Full Screen", "Pantalla Completa", "Plein Écran"},
    .apply = [](Game& game, bool on) { game.platform.window.set_full_screen(on); },
    .is_locked = on_phone,
    .ticked_when_locked = true,
};
const SettingKind settings_reducemotion{
    prefs::rm, 328, {"Reduced Motion", "Movimiento Reducido", "Mouvement Réduit"}};
const SettingKind settings_vsync{prefs::vsync, 392, {"V-Sync", "V-Sync", "V-Sync"}};
const SettingKind settings_soundeffects{
    prefs::sef, 456, {"Sound Effects", "Efectos de Sonido", "Effets Sonores"}};
// The shell has its own copy of this setting, which must change along with the stored one.
const SettingKind settings_playmusic{
    .preference = prefs::music,
    .top = 520,
    .text = {"Music", "Música", "Musique"},
    .apply = [](Game& game, bool on) { game.shell.music = on ? 1 : 0; },
};
// The only kind with a second text: the wording shows the state, so it has no checkbox.
const SettingKind settings_graphics{
    .preference = prefs::lighting,
    .top = 584,
    .text = {"Graphics: Fancy/Auto", "Gráficos: Lujoso/Auto", "Graphique: Fantaisie/Auto"},
    .text_when_off = Text{"Graphics: Fast", "Gráficos: Rápido", "Graphique: Vite"},
};

const SettingKind settings_mobile{
    .preference = prefs::mobile,
    .top = 200,
    .text = {"Mobile Controls", "Controles Táctiles", "Commandes Tactiles"},
    .is_locked = on_phone,
    .ticked_when_locked = true,
};
const SettingKind settings_caminvert{
    prefs::inve, 264, {"Invert Rotation", "Invertir Rotación", "Inverser la Rotation"}};
// Without touch controls on a computer a keyboard is taken for granted, so the row is locked and
// shown ticked.
const SettingKind settings_keyboard{
    .preference = prefs::keyboard,
    .top = 328,
    .text = {"Physical Keyboard", "Teclado Físico", "Clavier Physique"},
    .is_locked = keyboard_is_certain,
    .ticked_when_locked = true,
};
const SettingKind settings_arrows{
    .preference = prefs::arr,
    .top = 392,
    .text = {"Touch Arrows", "Flechas de Toque", "Flèches à L'écran"},
    .is_locked = without_touch,
};
const SettingKind settings_noswipe{
    .preference = prefs::ns,
    .top = 456,
    .text = {"Disable Swiping", "No Deslices Para Moverte", "Désactiver Swipe pour Déplacer"},
    .is_locked = without_arrows,
};

// A row of this kind must be on the stage, since the result of the search is used without a test.
// Rows that lock one another therefore belong on the same page.
double SettingRow::value_of(const Game& game, const SettingKind& kind) {
  return game.stage.find<SettingRow>([&](const SettingRow& row) { return &row.kind == &kind; })
      ->value;
}

void SettingRow::mouse_release() {
  if (locked() || !is_switch()) return;
  // The value becomes exactly 0 or 1: from 0 the setting goes on, from 1 it goes off.
  const bool on = value == 0;
  value = on;
  if (kind.apply) kind.apply(game, on);
  kind.preference.store(game.files, on);
}

Label SettingRow::label() const {
  if (!kind.text_when_off) {
    return beside_mark(game.say(kind.text), kind.top, white_unless(locked()));
  }
  // A value that is not a switch leaves the text blank, as there is no state to name.
  return centred(is_switch() ? game.say(value == 1 ? kind.text : *kind.text_when_off) : "",
                 kind.top);
}

std::optional<Icon> SettingRow::mark(Vec2 label_start) const {
  if (locked()) {
    // The tick comes from the kind and not from the value, so full screen looks ticked on a phone
    // whatever is stored.
    Icon box = checkbox(label_start, kind.ticked_when_locked);
    box.shadow = white_unless(!kind.ticked_when_locked);
    box.face = locked_grey;
    return box;
  }
  if (kind.text_when_off || !is_switch()) return {};
  return checkbox(label_start, value == 1);
}

}  // namespace morvel
