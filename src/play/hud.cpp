/*
 * Draws the title and two counters along the top of a level, and at most one hint at the bottom.
 * Both functions work from the current game state and keep nothing between calls. Positions are
 * fractions of the layout, so they follow its size. Hints come from a table searched by level and
 * by the way the player controls the game, and the order of its entries decides between several
 * that fit.
 */
#include "play/hud.h"

#include "engine/numbers.h"

namespace morvel {
namespace {

constexpr Text one_move{"Move", "Movimiento", "Mouvement"};
constexpr Text many_moves{"Moves", "Movimientos", "Mouvements"};
constexpr Text one_restart{"Restart", "Reinicio", "Redémarrage"};
constexpr Text many_restarts{"Restarts", "Reinicios", "Redémarrages"};

// Caps the text handed to draw_label, so that a very long title does not have to be wrapped in
// full.
constexpr std::size_t more_than_a_line = 256;  // bytes

// The groups overlap: SlowSwipers are also Swipers, and Swipers are also Touch. A narrower group
// must therefore stand before a wider one for the same level in the table, or its hint would not
// be reached.
enum class Audience { Everyone, Desktop, Touch, Swipers, SlowSwipers, ArrowPad };

struct Hint {
  std::string_view levelid;
  Audience audience;
  Text text;
};

// The first that fits is shown.
constexpr Hint hints[] = {
    {"1-1",
     Audience::Desktop,
     {"Use WASD to move the blue block", "Utilice WASD para mover el bloque azul",
      "Utilisez WASD pour déplacer le bloc bleu"}},
    {"1-2",
     Audience::Desktop,
     {"Use the mouse or arrow keys to rotate the camera",
      "Utilice el ratón o las teclas de flecha para girar la cámara",
      "Utilisez la souris ou les flèches pour faire pivoter la caméra"}},
    {"1-3",
     Audience::Desktop,
     {"Press R to restart the current level", "Presione R para reiniciar",
      "Appuyez sur R pour redémarrer"}},
    {"1-1", Audience::SlowSwipers, {"Swipe faster!", "¡Desliza más rápido!", "Balayez plus vite!"}},
    {"1-1",
     Audience::Swipers,
     {"Swipe to move the blue block", "Desliza el dedo rápidamente para mover el bloque azul",
      "Balayez rapidement pour déplacer le bloc bleu"}},
    {"1-1",
     Audience::ArrowPad,
     {"Tap the arrows to move the blue block", "Toque las flechas para mover el bloque azul",
      "Appuyez sur les flèches pour déplacer le bloc bleu"}},
    {"1-2",
     Audience::Touch,
     {"Drag left or right to rotate the camera", "Toque y arrastre para girar la cámara",
      "Faites glisser pour faire pivoter la caméra"}},
    {"1-3",
     Audience::Touch,
     {"Tap anywhere for the menu", "Toca en cualquier lugar para ver las opciones",
      "Touchez n'importe où pour les options"}},
    {"1-5",
     Audience::Swipers,
     {"Don't like swiping? Enable on-screen arrows in the settings!",
      "¿No quieres deslizar? ¡Puedes activar flechas de la pantalla en los ajustes!",
      "Vous n'aimez pas glisser? Vous pouvez activer flèches à l'écran dans les paramètres!"}},
    {"8-1",
     Audience::Everyone,
     {"After your first move, it becomes much harder to see", "Se hace mucho más difícil de ver",
      "Il devient beaucoup plus difficile de voir"}},
    {"8-2",
     Audience::Everyone,
     {"Now it's much more important to rotate the camera",
      "Ahora es mucho más importante girar la cámara",
      "Il est plus important de faire tourner la caméra"}},
    {"9-1",
     Audience::Everyone,
     {"To continue, you must finish with an exact number of moves",
      "Para continuar, debes finalizar con un número exacto de movimientos",
      "Pour continuer, vous devez terminer avec un nombre exact de mouvements"}},
};

// With touchcontrols 1, arrows 0 and swipefaster set, Touch, Swipers and SlowSwipers all hold, and
// level 1-1 shows "Swipe faster!" because that entry comes first. Once swipefaster is 0 again, the
// same player gets the ordinary swipe hint. Everyone takes the default branch.
bool player_is_among(const Game& game, Audience audience) {
  const ShellState& shell = game.shell;
  const bool touch = shell.touchcontrols == 1;
  const bool swipes = touch && shell.arrows == 0;
  switch (audience) {
    case Audience::Desktop: return shell.touchcontrols == 0;
    case Audience::Touch: return touch;
    case Audience::Swipers: return swipes;
    case Audience::SlowSwipers: return swipes && game.play.swipefaster != 0;
    case Audience::ArrowPad: return touch && shell.arrows == 1;
    default: return true;
  }
}

}  // namespace

void draw_hud(const Game& game, Canvas& gui) {
  const PlayState& play = game.play;
  const Layout layout = game.layout();
  const double w = layout.width;
  const double h = layout.height;

  // Wrapped lines are spaced three design heights apart, which drops all but the first far below
  // the top row. In a layout of 1920 by 1080 the wrap width is 1920 - 711 - 257, about 952.
  const auto line = [&](std::string_view text, Vec2 at, Font font) {
    // A title too long for the space between the counters shows its first line only.
    draw_label(gui,
               {.text = std::string{text.substr(0, more_than_a_line)},
                .at = at,
                .font = font,
                .wrap_width = w - w / 2.7 - h / 4.2,
                .line_spacing = 3 * design_size.y},
               Relief::on_face());
  };
  // The heading and the text beneath hang from fixed fractions of the height: in a layout 1080
  // high they are placed at about 14 and 166.
  const auto column = [&](double x, std::string_view heading, std::string_view beneath) {
    line(heading, {x, h / 75}, fonts::hud_title);
    line(beneath, {x, h / 6.5}, fonts::hud_text);
  };

  const double moves = game.world.moves;
  // A totalmoves of 0 means that the level names no number of moves, and the slash is left out.
  // With 12 given, seven moves read "7/12".
  const std::string par = play.totalmoves > 0 ? '/' + number_text(play.totalmoves) : "";
  column(w / 2, play.world, play.level);
  // The word follows the moves made, not the number after the slash: "1/12" stands over "Move",
  // while 0 takes the plural.
  column(w / 6, number_text(moves) + par, game.say(moves == 1 ? one_move : many_moves));
  column(w * 5 / 6, number_text(play.restarts),
         game.say(play.restarts == 1 ? one_restart : many_restarts));
}

// Draws nothing when no entry fits both the level and the player, which is the case for most
// levels.
void draw_hint(const Game& game, Canvas& gui) {
  const Layout layout = game.layout();
  for (const Hint& hint : hints) {
    if (hint.levelid != game.play.levelid || !player_is_among(game, hint.audience)) continue;
    return draw_label(gui,
                      {.text = game.say(hint.text),
                       .at = {layout.width / 2, layout.height / 1.01},
                       .font = fonts::hud_text,
                       .anchor = anchor::bottom_centre,
                       .wrap_width = layout.width,
                       .line_spacing = 60},
                      Relief::on_face());
  }
}

}  // namespace morvel
