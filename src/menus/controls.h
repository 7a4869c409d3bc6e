#pragma once

#include "common/game.h"

// What the controls of every menu screen are made of. A control's hit area is taken from what it
// draws, so the two agree in any language and any window.

namespace morvel {

class TextButton : public Button {
 public:
  using Button::Button;

  std::optional<Rect> hit_area() const override;
  void draw_gui(Canvas& gui) const override { draw_label(gui, label(), Relief::on_shadow(mouse)); }

 protected:
  virtual Label label() const = 0;

  /// A label on the middle of the window, some design pixels down.
  Label centred(std::string text, double top, Color face = white) const {
    return {.text = std::move(text), .at = game.layout().at(0.5, top), .face = face};
  }
};

/// A text button with an icon at the left end of its label.
class MarkedTextButton : public TextButton {
 public:
  using TextButton::TextButton;

  std::optional<Rect> hit_area() const override;
  void draw_gui(Canvas& gui) const override;

 protected:
  virtual std::optional<Icon> mark(Vec2 label_start) const = 0;

  /// Moved right to make room for the mark.
  Label beside_mark(std::string text, double top, Color face = white) const;

 private:
  std::optional<Icon> placed_mark() const { return mark(game.layout().bounds(label()).corner()); }
};

class IconButton : public Button {
 public:
  using Button::Button;

  std::optional<Rect> hit_area() const override { return game.layout().bounds(icon()); }
  void draw_gui(Canvas& gui) const override { draw_icon(gui, icon(), relief()); }

 protected:
  virtual Icon icon() const = 0;
  virtual Relief relief() const { return Relief::on_shadow(mouse); }
};

/// Cuts a hit area down to its own quarter of the window, for controls that stand a quarter apart
/// and would meet in a narrow one.
Rect within_quarter(Rect area, double window_width);

/// A row of a menu that leads to another screen, has an effect, or both.
struct MenuRowKind {
  Text text;
  double top;
  Screen leads_to;
  void (*effect)(Game&) = nullptr;  // at every release
  bool leads_once = true;           // a second release starts no second transition
};

class MenuRow final : public TextButton {
 public:
  MenuRow(Game& game, const MenuRowKind& kind) : TextButton(game), kind(kind) {}

  void mouse_release() override;

 private:
  Label label() const override { return centred(game.say(kind.text), kind.top); }

  const MenuRowKind& kind;
  bool timer2 = false;  // it has led on
};

void draw_title(Canvas& gui, std::string title);

class ScreenTitle final : public Object {
 public:
  ScreenTitle(Game& game, const Text& text) : Object(game), text(text) {}

  void draw_gui(Canvas& gui) const override { draw_title(gui, game.say(text)); }

 private:
  const Text& text;
};

inline constexpr Text level_editor_title{"Level Editor", "Editor de Niveles", "Éditeur de Niveau"};

}  // namespace morvel
