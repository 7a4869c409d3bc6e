#pragma once

#include <array>

#include "engine/assets.h"

namespace morvel {

/// Every screen is laid out for this size and scales with the window.
inline constexpr Vec2 design_size{1366, 768};

/// Sizes and origins are in design pixels. Unless said, frame 0 is a shadow and frame 1 its face.
namespace sprites {

inline constexpr Sprite MenuBackgrounds{
    "backdrops/menu", 1, design_size, {}, Sprite::Kind::Backdrop};
/// One frame for each theme: behind its level select, its board and its finish screen.
inline constexpr Sprite menubks{"backdrops/theme", 9, design_size, {}, Sprite::Kind::Backdrop};

/// One frame for each kind of pop-up. The card floats above its origin.
inline constexpr Sprite gui_ach_icons{"sprites/gui_ach_icons", 3, {480, 112}, {240, 144}};

inline constexpr Sprite menu_gametitle{"sprites/menu_gametitle", 1, {720, 220}, {360, 110}};
inline constexpr Sprite menu_playgame{"sprites/menu_playgame", 2, {200, 200}, {100, 100}};
inline constexpr Sprite menu_achievement{"sprites/menu_achievement", 2, {200, 200}, {100, 100}};
inline constexpr Sprite menu_cube2{"sprites/menu_cube2", 2, {200, 200}, {100, 100}};
inline constexpr Sprite menu_settings{"sprites/menu_settings", 2, {150, 150}, {0, 0}};
inline constexpr Sprite mainmenu_close{"sprites/mainmenu_close", 2, {96, 96}, {96, 0}};
inline constexpr Sprite menu_backarrow{"sprites/menu_backarrow", 2, {96, 96}, {0, 0}};
inline constexpr Sprite menu_cube{"sprites/menu_cube", 2, {96, 96}, {96, 0}};

/// Right: face 0, shadow 1, grey face 4. Left: face 2, shadow 3, grey face 5.
inline constexpr Sprite spr_arrow{"sprites/spr_arrow", 6, {80, 120}, {40, 60}};
inline constexpr Sprite menu_locked{"sprites/menu_locked", 2, {52, 52}, {26, 4}};
inline constexpr Sprite menu_playlevel{"sprites/menu_playlevel", 2, {52, 52}, {26, 4}};
/// An earned star in frames 0 and 1, an empty one in 2 and 3; `pausemenu_stars` likewise.
inline constexpr Sprite menu_ministars{"sprites/menu_ministars", 4, {40, 40}, {20, -2}};

/// Unticked in frames 0 and 1, ticked in 2 and 3. It stands left of its origin, as `menu_add` does.
inline constexpr Sprite menu_checkboxes{"sprites/menu_checkboxes", 4, {44, 44}, {60, -7}};
/// The face is frame 0.
inline constexpr Sprite menu_add{"sprites/menu_add", 2, {44, 44}, {60, -7}};
/// Right: face 0, shadow 1. Left: face 2, shadow 3.
inline constexpr Sprite menu_choose{"sprites/menu_choose", 4, {36, 44}, {18, -7}};
inline constexpr Sprite openexternal{"sprites/openexternal", 2, {40, 40}, {56, -9}};
inline constexpr Sprite menu_rateup{"sprites/menu_rateup", 2, {180, 180}, {90, 90}};
inline constexpr Sprite menu_ratedown{"sprites/menu_ratedown", 2, {180, 180}, {90, 90}};
inline constexpr Sprite achtopfade{"sprites/achtopfade", 1, {1366, 128}, {0, 0}};

inline constexpr Sprite pausemenu_play{"sprites/pausemenu_play", 2, {160, 160}, {80, 80}};
inline constexpr Sprite pausemenu_exit{"sprites/pausemenu_exit", 2, {160, 160}, {80, 80}};
inline constexpr Sprite pausemenu_save{"sprites/pausemenu_save", 2, {160, 160}, {80, 80}};
inline constexpr Sprite pausemenu_replay{"sprites/pausemenu_replay", 2, {160, 160}, {80, 80}};
inline constexpr Sprite pausemenu_cube{"sprites/pausemenu_cube", 2, {160, 160}, {80, 80}};
inline constexpr Sprite pausemenu_stars{"sprites/pausemenu_stars", 4, {136, 136}, {68, 68}};

// Panels hang from the top centre of the window.
inline constexpr Sprite gui_skipprompt{"sprites/gui_skipprompt", 1, {620, 310}, {310, -225}};
/// Frame 0 is behind the block list, frame 1 behind a dialog.
inline constexpr Sprite gui_blocklist{"sprites/gui_blocklist", 2, {620, 704}, {310, 0}};

inline constexpr Sprite spr_title_slides{"sprites/spr_title_slides", 1, {520, 160}, {0, 0}};
inline constexpr Sprite spr_title_boxeseffect{
    "sprites/spr_title_boxeseffect", 33, {48, 48}, {24, 24}};

}  // namespace sprites

namespace textures {

inline constexpr Texture floor{"floor"};
inline constexpr Texture unstable_floor{"unstable_floor"};
inline constexpr Texture block_frame{"block_frame"};
inline constexpr Texture block_panel{"block_panel"};
inline constexpr Texture bridge{"bridge"};
inline constexpr Texture bridge_activator_top{"bridge_activator_top"};
inline constexpr Texture bridge_activator_side{"bridge_activator_side"};
inline constexpr Texture door_frame{"door_frame"};
inline constexpr Texture door_closed{"door_closed"};
inline constexpr Texture door_activator_side{"door_activator_side"};
inline constexpr Texture portal_core{"portal_core"};
inline constexpr Texture portal_panel{"portal_panel"};
inline constexpr Texture oneuse_frame{"oneuse_frame"};
inline constexpr Texture oneuse_solid{"oneuse_solid"};
inline constexpr Texture restart_core{"restart_core"};
inline constexpr Texture restart_panel{"restart_panel"};
inline constexpr Texture finish{"finish"};
inline constexpr Texture cube{"cube"};
inline constexpr Texture cube_trim{"cube_trim"};
inline constexpr Texture cursor{"cursor"};

}  // namespace textures

/// Sizes are in design pixels, except the console's, which does not scale.
namespace fonts {

inline constexpr Font current{Typeface::Friendly, 44};         // menus and dialogs
inline constexpr Font current2{Typeface::Friendly, 40};        // the portrait message
inline constexpr Font current3{Typeface::Friendly, 46};        // above the on-screen keyboard
inline constexpr Font achit{Typeface::Friendly, 33};           // a list row's first line
inline constexpr Font achi{Typeface::Friendly, 25};            // and its second
inline constexpr Font menulevelsbold{Typeface::Friendly, 28};  // a pop-up's title
inline constexpr Font menulevels{Typeface::Friendly, 24};      // and its name line
inline constexpr Font footer{Typeface::Friendly, 18};
inline constexpr Font level_button{Typeface::Friendly, 30};
inline constexpr Font hud_title{Typeface::Friendly, 76};
inline constexpr Font hud_text{Typeface::Friendly, 36};
inline constexpr Font block_list{Typeface::Friendly, 36};
inline constexpr Font console{Typeface::FixedWidth, 26};

}  // namespace fonts

namespace sounds {

inline constexpr Sound sach{"sach"};    // an award
inline constexpr Sound suns{"suns"};    // something falls
inline constexpr Sound sbri{"sbri"};    // a bridge switches
inline constexpr Sound sdoo{"sdoo"};    // a door opens or closes
inline constexpr Sound spor3{"spor3"};  // a portal
inline constexpr Sound oneu{"oneu"};    // a one-use block hardens
inline constexpr Sound sres{"sres"};    // a restart cube
inline constexpr Sound sbum{"sbum"};    // a bump

inline constexpr Sound s1{"s1"}, s2{"s2"}, s3{"s3"}, s4{"s4"};
inline constexpr Sound s5{"s5"}, s6{"s6"}, s7{"s7"}, s8{"s8"};
inline constexpr std::array tracks{&s1, &s2, &s3, &s4, &s5, &s6, &s7, &s8};

}  // namespace sounds

}  // namespace morvel
