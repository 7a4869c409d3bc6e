/*
 * Reads a line typed into the console and runs the command that it names. `run_command` finds the
 * word in the `commands` table, checks the room and the length of the value against the entry, and
 * passes the rest of the line on as one string, which the command takes apart itself. Rules and
 * edit modes are looked up in that string in much the same way. Answers go through `printc`, which
 * puts the newest line first.
 */
#include "play/commands.h"

#include <algorithm>
#include <optional>

#include "engine/characters.h"
#include "engine/numbers.h"
#include "play/editor_link.h"
#include "world/blocks.h"
#include "world/obj_alevelmanager.h"
#include "world/obj_playercube.h"

namespace morvel {
namespace {

using std::string;
using std::string_view;

constexpr auto nowhere = string_view::npos;
constexpr std::size_t longest_argument = 256;

void printc(Game& game, string_view text, string_view more = "") {
  auto& lines = game.console.lines;
  // Every line moves back by one and the oldest drops out, so the number of lines stays the same.
  std::shift_right(lines.begin(), lines.end(), 1);
  lines.front() = string{text}.append(more);
}

/// What follows a word and the one character after it, which is skipped unread.
string_view value_after(string_view text, string_view word) {
  return after_characters(text.substr(word.size()), 1);
}

bool overlong_after(string_view text, string_view word) {
  // The character after the word is counted too, so the longest value that passes has 255.
  return character_count(text.substr(word.size())) > longest_argument;
}

/// A value of one character that reads as a number within the limits. Otherwise it complains.
std::optional<int> one_digit(Game& game, string_view value, int lowest, int highest,
                             string_view complaint) {
  // The length is checked as well as the number, so "12" is refused for having two characters. A
  // longer value is repeated in the complaint as it was typed, a single character as the number
  // read from it.
  const bool single = character_count(value) == 1;
  const double number = leading_number(value);
  if (single && number >= lowest && number <= highest) return static_cast<int>(number);
  printc(game, complaint, single ? number_text(number) : string{value});
  return {};
}

string point_text(Vec2 point) {
  return '(' + number_text(point.x) + ',' + number_text(point.y) + ')';
}

void end(Game& game, string_view) { game.end_game(); }

void finish(Game& game, string_view value) {
  const auto stars = one_digit(game, value, 1, 3, "Not a valid number of stars: ");
  if (!stars) return;
  auto* cube = game.stage.find<obj_playercube>();
  // Both cubes are looked up before anything changes, so a refused command leaves the move count
  // alone.
  if (!cube || !game.stage.find<obj_finishcube>()) {
    return printc(game, "Nothing to finish on this board");
  }
  // The stars are expressed as a number of moves. If `totalmoves` is 10, three stars set 0 moves,
  // two set 11 and one sets 16.
  game.world.moves = stars == 3 ? 0 : game.play.totalmoves + (stars == 2 ? 1 : 6);
  game.world.finishtimer = 3;
  cube->jump_to_finish();
  printc(game, "Level finished with " + std::to_string(*stars), stars == 1 ? " star" : " stars");
}

void help(Game& game, string_view value) {
  constexpr string_view pages[][4] = {
      {"/edit <mode> <block> [id]", "/end", "/finish <stars>", "/gamemode <mode>"},
      {"/gamerule <rule> <value>", "/help <page 1-4>", "/level <file>", "/pos"},
      {"/reload", "/restart", "/save-all", "/say <message>"},
      {"/tp <x> <y>", "/warp <id>"},
  };
  const auto page = one_digit(game, value, 1, 4, "Help page does not exist: ");
  if (!page) return;
  printc(game, "MORVEL COMMAND HELP [Page " + std::to_string(*page) + "/4]");
  for (const string_view line : pages[*page - 1]) {
    // The last page has two entries, and the rest of its array is empty strings that must not push
    // lines out of the console.
    if (!line.empty()) printc(game, line);
  }
}

void teleport(Game& game, string_view value) {
  const auto blank = value.find(' ');
  // There must be a blank with text on both sides of it. The next check refuses a second blank, so
  // "3 4" passes while "3", "3 " and "3 4 5" do not.
  if (blank == nowhere || blank == 0 || blank + 1 == value.size()) {
    return printc(game, "Missing arguments");
  }
  const string_view y = value.substr(blank + 1);
  if (y.find(' ') != nowhere) return printc(game, "Invalid arguments");
  const Vec2 place{leading_number(value), leading_number(y)};
  if (auto* cube = game.stage.find<obj_playercube>()) cube->jump_to(place);
  printc(game, "Position changed to ", point_text(place));
}

void warp(Game& game, string_view value) {
  const double number = leading_number(value);
  const int room = whole_within(number, 0, room_count - 1);
  // Comparing with the number as typed lets only a whole number within the range through, so 2.5
  // does not end up as room 2.
  if (room != number) return printc(game, "Room does not exist with ID: ", number_text(number));
  game.go_to(static_cast<Room>(room));
}

void say(Game& game, string_view value) { printc(game, value); }

void reload(Game& game, string_view) {
  printc(game, "Reloaded");
  game.restart_room();
}

void switch_mode(Game& game, string_view value) {
  const auto mode = one_digit(game, value, 0, 1, "Not a valid game mode: ");
  if (!mode) return;
  const bool to_editor = mode == 1;
  // The two sides are equal when the wanted mode is the current one: both true in the editor, both
  // false outside it.
  if (to_editor == (game.room() == Room::EditRoom)) return printc(game, "Already in this mode");
  printc(game, "Game mode updated");
  to_editor ? open_level_in_editor(game) : game.go_to(Room::PlayRoom);
}

void load_level(Game& game, string_view name) {
  if (!game.files.exists(name)) return printc(game, "File not found with name: ", name);
  // The chosen file replaces the played level's own file, so the play room needs no name passed to
  // it.
  game.files.copy(name, played_level_file);
  game.go_to(Room::PlayRoom);
  printc(game, "Loaded file: ", name);
}

void restart(Game& game, string_view counted) {
  // The value must match exactly, so "True" is refused. A counted restart goes through `onfloor`,
  // an uncounted one through leaving the game with `Exit::Replay`.
  if (counted == "true") {
    printc(game, "Restarting, counted");
    game.world.onfloor = 0;
  } else if (counted == "false") {
    printc(game, "Restarting, not counted");
    game.play.exitlocation = Exit::Replay;
    game.play.exitgame = 1;
  } else {
    printc(game, "Value not boolean");
  }
}

struct Rule {
  string_view name;
  /// False for a value that the rule does not take.
  bool (*apply)(Game& game, string_view value);
};

/// The limits are not included.
bool set_number(double& target, string_view value, double above, double below = 10000) {
  const double number = leading_number(value);
  // A refused number leaves the target as it was.
  if (number <= above || number >= below) return false;
  target = number;
  return true;
}

bool set_text(string& target, string_view value) {
  // The assignment copies the characters, so the rule's text does not depend on the typed line
  // living on.
  target = value;
  return true;
}

// The first name that the text starts with wins, so a rule whose name begins with another's has to
// stand before it. As limits are excluded, the counts use -1 to let 0 through, while `bk` and
// `speed` must be above 0.
constexpr Rule rules[] = {
    {"bk", [](Game& g, string_view v) { return set_number(g.play.bk, v, 0, 10); }},
    {"speed", [](Game& g, string_view v) { return set_number(g.step_rate, v, 0); }},
    {"moves", [](Game& g, string_view v) { return set_number(g.world.moves, v, -1); }},
    {"restarts", [](Game& g, string_view v) { return set_number(g.play.restarts, v, -1); }},
    {"totalmoves", [](Game& g, string_view v) { return set_number(g.play.totalmoves, v, -1); }},
    {"title", [](Game& g, string_view v) { return set_text(g.play.world, v); }},
    {"desc", [](Game& g, string_view v) { return set_text(g.play.level, v); }},
};

void gamerule(Game& game, string_view text) {
  for (const Rule& rule : rules) {
    if (!text.starts_with(rule.name)) continue;
    if (overlong_after(text, rule.name)) {
      return printc(game, "Game rule does not exist or incorrect structure");
    }
    const string_view value = value_after(text, rule.name);
    const bool updated = !value.empty() && rule.apply(game, value);
    return printc(game, updated ? "Game rule updated" : "Invalid value for game rule");
  }
  printc(game, "Game rule does not exist! Valid rules:");
  printc(game, "bk speed moves totalmoves restarts title desc");
}

void position(Game& game, string_view) {
  printc(game, "Player cube at ", point_text(game.world.cube_position));
}

void save_all(Game& game, string_view) {
  printc(game, "Saving... please wait");
  // Nothing is saved here: the command only simulates the F5 key and leaves the work to whatever
  // answers it.
  game.input.simulate(Key::F5);
}

void flatten(Game& game, string_view value) {
  const double code = leading_number(value);
  if (code <= -1 || code >= block_count) return printc(game, "Invalid block ID");

  const auto blank = value.find(' ');
  // The link is optional: "3" and "3 " both give link 1, and "3 7" gives link 7. A second blank is
  // refused below.
  const string_view link_text = blank == nowhere ? "1" : value.substr(blank + 1);
  const LinkId link = link_text.empty() ? 1 : leading_number(link_text);
  if (link <= 0 || link_text.find(' ') != nowhere) return printc(game, "Invalid ID");

  printc(game, "Made world flat with block: " + number_text(code) + " with ID: ", link_text);
  const int whole = static_cast<int>(code);
  // A code with a fraction differs from its whole part and falls back to Floor, so 3 gives block 3
  // but 2.5 gives Floor. An EditorLink must exist at this point, and the table lets /edit run in
  // the edit room only.
  game.stage.find<EditorLink>()->fill_board(
      {whole == code ? static_cast<Block>(whole) : Block::Floor, link});
}

void edit(Game& game, string_view text) {
  // Both modes have four letters, so the first four characters are enough to tell them apart. A
  // shorter text matches neither and is refused.
  const string_view mode = text.substr(0, 4);
  if (mode != "flat" && mode != "swap") return printc(game, "Invalid edit mode");
  if (overlong_after(text, mode)) return printc(game, "Edit type does not exist");
  const string_view value = value_after(text, mode);
  if (value.empty()) return printc(game, "Invalid block ID");
  if (mode == "swap") return printc(game, "You cannot use swap mode right now");
  flatten(game, value);
}

// `shortest_value` counts characters, and a value below it brings up `usage`. An empty `only_in`
// allows the command in every room; otherwise `elsewhere` is the answer given in the other rooms.
struct Command {
  string_view word;
  void (*run)(Game& game, string_view value);
  std::size_t shortest_value = 0;
  string_view usage = "";
  std::optional<Room> only_in = {};
  string_view elsewhere = "";
};

// The first word that the line starts with wins. None of these words begins with another, and one
// that did would have to stand before the shorter one. The lengths are the least a value can have,
// such as 3 for "1 2" after /tp.
constexpr Command commands[] = {
    {"/end", end},
    {"/finish", finish, 1, "<stars>", Room::PlayRoom,
     "You cannot complete the level in edit mode (duh)"},
    {"/help", help, 1, "<page 1-4>"},
    {"/tp", teleport, 3, "<x> <y>", Room::PlayRoom, "You cannot use this command right now"},
    {"/warp", warp, 1, "<id>"},
    {"/say", say, 1, "<message>"},
    {"/reload", reload},
    {"/gamemode", switch_mode, 1, "<mode>"},
    {"/level", load_level, 1, "<file>"},
    {"/restart", restart, 2, "<counted?>", Room::PlayRoom,
     "You cannot use this command in edit mode"},
    {"/gamerule", gamerule, 2, "<rule> <value>"},
    {"/pos", position},
    {"/save-all", save_all, 0, "", Room::EditRoom, "Nothing to save! Not in edit mode"},
    {"/edit", edit, 2, "<mode> <id> [id]", Room::EditRoom,
     "You must be in edit mode to use this command"},
};

}  // namespace

void run_command(Game& game, string_view line) {
  for (const Command& command : commands) {
    if (!line.starts_with(command.word)) continue;
    // The room is checked before the value, so a command in the wrong room gets that answer even
    // when its value is missing.
    if (command.only_in && command.only_in != game.room()) return printc(game, command.elsewhere);
    const string_view value = value_after(line, command.word);
    if (character_count(value) >= command.shortest_value) return command.run(game, value);
    return printc(game, "Incorrect usage: " + string{command.word} + ' ', command.usage);
  }
  // Only the word is repeated, without its value. If there is no blank, `find` returns npos and
  // `substr` takes the whole line. An empty line gets no answer.
  if (!line.empty()) printc(game, "Unknown command: ", line.substr(0, line.find(' ')));
}

}  // namespace morvel
