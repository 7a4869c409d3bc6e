#pragma once

namespace morvel {

/// What the cube tells whoever runs the level.
class LevelHost {
 public:
  /// In every frame in which the cube touches the finish cube: the attempt can no longer be
  /// restarted from the pause screen.
  virtual void finish_touched() = 0;
  virtual void level_finished() = 0;
  /// The cube reached the finish of an exact-moves level in the wrong number of moves.
  virtual void par_missed() = 0;

 protected:
  ~LevelHost() = default;
};

}  // namespace morvel
