/*
 * Takes the player through two questions and on to the play screen. The first answer picks the
 * second question, and a yes to that one opens a page. `timer2` spaces the answers out, and
 * `leave` records that the prompt is done.
 */
#include "menus/rate_prompt.h"

#include "common/links.h"
#include "common/save_file.h"
#include "shell/transitions.h"

namespace morvel {
namespace {

// By step.
constexpr Text questions[] = {
    {"Hey there! Are you enjoying Morvel?", "¡Hola! ¿Estás disfrutando de Morvel?",
     "Salut! Vous aimez Morvel?"},
    {"Would you like to give Morvel a rating on the store?",
     "¿Te gustaría calificar a Morvel en la tienda de aplicaciones?",
     "Voulez-vous évaluer Morvel sur la boutique d'applications?"},
    {"Would you like to send us a message with feedback?",
     "¿Desea enviarnos un mensaje con comentarios?",
     "Souhaitez-vous nous envoyer un message avec vos commentaires?"},
};

}  // namespace

void newmenu_rate::answer(bool yes) {
  // The check for `Leaving` keeps a late tap from opening a page or leaving twice.
  if (!takes_answers() || ratestep == Step::Leaving) return;
  // The buttons hide for 30 steps, so a double tap cannot answer the next question as well.
  timer2 = 30;
  if (ratestep == Step::Enjoying) {
    ratestep = yes ? Step::Rating : Step::Feedback;
    return;
  }
  if (yes) game.platform.device.open_link(ratestep == Step::Rating ? links::store : links::contact);
  leave();
}

void newmenu_rate::leave() {
  ratestep = Step::Leaving;
  change_screen(game, Screen::Play);
  // The value is read back through a fresh SaveFile below, so that a failed write shows as 0.
  SaveFile{game.files}.set(SaveFile::rate_prompt_answered, 1);
  // The level would lead straight back here, to a screen without a way out.
  game.menus.rate_answer_lost = SaveFile{game.files}.value(SaveFile::rate_prompt_answered) == 0;
}

void newmenu_rate::step() {
  if (timer2 > 0) --timer2;
}

void newmenu_rate::draw_gui(Canvas& gui) const {
  // `Leaving` is 4 and has no question, so it must not reach the table.
  if (ratestep == Step::Leaving) return;
  const Layout layout = game.layout();
  draw_label(gui,
             {.text = game.say(questions[static_cast<int>(ratestep)]),
              .at = layout.at(0.5, 128),
              .wrap_width = layout.width,
              .line_spacing = 60},
             Relief::on_face());
}

}  // namespace morvel
