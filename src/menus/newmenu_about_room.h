#pragma once

#include "common/game.h"

namespace morvel {

/// The credits, in English in every language. Five of the rows open a web page.
class newmenu_about_room final : public Object {
 public:
  using Object::Object;

  void global_mouse_release(MouseButton button) override;
  void end_step() override;
  void draw_gui(Canvas& gui) const override;

 private:
  std::string_view mouse;  // the link under the pointer
};

}  // namespace morvel
