#pragma once

#include <limits>
#include <optional>
#include <string>

#include "common/asset_names.h"
#include "engine/canvas.h"

// The one look of the game's texts and icons: a face over a black shadow, scaled with the height
// of the window.

namespace morvel {

inline constexpr Color locked_grey = Color::grey(128);

constexpr Color white_unless(bool locked) { return locked ? locked_grey : white; }

/// How far right and down of their place the shadow and the face stand, in design pixels.
struct Relief {
  double shadow;
  double face;

  // Under the pointer a face sinks halfway to its shadow.
  static constexpr Relief on_shadow(bool hovered = false) { return {0, hovered ? -1.0 : -2.0}; }
  static constexpr Relief centred(bool hovered = false) { return {1, hovered ? 0.0 : -1.0}; }
  static constexpr Relief on_face(bool hovered = false) { return {2, hovered ? 1.0 : 0.0}; }
  static constexpr Relief tall(bool hovered = false) { return {0, hovered ? -2.0 : -4.0}; }
};

struct Label {
  std::string text;
  Vec2 at;  // in window pixels, as is the wrap width
  Font font = fonts::current;
  Vec2 anchor = anchor::top_centre;
  Color face = white;
  double wrap_width = std::numeric_limits<double>::infinity();
  std::optional<double> line_spacing;  // in design pixels
};

struct Icon {
  const Sprite* sprite;
  Vec2 at;  // in window pixels
  int shadow_frame = 0;
  int face_frame = 1;
  Color shadow = white;  // tints
  Color face = white;
  double scale = 1;
  double angle = 0;
};

void draw_label(Canvas& gui, const Label& label, Relief relief);
void draw_icon(Canvas& gui, const Icon& icon, Relief relief);
/// A sprite without a shadow, at the scale of the window.
void draw_picture(Canvas& gui, const Sprite& sprite, int frame, Vec2 at);
/// The tick box whose label begins at the point.
Icon checkbox(Vec2 at, bool ticked);

/// Places and sizes in the window as it is now, in window pixels.
class Layout {
 public:
  Layout(Vec2 window, const Typesetter& typesetter)
      : width(window.x), height(window.y), px(window.y / design_size.y), typesetter(typesetter) {}

  /// A fraction of the way across the window, and some design pixels down.
  Vec2 at(double across, double design_y) const { return {width * across, design_y * px}; }
  Vec2 centre() const { return {width / 2, height / 2}; }

  double text_width(std::string_view text, Font font = fonts::current) const;
  /// The font, made smaller where a line of the text would run wider than the width in window
  /// pixels.
  Font fitted(std::string_view text, Font font, double width) const;
  Rect bounds(const Label& label) const;
  Rect bounds(const Icon& icon) const;

  const double width;
  const double height;
  const double px;  // one design pixel

 private:
  const Typesetter& typesetter;
};

/// A label in the bottom right corner of the window.
Label corner_label(const Layout& layout, std::string text);

}  // namespace morvel
