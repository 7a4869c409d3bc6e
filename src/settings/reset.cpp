#include "settings/reset.h"

#include "common/preferences.h"
#include "common/save_file.h"
#include "shell/transitions.h"
#include "userlevels/current_level.h"

namespace morvel {
namespace {

// By reset type.
constexpr Text reset_questions[] = {
    {"", "", ""},
    {"Reset all progress?", "¿Desea restablecer todo el progreso?",
     "Voulez-vous réinitialiser tous les progrès?"},
    {"Reset all game settings?", "¿Desea restablecer todos los ajustes?",
     "Voulez-vous réinitialiser tous les paramètres?"},
    {"Completely reset the game?", "¿Quieres restablecer todo por completo?",
     "Voulez-vous réinitialiser complètement?"},
};
constexpr Text delete_question{"Delete ", "¿Eliminar ", "Supprimer "};
constexpr Text confirm_label{"Confirm", "Confirmo", "Confirme"};
constexpr Text cancel_label{"Cancel", "Cancelo", "J'annule"};

Screen carry_out(Files& files, Reset type) {
  if (type == Reset::Preferences || type == Reset::Everything) files.remove(preferences_file);
  if (type == Reset::Progress || type == Reset::Everything) files.remove(save_file_name);
  if (type != Reset::Everything) return Screen::Options;
  files.remove(played_level_file);
  files.remove(edited_level_file);
  LevelLibrary{files}.remove_all();
  return Screen::RestartGame;
}

}  // namespace

void newmenu_resetconfirm::draw_gui(Canvas& gui) const {
  const std::string question =
      led ? game.say(delete_question) + '"' + game.userlevels.fieldlevelname + "\"?"
          : game.say(reset_questions[static_cast<int>(game.menus.resettype)]);
  draw_label(gui, {question, game.layout().at(0.5, 137)}, Relief::on_shadow());
}

void settings_confirmreset::mouse_release() {
  // The transition comes first, while the preference for reduced motion is still there.
  change_screen(game, Screen::UserLevels);
  if (!led) {
    game.shell.menulocal = carry_out(game.files, game.menus.resettype);
    return;
  }
  LevelLibrary{game.files}.remove(current_level(game.userlevels));
  game.userlevels.fieldlevelid = 0;  // a Cancel that follows at once must not show it again
  game.userlevels.led = false;
}

Label settings_confirmreset::label() const { return centred(game.say(confirm_label), 264); }

void settings_cancelreset::mouse_release() {
  game.userlevels.led = false;
  change_screen(game, led ? Screen::LevelInfo : Screen::Options);
}

Label settings_cancelreset::label() const { return centred(game.say(cancel_label), 328); }

}  // namespace morvel
