/*
 * Holds constants alone: a row joins its label to a position 64 further than the row before, a
 * target screen and, for two of them, a function to run.
 */
#pragma once

#include "common/links.h"
#include "menus/controls.h"
#include "shell/awards.h"

// The rows of the options screen, and the titles of the screens that they lead to.

namespace morvel {

// With `Screen::None` the row leads to no screen of the game, and its function opens a web page
// instead.
inline constexpr MenuRowKind newmenu_about{
    {"About", "Acerca de", "À propos de"}, 200, Screen::None, [](Game& game) {
      game.platform.device.open_link(links::about);
    }};
inline constexpr MenuRowKind newmenu_credits{
    {"Credits", "Créditos", "Crédits"}, 264, Screen::Credits, [](Game& game) {
      give_award(game, Award::Credit);
    }};
inline constexpr MenuRowKind newmenu_language{
    {"Language", "Idioma", "Langue"}, 328, Screen::Language};
inline constexpr MenuRowKind newmenu_controls{
    {"Controls", "Controles", "Contrôles"}, 392, Screen::Controls};
inline constexpr MenuRowKind newmenu_accessibility{
    {"Video & Audio", "Video y Audio", "Vidéo et audio"}, 456, Screen::VideoAndAudio};
inline constexpr MenuRowKind newmenu_reset{
    {"Reset", "Reiniciar", "Reinitialiser"}, 520, Screen::Reset};

inline constexpr Text menu_settings_room{"Options", "Opciones", "Options"};
inline constexpr Text newmenu_vs_room{"Video & Audio", "Video y Audio", "Vidéo et Audio"};
// This title and the next are taken from their rows, so a new wording there reaches them too. The
// titles spelled out in full have to be changed by hand.
inline constexpr Text newmenu_lang_room = newmenu_language.text;
inline constexpr Text newmenu_control = newmenu_controls.text;
inline constexpr Text newmenu_reset_room{"Reset", "Reiniciar", "Réinitialiser"};

}  // namespace morvel
