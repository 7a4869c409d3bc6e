#pragma once

#include "common/game.h"

namespace morvel {

/// Builds the play board from the level file.
class obj_alevelmanager final : public Object {
 public:
  using Object::Object;

  void create() override;
  void key_released(Key key) override;

 private:
  void build(const Cell& cell, Vec2 centre);
};

/// Leaves at once for the editor, with the level being played.
void open_level_in_editor(Game& game);

}  // namespace morvel
