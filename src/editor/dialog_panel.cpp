/*
 * Lays out and draws the link dialog and the messages, and finds the part of them that the pointer
 * is on. Drawing and pointer tests use the same line tops, button texts and tick label, so that
 * what is seen and what can be pressed move together. It keeps no state: the dialog, the entry and
 * the pressed part come from the caller.
 */
#include "editor/dialog_panel.h"

#include "editor/block_list.h"

namespace morvel {
namespace {

constexpr Text link_caption{"Link ID: ", "ID de Enlace: ", "ID de Lien: "};
constexpr Text already_on_label{"Already On", "Ya Activado", "Déjà Activé"};
// Only the place of the tick box is measured with this text. The blanks around the Spanish one
// widen its bounds and shift the box, while the label is drawn without them.
constexpr Text already_on_measure{"Already On", " Ya Activado ", "Déjà Activé"};
constexpr Text continue_label{"Continue", "Continuar", "Continuer"};
constexpr Text ok_label{"OK", "De Acuerdo", "D'accord"};

struct Message {
  Text first_line;
  Text second_line;
};

// The range is written out in the texts, so it has to change together with `highest_typed_link`,
// which decides when this message appears.
constexpr Message bad_link{{"Link ID must be", "ID de enlace debe", "Lien ID doit être"},
                           {"from 1 to 24", "ser de 1 a 24", "1-24"}};
constexpr Message third_portal{{"Already 2 portals", "Ya hay dos portales", "Déjà deux portails"},
                               {"with this link ID", "con esa ID", "avec cette ID"}};
constexpr Message second_player{{"You already have", "Ya tienes un", "Niveau a déjà un"},
                                {"a player cube", "jugador", "joueur"}};

// The tops of a panel's four lines, in design pixels.
constexpr double line_pitch = 64;
// With a pitch of 64 the lines start at 255, 319, 383 and 447.
constexpr double first_top = 255;
constexpr double second_top = first_top + line_pitch;
constexpr double tick_top = second_top + line_pitch;
constexpr double button_top = tick_top + line_pitch;

bool offers_already_on(const Game& game) { return game.editor.currentblockplace != Block::Portal; }

const Text& button_of(Dialog dialog) {
  return dialog == Dialog::EnterLink ? continue_label : ok_label;
}

/// A line takes the pointer over the width that a text has at the design size.
bool pointer_on_line(const Game& game, double top, const std::string& measure) {
  const Layout layout = game.layout();
  // The height follows the window's scale and the width does not. The button line, with its top at
  // 447, takes the pointer from 447 to 511 in design pixels.
  const Vec2 half{game.platform.typesetter.width(fonts::current, measure) / 2,
                  line_pitch / 2 * layout.px};
  return Rect::around(layout.at(0.5, top + line_pitch / 2), half).contains(game.input.pointer());
}

Label tick_label(const Game& game, const Text& text) {
  const Layout layout = game.layout();
  // The shift of 30 design pixels moves the box as well, since it is placed by the bounds of such
  // a label.
  return {game.say(text), layout.at(0.5, tick_top) + Vec2{30 * layout.px, 0}};
}

Icon tick_box(const Game& game, bool ticked) {
  return checkbox(game.layout().bounds(tick_label(game, already_on_measure)).corner(), ticked);
}

/// In a large window the box and the ends of its label lie outside their line's own width.
bool pointer_on_already_on(const Game& game) {
  const Layout layout = game.layout();
  // Joining the two bounds also covers the gap between the box and its label.
  const Rect drawn = layout.bounds(tick_box(game, false))
                         .joined(layout.bounds(tick_label(game, already_on_label)));
  return drawn.contains(game.input.pointer()) ||
         pointer_on_line(game, tick_top, "   " + game.say(already_on_label) + "   ");
}

void draw_already_on(const Game& game, Canvas& gui, bool ticked, bool pressed) {
  draw_label(gui, tick_label(game, already_on_label), Relief::on_shadow(pressed));
  draw_icon(gui, tick_box(game, ticked), Relief::on_shadow(pressed));
}

}  // namespace

// A message has no part but its button. For a portal the tick line is skipped, as it is not drawn
// either.
DialogPart dialog_part_at_pointer(const Game& game, Dialog dialog) {
  if (dialog == Dialog::None || dialog == Dialog::BlockChooser) return DialogPart::None;
  if (pointer_on_line(game, button_top, ' ' + game.say(button_of(dialog)) + ' ')) {
    return DialogPart::Button;
  }
  if (dialog != Dialog::EnterLink) return DialogPart::None;
  if (offers_already_on(game) && pointer_on_already_on(game)) return DialogPart::AlreadyOn;
  // This text is never shown; its width alone sets how wide the link row is for the pointer, the
  // same in every language.
  return pointer_on_line(game, second_top, "Get the basic length") ? DialogPart::LinkRow
                                                                   : DialogPart::None;
}

// Call it only for the link dialog or a message: any other value would be drawn as the message
// about a second player cube.
void draw_dialog(const Game& game, Canvas& gui, Dialog dialog, const LinkEntry& entry,
                 DialogPart pressed) {
  const Layout layout = game.layout();
  const auto line = [&](std::string text, double top, bool sunk = false) {
    draw_label(gui, {std::move(text), layout.at(0.5, top)}, Relief::centred(sunk));
  };
  draw_picture(gui, sprites::gui_blocklist, 1, layout.at(0.5, 0));

  if (dialog == Dialog::EnterLink) {
    // Both digits are always shown: 7 becomes "0 7" and 24 becomes "2 4".
    const std::string digits =
        std::to_string(entry.number / 10) + ' ' + std::to_string(entry.number % 10);
    line(game.say(name_of(game.editor.currentblockplace)), first_top);
    line(game.say(link_caption) + digits, second_top);
    if (offers_already_on(game)) {
      draw_already_on(game, gui, entry.aa, pressed == DialogPart::AlreadyOn);
    }
  } else {
    // The last case takes whatever is left, so a new message needs a test of its own here.
    const Message& message = dialog == Dialog::BadLink       ? bad_link
                             : dialog == Dialog::ThirdPortal ? third_portal
                                                             : second_player;
    line(game.say(message.first_line), first_top);
    line(game.say(message.second_line), second_top);
  }
  line(game.say(button_of(dialog)), button_top, pressed == DialogPart::Button);
}

}  // namespace morvel
