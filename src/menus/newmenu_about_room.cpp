/*
 * Draws a fixed table of credits and opens the web page of the row under the pointer. Each end
 * step looks that row up afresh and keeps its link in `mouse`, which the drawing and the release
 * of the left button then read. Icon and touch area are both worked out from the row's label, so
 * they stay in line with the text at any window size.
 */
#include "menus/newmenu_about_room.h"

#include <utility>

#include "common/links.h"
#include "menus/controls.h"

namespace morvel {
namespace {

struct Credit {
  double top;
  std::string_view text;
  std::string_view link = "";
  double height = 64;
};

// The tops step by the default height of 64 from 384 on, so one band ends where the next begins:
// 512 + 64 = 576.
constexpr Credit credits[] = {
    {128, "Game by Quillane", links::maker, 72},
    {256, "Backgrounds and icons by Skarnel", links::artist},
    {384, "Original Soundtrack from Tarnwick"},
    {448, "Composed by Lorvain"},
    {512, links::soundtrack, links::soundtrack},
    {576, links::soundtrack_game, links::soundtrack_game},
    {640, links::composer, links::composer},
};

Label label_of(const Credit& credit, const Layout& layout) {
  const Vec2 middle = layout.at(0.5, credit.top);
  if (credit.link.empty()) return {std::string{credit.text}, middle};
  // The shift of 30 units to the left makes up for the icon, which follows 60 units after the
  // text.
  return {' ' + std::string{credit.text} + ' ', middle - Vec2{30 * layout.px, 0}};
}

Icon link_icon(const Credit& credit, const Layout& layout) {
  const Rect text = layout.bounds(label_of(credit, layout));
  return {&sprites::openexternal, {text.right + 60 * layout.px, text.top}};
}

/// The middle three quarters of the window, or all of the row where that is wider.
Rect band_of(const Credit& credit, const Layout& layout) {
  const Rect band{layout.width / 8, credit.top * layout.px, layout.width * 7 / 8,
                  (credit.top + credit.height) * layout.px};
  return band.joined(layout.bounds(label_of(credit, layout)))
      .joined(layout.bounds(link_icon(credit, layout)));
}

}  // namespace

void newmenu_about_room::global_mouse_release(MouseButton button) {
  if (button != MouseButton::Left || mouse.empty()) return;
  // Emptying `mouse` keeps a second release before the next end step from opening the page again.
  game.platform.device.open_link(std::exchange(mouse, {}));
}

void newmenu_about_room::end_step() {
  mouse = {};
  for (const Credit& credit : credits) {
    if (credit.link.empty()) continue;
    // The loop does not stop at a match, so the later row wins where bands overlap.
    if (band_of(credit, game.layout()).contains(game.input.pointer())) mouse = credit.link;
  }
}

void newmenu_about_room::draw_gui(Canvas& gui) const {
  const Layout layout = game.layout();
  const bool points = game.pointer_is_present();
  draw_title(gui, "Morvel (" + game.shell.version + ')');
  for (const Credit& credit : credits) {
    const bool is_link = !credit.link.empty();
    const Relief relief = Relief::on_shadow(is_link && points && credit.link == mouse);
    draw_label(gui, label_of(credit, layout), relief);
    if (is_link) draw_icon(gui, link_icon(credit, layout), relief);
  }
}

}  // namespace morvel
