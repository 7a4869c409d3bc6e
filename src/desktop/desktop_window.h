#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "desktop/gl_window.h"
#include "desktop/renderer.h"
#include "desktop/shown_picture.h"
#include "engine/platform.h"

namespace morvel {

struct DesktopOptions {
  const char* title;
  Vec2 window_size;
  /// Stand in for a phone: the mouse is the finger, which no program hides, moves or holds.
  bool phone = false;
  /// What the first screen shows at the sprites' own size, when the window has the size above.
  /// They are read while the window opens.
  std::span<const SpriteFrame> first_images;
};

class DesktopWindow final : public Window {
 public:
  DesktopWindow(const DesktopOptions& options, const std::filesystem::path& images,
                ImagesAhead& ahead, const Typefaces& typefaces);

  Vec2 size() const override;
  Vec2 display_size() const override;
  void resize(Vec2 size) override;
  void centre() override;
  bool is_full_screen() const override;
  void set_full_screen(bool on) override;
  void set_vsync(bool on) override;
  void set_texture_interpolation(bool on) override { renderer.interpolate = on; }
  void show_pointer(bool shown) override;
  void move_pointer(Vec2 to) override;
  void hold_pointer(bool held) override;
  std::string photograph(const DrawList& picture) override;

  /// Draws the picture and shows it, unless the window shows it already. True if it did.
  bool present(const DrawList& picture);
  /// Learns from SDL when the window's pixels are lost.
  void notice(const SDL_WindowEvent& event);
  int draw_calls() const { return renderer.draw_calls(); }
  int pictures_shown() const { return shown_count; }

  SDL_Window* handle() const { return window.handle(); }
  /// Real pixels for each of the points in which SDL counts.
  double density() const;
  /// The pointer is held and has been for a whole step, so its travel is the player's doing.
  bool pointer_steers() const { return steps_held > 1; }

 private:
  bool has_focus() const { return SDL_GetKeyboardFocus() == handle(); }

  const bool phone;
  GlWindow window;
  Renderer renderer;
  ShownPicture shown;
  std::optional<Bitmap> icon;  // given to the window after its first picture, which is more urgent
  int shown_count = 0;
  int steps_held = 0;
};

}  // namespace morvel
