#pragma once

#include "menus/controls.h"

// The reset page, and the confirm screen that it shares with the deletion of a level.

namespace morvel {

template <Reset type>
constexpr MenuRowKind reset_row(Text text, double top) {
  return {text, top, Screen::Confirm, [](Game& game) { game.menus.resettype = type; }, false};
}

inline constexpr MenuRowKind settings_progreset = reset_row<Reset::Progress>(
    {"Reset progress", "Restablecer el progreso", "Réinitialiser les progrès"}, 200);
inline constexpr MenuRowKind settings_setreset = reset_row<Reset::Preferences>(
    {"Reset preferences", "Reiniciar preferencias", "Réinitialiser les préférences"}, 264);
inline constexpr MenuRowKind settings_allreset = reset_row<Reset::Everything>(
    {"Full reset", "Reinicio completo", "Réinitialisation complète"}, 328);

// Each of these keeps the purpose that the screen had when it opened: `led` is cleared on the way
// out, while the screen still answers.

/// The question.
class newmenu_resetconfirm final : public Object {
 public:
  using Object::Object;

  void draw_gui(Canvas& gui) const override;

 private:
  const bool led = game.userlevels.led;
};

struct AnswerKind {
  Text text;
  double top;
  void (*answer_reset)(Game&);
  void (*answer_delete)(Game&);
};

extern const AnswerKind settings_confirmreset;
extern const AnswerKind settings_cancelreset;

class Answer final : public TextButton {
 public:
  Answer(Game& game, const AnswerKind& kind) : TextButton(game), kind(kind) {}

  void mouse_release() override {
    game.userlevels.led = false;
    (led ? kind.answer_delete : kind.answer_reset)(game);
  }

 private:
  Label label() const override { return centred(game.say(kind.text), kind.top); }

  const AnswerKind& kind;
  const bool led = game.userlevels.led;
};

}  // namespace morvel
