/*
 * Carries out the answers on the confirm screen, which serves both the resets and the deletion of
 * a level. Each answer is an AnswerKind with one function for either purpose, and the screen's
 * objects choose by the led they kept. The kind of reset comes from resettype, which the reset
 * page sets beforehand.
 */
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

// Progress and Preferences each remove one file and return to the options. Everything removes
// both, then the played level, the edited level and the whole library, and restarts the game.
void reset(Game& game) {
  const Reset type = game.menus.resettype;
  const bool everything = type == Reset::Everything;
  // The transition comes first, while the preference for reduced motion is still there.
  change_screen(game, everything ? Screen::RestartGame : Screen::Options);

  Files& files = game.files;
  if (everything || type == Reset::Preferences) files.remove(preferences_file);
  if (everything || type == Reset::Progress) files.remove(save_file_name);
  if (!everything) return;
  files.remove(played_level_file);
  files.remove(edited_level_file);
  LevelLibrary{files}.remove_all();
}

void delete_level(Game& game) {
  change_screen(game, Screen::UserLevels);
  // The current level is looked up before fieldlevelid is cleared on the next line.
  LevelLibrary{game.files}.remove(current_level(game.userlevels));
  game.userlevels.fieldlevelid = 0;  // a Cancel that follows at once must not show it again
}

}  // namespace

const AnswerKind settings_confirmreset{
    {"Confirm", "Confirmo", "Confirme"}, 264, reset, delete_level};
// Cancel leads back to where the question came from: the options for a reset, the level's page for
// a deletion.
const AnswerKind settings_cancelreset{
    .text = {"Cancel", "Cancelo", "J'annule"},
    .top = 328,
    .answer_reset = [](Game& game) { change_screen(game, Screen::Options); },
    .answer_delete = [](Game& game) { change_screen(game, Screen::LevelInfo); },
};

void newmenu_resetconfirm::draw_gui(Canvas& gui) const {
  const std::string question =
      led ? game.say(delete_question) + '"' + game.userlevels.fieldlevelname + "\"?"
          : game.say(reset_questions[static_cast<int>(game.menus.resettype)]);
  draw_label(gui, {question, game.layout().at(0.5, 137)}, Relief::on_shadow());
}

}  // namespace morvel
