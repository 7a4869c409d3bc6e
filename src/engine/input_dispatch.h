#pragma once

#include "engine/input.h"
#include "engine/stage.h"

namespace morvel {

/// The input phase: keys, then each instance's own pointer events, then everyone's global ones.
class InputDispatch {
 public:
  InputDispatch(const Input& input, Stage::Roster roster)
      : input(input), roster(std::move(roster)) {}

  void run() const;

 private:
  void send_keys() const;
  void send_own_pointer_events() const;
  void send_global_pointer_events() const;

  const Input& input;
  Stage::Roster roster;
};

}  // namespace morvel
