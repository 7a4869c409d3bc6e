/*
 * Fills the scrolling list with a row for each award, coloured by the award's value in the save
 * file when the list is loaded.
 */
#pragma once

#include "common/save_file.h"
#include "menus/scrolling_list.h"
#include "shell/awards.h"

namespace morvel {

/// The achievements: white when earned, grey when not.
class newmenu_ach_room final : public ScrollingList {
 public:
  explicit newmenu_ach_room(Game& game) : ScrollingList(game, {title}) {}

 private:
  static constexpr Text title{"Achievements", "Logros", "Réalisations"};

  Content load() override {
    const SaveFile save{game.files};
    // This height is not derived from the rows, so adding awards calls for a larger number if the
    // last is to stay in reach.
    Content list{.itemheight = 2.693};
    for (const auto& [award, name, description] : all_awards()) {
      const bool earned = save.value(key_of(award)) > 0.9999;
      list.rows.push_back({game.say(name), game.say(description), white_unless(!earned)});
    }
    return list;
  }
};

}  // namespace morvel
