/*
 * Runs the screen that lists the player's levels, with its button for a new level and its back
 * arrow. Picking a row makes that level current in the shared game.userlevels state and opens the
 * info screen. The new-level button opens the same screen with newlevel set instead, and that flag
 * later decides whether a submitted name creates a level or renames one. All of this depends on
 * the save file saying that the editor is unlocked.
 */
#include "userlevels/list_screen.h"

#include <utility>

#include "common/save_file.h"
#include "userlevels/current_level.h"

namespace morvel {
namespace {

constexpr Text locked_message{"Come back after finishing world 6",
                              "Vuelve después de terminar mundo 6",
                              "Revenez après avoir terminé monde 6"};

constexpr Text welcome{"Welcome to the level editor!", "¡Bienvenido al editor de niveles!",
                       "Bienvenue dans l'éditeur de niveau!"};
constexpr Text how_with_keys{
    "Press space to place a block##Use the scroll wheel to choose a block",
    "Presione espacio para colocar un bloque##Desplácese para elegir un bloque",
    "Appuyez sur l'espace pour placer un bloc##"
    "Utilisez la molette de défilement pour choisir un bloc"};
constexpr Text how_with_touch{
    "Tap to place a block##Tap and hold briefly for the menu",
    "Toque para colocar un bloque##Presione y mantenga presionado brevemente para el menú",
    "Touchez pour placer un bloc##Appuyez et maintenez brièvement le bouton pour le menu"};
constexpr Text how_to_link{"Give blocks an ID to link them together",
                           "Dé los bloques a un ID para enlazarlos",
                           "Donnez des blocs à un ID pour les relier ensemble"};

// Each '#' breaks the line, so "##" leaves an empty line between the parts.
std::string welcome_text(const Game& game) {
  return game.say(welcome) + "##" +
         game.say(game.shell.touchcontrols == 1 ? how_with_touch : how_with_keys) + "##" +
         game.say(how_to_link);
}

}  // namespace

newmenu_le_room::newmenu_le_room(Game& game)
    : ScrollingList(game, {level_editor_title, true, &game.userlevels.scrollretain}),
      unlocked(SaveFile{game.files}.editor_unlocked()) {
  game.userlevels.fieldlevelid = 0;
  game.userlevels.led = false;  // the back arrow may have overtaken a Delete
}

// Rows are built in the order of userlevels, because pick() uses the row number as an index into
// it. The height grows by 0.125 a level: four levels give 0.5 + 0.3 = 0.8.
ScrollingList::Content newmenu_le_room::load() {
  if (!unlocked) return {};
  const LevelLibrary library{game.files};
  userlevels = library.list();
  // Goes by the slots given out, not by the length of the list, so deleting the last level one by
  // one does not bring the welcome back.
  never_used = library.total() == 0;
  Content list{.itemheight = 0.125 * static_cast<double>(userlevels.size()) + 0.3};
  for (const UserLevel& level : userlevels) list.rows.push_back({level.name, level.description});
  return list;
}

void newmenu_le_room::pick(std::size_t row) {
  choose_level(game.userlevels, userlevels[row]);
  change_screen(game, Screen::LevelInfo);
}

// A message is drawn in two cases: the editor is locked, or no slot has been given out yet. In
// both the list has no rows to cover.
void newmenu_le_room::draw_gui(Canvas& gui) const {
  ScrollingList::draw_gui(gui);
  if (unlocked && !never_used) return;
  draw_label(gui,
             {.text = unlocked ? welcome_text(game) : game.say(locked_message),
              .at = game.layout().centre(),
              .anchor = anchor::middle,
              .wrap_width = gui.size().x,
              .line_spacing = 50},
             Relief::on_face());
}

// Clears newlevel on entry, so that a level picked from the list is not taken for a new one.
void leveleditor_newlevel::create() {
  game.userlevels.newlevel = game.userlevels.intrans = false;
  if (!SaveFile{game.files}.editor_unlocked()) destroy();
}

void leveleditor_newlevel::mouse_press() {
  MarkedTextButton::mouse_press();
  me = true;
}

// Needs the press to have begun here. It must run before global_mouse_release() for the same
// release, which clears me and would otherwise cancel every click.
void leveleditor_newlevel::mouse_release() {
  if (!me) return;
  game.userlevels.newlevel = true;
  change_screen(game, Screen::LevelInfo);
}

void leveleditor_newlevel::global_mouse_release(MouseButton button) {
  if (button == MouseButton::Left) me = false;
}

Label leveleditor_newlevel::label() const {
  return beside_mark(game.say(new_level_text), design_size.y / 1.09);
}

std::optional<Icon> leveleditor_newlevel::mark(Vec2 label_start) const {
  return Icon{&sprites::menu_add, label_start, 1, 0};
}

// The first release sets mki and leaves. Another one that finds it still set does nothing, so the
// screen change is not asked for twice.
void newmenu_back_le::mouse_release() {
  if (!std::exchange(game.userlevels.mki, true)) go_back();
}

// Obeys the general input lock, and neither reads nor sets mki itself.
void newmenu_back_le::back_key() {
  if (!input_is_locked(game.userlevels)) go_back();
}

// From the list it leads to the main menu, and from the info screen back to the list.
void newmenu_back_le::go_back() {
  change_screen(game, game.room() == Room::menuleveledit ? Screen::MainMenu : Screen::UserLevels);
}

}  // namespace morvel
