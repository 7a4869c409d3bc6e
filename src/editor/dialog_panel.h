#pragma once

#include "common/game.h"

// What the link-ID dialog and the three messages look like, and where their parts lie.

namespace morvel {

struct LinkEntry {
  int number = 0;   // the last two digits typed
  bool aa = false;  // "Already On" is ticked
};

enum class DialogPart { None, LinkRow, AlreadyOn, Button };

DialogPart dialog_part_at_pointer(const Game& game, Dialog dialog);

void draw_dialog(const Game& game, Canvas& gui, Dialog dialog, const LinkEntry& entry,
                 DialogPart pressed);

}  // namespace morvel
