#pragma once

#include "common/state.h"
#include "userlevels/level_library.h"

namespace morvel {

inline constexpr Text new_level_text{"New Level", "Nuevo Nivel", "Nouveau Niveau"};

/// The level that the info screen shows.
inline UserLevel current_level(const UserLevelState& state) {
  return {state.fieldlevelid, state.fieldlevelname, state.fieldleveldesc};
}

/// Names the level that the info screen is to show. A pick in the list leaves `newlevel` alone:
/// after New Level, a row picked before the screen changes still opens a new level.
inline void choose_level(UserLevelState& state, const UserLevel& stored) {
  state.fieldlevelid = stored.slot;
  state.fieldlevelname = stored.name;
  state.fieldleveldesc = stored.description;
}

/// The level has just been stored, and the info screen shows it.
inline void make_current(UserLevelState& state, const UserLevel& stored) {
  choose_level(state, stored);
  state.newlevel = false;
}

/// The info screen's controls are grey until the level is stored, and while a field is edited.
inline bool controls_are_grey(const UserLevelState& state) {
  return state.newlevel || state.editing != Field::None;
}

/// They ignore the pointer, without turning grey, under the keyboard and once the screen is left.
inline bool input_is_locked(const UserLevelState& state) { return state.mki || state.intrans; }

}  // namespace morvel
