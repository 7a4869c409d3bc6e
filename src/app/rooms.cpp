#include "app/rooms.h"

#include "editor/obj_leveleditor.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "menus/newmenu_about_room.h"
#include "menus/newmenu_ach_room.h"
#include "menus/old_title.h"
#include "menus/options.h"
#include "menus/rate_prompt.h"
#include "play/level_buttons.h"
#include "play/newmenu_skiplevel.h"
#include "play/obj_camera.h"
#include "play/touchmanager.h"
#include "settings/language_row.h"
#include "settings/reset.h"
#include "settings/setting_row.h"
#include "shell/acs_zoom.h"
#include "shell/extra_gui_control.h"
#include "shell/menumanager.h"
#include "userlevels/info_screen.h"
#include "userlevels/list_screen.h"
#include "userlevels/text_field.h"
#include "world/obj_alevelmanager.h"
#include "world/obj_playercube.h"

namespace morvel {
namespace {

/// Within a phase these kinds run first, in this order. All others follow, by age.
std::vector<KindId> kind_order() {
  return {
      // It stops and wakes everything else between whole frames.
      kind_id<extra_gui_control>(),
      // The Escape that closes a prompt must find the camera still under that prompt. And its end
      // step holds a paused cube, which must not undo the input delay of a cube just made.
      kind_id<obj_camera>(),
      // Age will not do for the cube, which is made anew at each restart: it announces the restart
      // before the portals look, and slides before the move queue asks whether it rests.
      kind_id<obj_playercube>(),
  };
}

template <class... Kinds>
void place(Game& game) {
  (game.create<Kinds>(), ...);
}

/// One instance of a family for each of its named rows.
template <class Family>
void place(Game& game, const auto& first, const auto&... more) {
  game.create<Family>(first);
  (game.create<Family>(more), ...);
}

void place_page(Game& game, const Text& title) {
  place<ScreenTitle>(game, title);
  place<newmenu_back_options>(game);
}

void furnish(Game& game, Room room) {
  game.create<extra_gui_control>([](Game& g) { g.create<touchmanager>(); });
  place<obj_screentransitionin>(game);
  if (!game.in_level()) place<menumanager>(game);

  switch (room) {
    case Room::menuroom:
      place<obj_watermark, newmenu_play, newmenu_ach, newmenu_gear, newmenu_sett, newmenu_shutdown>(
          game);
      break;
    case Room::menuplay: {
      const SaveFile read_once{game.files};
      place<newmenu_playmanager, newmenu_back_1>(game);
      place<WorldArrow>(game, newmenu_leftarrow, newmenu_rightarrow);
      for (int level = 1; level <= levels_per_world; ++level) game.create<play_levels>(level);
      break;
    }
    case Room::menuach: place<newmenu_ach_room, newmenu_back_1>(game); break;
    case Room::menusettings:
      place<ScreenTitle>(game, menu_settings_room);
      place<newmenu_back_1>(game);
      place<MenuRow>(game, newmenu_about, newmenu_credits, newmenu_language, newmenu_controls,
                     newmenu_accessibility, newmenu_reset);
      break;
    case Room::menuabout: place<newmenu_about_room, newmenu_back_options>(game); break;
    case Room::menuvideosettings:
      place_page(game, newmenu_vs_room);
      place<SettingRow>(game, settings_into, settings_full, settings_reducemotion, settings_vsync,
                        settings_soundeffects, settings_playmusic, settings_graphics);
      break;
    case Room::menulang:
      place_page(game, newmenu_lang_room);
      place<LanguageRow>(game, settings_LANG, settings_LANG2, settings_LANG3);
      break;
    case Room::menureset:
      place_page(game, newmenu_reset_room);
      place<MenuRow>(game, settings_progreset, settings_setreset, settings_allreset);
      break;
    case Room::menucontrols:
      place_page(game, newmenu_control);
      place<SettingRow>(game, settings_mobile, settings_caminvert, settings_keyboard,
                        settings_arrows, settings_noswipe);
      break;
    case Room::menuresetconfirm:
      place_page(game, game.userlevels.led ? level_editor_title : newmenu_reset_room);
      place<newmenu_resetconfirm>(game);
      place<Answer>(game, settings_confirmreset, settings_cancelreset);
      break;
    case Room::menurate: {
      auto& prompt = game.create<newmenu_rate>();
      game.create<RateButton>(settings_rateyes, prompt);
      game.create<RateButton>(settings_rateno, prompt);
      break;
    }
    // The camera starts the level: after the buttons that it may show, and before the board.
    case Room::PlayRoom:
      place<gui_resume, gui_restartlevel, gui_exittomenu, gui_playagain, gui_nextlevel, obj_camera,
            obj_alevelmanager, newmenu_skiplevel>(game);
      break;
    case Room::EditRoom:
      place<gui_resume, gui_restartlevel, gui_exittomenu, obj_camera, obj_leveleditor>(game);
      break;
    case Room::menutitle:
      place<randomboxesgenerator, title, acs_zoom, newmenu_settings, newmenu_leveleditor>(game);
      place<OldEntry>(game, menu_play, menu_options, menu_credits);
      break;
    case Room::menuleveledit:
      place<newmenu_le_room, leveleditor_newlevel, newmenu_back_le>(game);
      break;
    case Room::menuleveleditinfo:
      place<newmenu_lee_room, leveleditor_bkchanger, leveleditor_sharelevel, newmenu_back_le>(game);
      place<TextField>(game, leveleditor_lee_title, leveleditor_ledesc_title,
                       leveleditor_lemoves_title);
      place<LevelAction>(game, leveleditor_play, leveleditor_edit, leveleditor_delete);
      break;
  }
}

}  // namespace

Blueprint morvel_blueprint() { return {kind_order(), furnish}; }

}  // namespace morvel
