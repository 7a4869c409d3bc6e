/*
 * Lets the player edit a level's name, description and move target in place. Three TextFieldKind
 * tables say what each field accepts, shows and stores, and TextField does the rest. The shared
 * editing state names the one field being edited, whose text lives in game.input.typed until
 * submit() hands it to the kind's store function. The store functions write through LevelLibrary
 * first and update the shown value only if that succeeded.
 */
#include "userlevels/text_field.h"

#include <algorithm>

#include "engine/characters.h"
#include "engine/numbers.h"
#include "userlevels/current_level.h"

namespace morvel {
namespace {

using Keys = OnScreenKeyboard::Keys;

constexpr Text no_caption{"", "", ""};

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void store_name(Game& game, std::string name) {
  UserLevelState& state = game.userlevels;
  LevelLibrary library{game.files};
  // Drops trailing spaces only, so "Maze  " is stored as "Maze". The name cannot end up empty,
  // because submit() lets through only text with a letter or digit.
  name.erase(name.find_last_not_of(' ') + 1);
  if (!state.newlevel) {
    if (library.rename(current_level(state), name)) state.fieldlevelname = name;
  } else if (const auto created = library.create(name, game.say(new_level_text))) {
    // The new level becomes the current one, so the other fields have something to store to.
    make_current(state, *created);
  }
}

void store_description(Game& game, std::string description) {
  if (LevelLibrary{game.files}.set_description(current_level(game.userlevels), description)) {
    game.userlevels.fieldleveldesc = std::move(description);
  }
}

// The field takes at most three digits, so the number stays within 0 to 999. "007" is stored as 7.
void store_move_target(Game& game, std::string digits) {
  const int moves = static_cast<int>(leading_number(digits));
  if (LevelLibrary{game.files}.set_move_target(current_level(game.userlevels), moves)) {
    game.userlevels.fieldlevelmoves = moves;
  }
}

}  // namespace

// The signs leave out '_', which separates the fields of a level code.
const TextFieldKind leveleditor_lee_title{
    .field = Field::Name,
    .top = 136,
    .caption = no_caption,
    .keys = Keys::Text,
    .signs = " ",
    .longest = longest_name,
    .value = [](const UserLevelState& state) { return state.fieldlevelname; },
    .store = store_name,
};

const TextFieldKind leveleditor_ledesc_title{
    .field = Field::Description,
    .top = 584,
    .caption = no_caption,
    .keys = Keys::Text,
    .signs = " !?.,:&/",
    .longest = longest_description,
    .value = [](const UserLevelState& state) { return state.fieldleveldesc; },
    .store = store_description,
};

// Three digits match the room that a level code has for the moves.
const TextFieldKind leveleditor_lemoves_title{
    .field = Field::Moves,
    .top = 456,
    .caption = {"Moves: ", "Movimientos: ", "Mouvements: "},
    .keys = Keys::Digits,
    .signs = "",
    .longest = 3,
    .value = [](const UserLevelState& state) { return std::to_string(state.fieldlevelmoves); },
    .store = store_move_target,
};

void TextField::key_pressed(Key key) {
  // While the overlay is up, step() submits when the overlay reports that it is done.
  if (key == Key::Enter && is_edited() && !overlay.is_up()) submit();
}

void TextField::mouse_release() {
  if (input_is_locked(game.userlevels) || is_grey()) return;
  is_edited() ? submit() : start_editing();
}

void TextField::step() {
  if (!is_edited()) return;
  caret.advance();
  // The text is taken over and filtered before the poll, so that submit() finds the overlay's
  // latest text in the buffer.
  game.input.typed = filtered(overlay.is_up() ? overlay.text() : game.input.typed);
  if (overlay.poll()) submit();
}

void TextField::draw_gui_end(Canvas& gui) const {
  overlay.draw(gui, game.userlevels.fieldbk, game.input.typed + caret.dark_first());
}

Label TextField::label() const {
  const std::string text =
      is_edited() ? game.input.typed + caret.lit_first() : kind.value(game.userlevels);
  return centred(game.say(kind.caption) + text, kind.top, white_unless(is_grey()));
}

// While one field is edited, all the others are grey and ignore releases, so two can never share
// the buffer.
bool TextField::is_grey() const {
  const UserLevelState& state = game.userlevels;
  if (state.editing != Field::None) return !is_edited();
  return state.newlevel && kind.field != Field::Name;  // naming a new level is what stores it
}

// Only kept characters count towards the limit: with digits alone and a limit of 3, "1a2b34" gives
// "123". Accented letters are dropped whole, as none of their bytes is allowed.
std::string TextField::filtered(std::string_view text) const {
  std::string kept;
  for (const char c : text) {
    const bool allowed = is_digit(c) || (kind.keys == Keys::Text && is_letter(c)) ||
                         kind.signs.find(c) != std::string_view::npos;
    if (allowed && kept.size() < kind.longest) kept += c;
  }
  return kept;
}

void TextField::start_editing() {
  game.userlevels.editing = kind.field;
  const std::string value = game.input.typed = kind.value(game.userlevels);
  if (game.shell.needs_on_screen_keyboard()) {
    // A target of 0 opens the overlay empty, so the player need not delete the zero first.
    overlay.open(kind.keys, kind.keys == Keys::Digits && value == "0" ? "" : value);
  }
  caret.restart();
}

// Editing ends whether or not anything is stored. The buffer is filtered again because a key or
// release may arrive after the last step. Text such as " !?" or an emptied field is dropped, and
// the old value stays.
void TextField::submit() {
  game.userlevels.editing = Field::None;
  const std::string text = filtered(game.input.typed);
  if (std::ranges::any_of(text, [](char c) { return is_letter(c) || is_digit(c); })) {
    kind.store(game, text);
  }
}

}  // namespace morvel
