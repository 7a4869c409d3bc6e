/*
 * Lets the player pick a language from three rows whose offers depend on the current one. The
 * offer is settled when the row is built, so its label stays the same after a click has changed
 * the language. A click starts the way back to the options, stores the code and shows a greeting.
 */
#include "settings/language_row.h"

#include "common/preferences.h"
#include "shell/awards.h"
#include "shell/transitions.h"

namespace morvel {
namespace {

constexpr Text own_name{"English", "Español", "Français"};
constexpr Text greeting_title{"Achievement Get:", "Recibió Logró:", "Récompense Reçue:"};
constexpr Text greeting{"Hello!", "Hola!", "Bonjour!"};

bool contains_once(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos && text.find(part) == text.rfind(part);
}

}  // namespace

LanguageRow::LanguageRow(Game& game, const LanguageRowKind& kind) : TextButton(game), kind(kind) {
  for (const Language current : all_languages) {
    if (game.shell.lang == language_code.in(current)) {
      // With Spanish current, the second row offers English and the third French.
      offered = kind.offers[static_cast<int>(current)];
    }
  }
}

void LanguageRow::mouse_release() {
  change_screen(game, Screen::BackToOptions);
  // The kind is known by its address, so rows must refer to the shared constants and not to
  // copies.
  if (&kind == &settings_LANG) return;
  if (offered) {
    game.shell.lang = language_code.in(*offered);
    game.files.open(preferences_file)->set(preferences_section, "lang", game.shell.lang);
  }
  // The greeting is in the new language, which the screens take up only in the next room.
  for (const Language language : all_languages) {
    if (!contains_once(game.shell.lang, language_code.in(language))) continue;
    ach_add(game, Popup::Kind::Award, greeting_title.in(language), greeting.in(language),
            static_cast<int>(Award::Hello));
  }
}

Label LanguageRow::label() const {
  return centred(offered ? std::string{own_name.in(*offered)} : "", kind.top);
}

}  // namespace morvel
