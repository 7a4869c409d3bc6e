/*
 * Shows pictures in an SDL window and carries out the game's wishes for its size, mode and
 * pointer. Callers give sizes and positions in real pixels while SDL takes them in points, so
 * `density` converts between the two. `present` leaves out a picture that is already on show,
 * which is why resizing, mode changes and several window events make `shown` forget it.
 */
#include "desktop/desktop_window.h"

#include <algorithm>

#include "desktop/image_files.h"
#include "desktop/images_ahead.h"

namespace morvel {
namespace {

int whole(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

DesktopWindow::DesktopWindow(const DesktopOptions& options, const std::filesystem::path& images,
                             ImagesAhead& ahead, const Typefaces& typefaces)
    : phone(options.phone),
      window(options.title, whole(options.window_size.x), whole(options.window_size.y)),
      renderer(images, ahead, typefaces),
      icon(ahead.take_icon()) {}

Vec2 DesktopWindow::size() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(handle(), &width, &height);
  return vector_of(width, height);
}

double DesktopWindow::density() const {
  int points = 0;
  SDL_GetWindowSize(handle(), &points, nullptr);
  // 1600 pixels across 800 points make a density of 2. A width of 0 gives 1 instead of a division
  // by zero.
  return points > 0 ? size().x / points : 1;
}

Vec2 DesktopWindow::display_size() const {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle()), &bounds) != 0) return size();
  return vector_of(bounds.w, bounds.h) * density();
}

void DesktopWindow::resize(Vec2 size) {
  // At a density of 2, a wish for 1600 by 900 pixels asks SDL for 800 by 450 points.
  const Vec2 points = size / density();
  SDL_SetWindowSize(handle(), whole(points.x), whole(points.y));
  shown.forget();
}

void DesktopWindow::centre() {
  SDL_SetWindowPosition(handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool DesktopWindow::is_full_screen() const {
  return (SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopWindow::set_full_screen(bool on) {
  if (on == is_full_screen()) return;
  SDL_SetWindowFullscreen(handle(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // The hold starts over, so a jump of the pointer during the change does not steer.
  steps_held = 0;
  shown.forget();
}

void DesktopWindow::set_vsync(bool on) {
  SDL_GL_SetSwapInterval(on ? 1 : 0);
  shown.forget();
}

void DesktopWindow::show_pointer(bool shown) {
  SDL_ShowCursor(shown || phone ? SDL_ENABLE : SDL_DISABLE);
}

void DesktopWindow::move_pointer(Vec2 to) {
  if (phone || !has_focus()) return;
  const Vec2 points = to / density();
  SDL_WarpMouseInWindow(handle(), whole(points.x), whole(points.y));
}

void DesktopWindow::hold_pointer(bool held) {
  held = held && !phone && has_focus();
  SDL_SetRelativeMouseMode(held ? SDL_TRUE : SDL_FALSE);
  // 1 after the first held call and 2 from the second on, when `pointer_steers` turns true. A call
  // without focus puts it back to 0.
  steps_held = held ? std::min(steps_held + 1, 2) : 0;
}

std::string DesktopWindow::photograph(const DrawList& picture) {
  renderer.draw(picture, size());
  // No swap follows, so the window keeps its picture and `shown` stays right.
  Bitmap image = Renderer::read_back(size());
  return encode_png(image);
}

bool DesktopWindow::present(const DrawList& picture) {
  const Vec2 window_size = size();
  if (!shown.is_due(picture, window_size, renderer.interpolate)) return false;
  renderer.draw(picture, window_size);
  SDL_GL_SwapWindow(handle());
  if (icon) SDL_SetWindowIcon(handle(), surface_over(*icon).get());
  // Emptied after its first use, so later pictures skip the icon and its pixels are freed.
  icon.reset();
  shown.show(picture, window_size, renderer.interpolate);
  ++shown_count;
  return true;
}

void DesktopWindow::notice(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: shown.forget(); break;
    default: break;
  }
}

}  // namespace morvel
