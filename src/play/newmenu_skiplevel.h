#pragma once

#include "common/game.h"

namespace morvel {

/// "Stuck?" in the corner of a late level that has been restarted often, and the question that it
/// opens: whether to skip the level.
class newmenu_skiplevel final : public Button {
 public:
  explicit newmenu_skiplevel(Game& game);

  void key_pressed(Key key) override;
  std::optional<Rect> hit_area() const override;
  void mouse_release() override;
  void step() override;
  void draw_gui(Canvas& gui) const override;

 private:
  enum class Answer { None, No, Yes };

  Label label() const;
  Answer answer_at_pointer(double reach) const;
  void close();
  void skip();
  void draw_prompt(Canvas& gui) const;

  const bool valid2;          // the level may be skipped
  bool valid = false;         // and has been restarted often enough
  bool stuckmessage = false;  // the prompt is open
  bool yesyes = false;        // the level has been skipped
};

}  // namespace morvel
