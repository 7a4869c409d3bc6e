/*
 * Shows one world of levels at a time and starts the level that is picked. The shared
 * game.menus.menuworld says which world that is: the arrows change it, and the title, backdrop and
 * buttons read it. Each button keeps its own copy of the saved progress, so a change of world has
 * to be followed by a refresh of them all. A release on an unlocked button creates a fadeout,
 * whose presence blocks further picks and world changes until it enters the play room.
 */
#include "menus/level_select.h"

#include "common/depths.h"
#include "common/preferences.h"
#include "shell/music.h"

namespace morvel {
namespace {

constexpr Text blind_ending{" - Blind", " - Ciego", " - Aveugle"};
constexpr Text exact_moves_ending{" - Exact Moves", " - Movimientos Exactos",
                                  " - Mouvements Exacts"};

constexpr int columns = 5;
constexpr double column_pitch = 4.5 / 32;  // of the window's width
constexpr double row_pitch = 8.3 / 40;     // of its height

bool level_is_starting(const Game& game) { return game.stage.find<newmenu_levels_fadeout>(); }

std::string label_of(const Game& game, int level) {
  return game.say(level_word) + ' ' + std::to_string(level);
}

/// On a narrow window a long word such as "Niveau" is drawn smaller, so that each label keeps
/// within its button; all twenty alike.
Font label_font(const Game& game, const Layout& layout) {
  const auto width = [&](const std::string& label) {
    return layout.text_width(label, fonts::level_button);
  };
  std::string widest;
  // Digits differ in width too, so every label is measured, not just the one with the highest
  // number.
  for (int level = 1; level <= levels_per_world; ++level) {
    std::string label = label_of(game, level);
    if (width(label) > width(widest)) widest = std::move(label);
  }
  // Leaves 6 design pixels free on either side of the label.
  const double room = 2 * play_levels::half_width(layout) - 12 * layout.px;
  return layout.fitted(widest, fonts::level_button, room);
}

}  // namespace

newmenu_playmanager::newmenu_playmanager(Game& game) : Object(game, depths::screen_backdrop) {}

void newmenu_playmanager::draw_gui_begin(Canvas& gui) const {
  gui.fill(sprites::menubks, game.menus.menuworld - 1);
}

void newmenu_playmanager::draw_gui(Canvas& gui) const {
  const int world = game.menus.menuworld;
  std::string title = game.say(world_word) + ' ' + std::to_string(world);
  if (world == 8) title += game.say(blind_ending);
  if (world == 9) title += game.say(exact_moves_ending);
  draw_label(gui, {title, game.layout().at(0.5, 0)}, Relief::on_shadow());
}

void WorldArrow::key_pressed(Key key) {
  if (key == kind.key) mouse_release();
}

void WorldArrow::mouse_release() {
  // Once a level is starting the world must stay put, or the buttons would change under the fade.
  if (at_the_end() || level_is_starting(game)) return;
  game.menus.menuworld += kind.step;
  const SaveFile read_once{game.files};
  for (play_levels* button : game.stage.all<play_levels>()) button->refresh();
}

Icon WorldArrow::icon() const {
  const Layout layout = game.layout();
  return {.sprite = &sprites::spr_arrow,
          .at = {layout.width * kind.across, layout.height / 2},
          .shadow_frame = kind.shadow_frame,
          .face_frame = at_the_end() ? kind.face_frame_at_the_end : kind.face_frame,
          .scale = layout.width / design_size.x / layout.px};  // it follows the width
}

bool WorldArrow::at_the_end() const {
  // Looks at the world the arrow would lead to, so the same test serves both directions: a step of
  // -1 in world 1 gives 0, which is out of range.
  const int next = game.menus.menuworld + kind.step;
  return next < 1 || next > world_count;
}

void play_levels::refresh() {
  const SaveFile save{game.files};
  const int world = game.menus.menuworld;
  // The level that has to be passed first. For level 1 it is the last level of the world before,
  // so world 3 opens from the end of world 2. World 1 has no such predecessor, and its first level
  // is let through below without a look at this id.
  const std::string before = mylevel > 1 ? shipped_level_id(world, mylevel - 1)
                                         : shipped_level_id(world - 1, levels_per_world);
  progress = save.progress(shipped_level_id(world, mylevel));
  unlocked = (world == 1 && mylevel == 1) || save.progress(before).passed() || progress.skipped;
}

std::optional<Rect> play_levels::hit_area() const {
  const Layout layout = game.layout();
  // The area's centre lies 48 design pixels below the label's place, so that it takes in the
  // picture under the label: it reaches from 14 above that place to 110 below.
  return Rect::around(place(layout) + Vec2{0, 48 * layout.px},
                      {half_width(layout), 62 * layout.px});
}

double play_levels::half_width(const Layout& layout) {
  // The half pixel taken off each side keeps neighbours one pixel apart. At a width of 1024 the
  // columns are 144 apart, which limits this to 71.5.
  return std::fmin(90 * layout.px, layout.width * column_pitch / 2 - 0.5);
}

void play_levels::mouse_release() {
  if (!unlocked || level_is_starting(game)) return;
  game.menus.cl = false;
  game.create<newmenu_levels_fadeout>(shipped_level_file(game.menus.menuworld, mylevel));
}

void play_levels::draw_gui(Canvas& gui) const {
  const Layout layout = game.layout();
  const Relief relief = Relief::centred(mouse);
  draw_label(gui,
             {.text = label_of(game, mylevel),
              .at = place(layout),
              .font = label_font(game, layout),
              .face = white_unless(!unlocked)},
             relief);

  const Vec2 beneath = place(layout) + Vec2{0, layout.height / 16};
  if (!unlocked) return draw_icon(gui, {&sprites::menu_locked, beneath}, relief);
  if (progress.stars == 0 && !progress.skipped) {
    return draw_icon(gui, {&sprites::menu_playlevel, beneath}, relief);
  }
  for (int star = 1; star <= 3; ++star) {
    // Frames 0 and 1 are the shadow and face of an earned star, 2 and 3 those of a missing one.
    // With 2 stars the third uses 2 and 3; a skipped level shows all three that way.
    const int shadow = !progress.skipped && star <= progress.stars ? 0 : 2;
    const Vec2 at = beneath + Vec2{(star - 2) * layout.height / 18.5, 0};
    draw_icon(gui, {&sprites::menu_ministars, at, shadow, shadow + 1}, relief);
  }
}

Vec2 play_levels::place(const Layout& layout) const {
  // Levels count from 1 and fill the rows from the left: level 7 gives column 1 and row 1, at
  // 11.5/32 of the width and 14.5/40 of the height.
  const int column = (mylevel - 1) % columns;
  const int row = (mylevel - 1) / columns;
  return {layout.width * (7.0 / 32 + column * column_pitch),
          layout.height * (6.2 / 40 + row * row_pitch)};
}

newmenu_levels_fadeout::newmenu_levels_fadeout(Game& game, std::string level_file)
    : Object(game, depths::fade),
      level_file(std::move(level_file)),
      timer2(prefs::rm.stored(game.files) == 1 ? 7 : 1) {}

void newmenu_levels_fadeout::create() { fade_out_menu_music(game); }

void newmenu_levels_fadeout::step() {
  // From 1 the timer passes 2.5, 4 and 5.5 to reach 7 in four steps, and the fifth starts the
  // level. A timer that begins at 7 starts it at the first step.
  if (timer2 < 7) {
    timer2 += 1.5;
    return;
  }
  // go_to is not told which level was picked, so the file is copied to its fixed name first.
  game.files.copy(level_file, played_level_file);
  game.go_to(Room::PlayRoom);
}

}  // namespace morvel
