#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/game.h"
#include "support/start.h"

namespace morvel {

/// Plays the real game on the windowless platform, with keys and pointer, and reads the screen from
/// the draw list. Asked for something that is not there, it throws `std::runtime_error`.
class Player : public Windowless {
 public:
  explicit Player(const Start& start = {});

  /// For the next frame.
  void send(const InputEvent& input);
  void wait(int frames = 1);
  /// Returns how many frames it took.
  int wait_until(const std::function<bool()>& condition, int longest = 600);
  /// Long enough for a change of screen and its fade-in.
  void settle() { wait(12); }

  // Keys.
  void hold(Key key) { send(event::KeyChange{key, true}); }
  void let_go(Key key) { send(event::KeyChange{key, false}); }
  /// Two frames: one down, one up.
  void tap(Key key);
  /// One character a frame.
  void type(std::string_view text);
  /// Types over whatever is there, and presses Enter.
  void enter(std::string_view text);
  /// Opens the console if need be, and runs a line.
  void command(std::string_view line);

  // The pointer, in window pixels.
  void point_at(Vec2 place) { send(event::PointerAt{place}); }
  void press(Vec2 place);
  void release();
  /// Two frames.
  void tap(Vec2 place);
  /// Presses, holds the pointer at the far end for some steps, and releases.
  void drag(Vec2 from, Vec2 to, int steps);
  /// A tap, and the time for whatever screen it leads to.
  void click(Vec2 place);
  void click(std::string_view text) { click(place_of(text)); }
  void click(const Sprite& sprite) { click(place_of(sprite)); }

  // On a board.
  /// Presses the key and waits until the cube, or the one that replaces it, is at rest.
  void move(Key key);
  void move(Direction direction);
  /// One of ^ v < > for each move, as the screen shows it.
  void move(std::string_view arrows);
  /// The centre of the cube as it is drawn, if it is.
  std::optional<Vec3> cube() const;
  Place cell() const;
  /// Counted from the left of a drawing.
  int column() const { return board_side - 1 - cell().column; }
  int moves_shown() const { return counter_at(1.0 / 6); }
  int restarts_shown() const { return counter_at(5.0 / 6); }
  /// Earned stars on the finish screen.
  int stars_shown() const;
  bool sees_pause_screen() const;

  // What is on the screen.
  /// The faces of all texts, without their shadows; black texts only if they have no face.
  std::vector<DrawnText> texts() const;
  std::optional<DrawnText> find(std::string_view text) const;
  bool sees(std::string_view text) const { return find(text).has_value(); }
  std::vector<DrawnSprite> all_of(const Sprite& sprite, std::optional<int> frame = {}) const;
  bool sees(const Sprite& sprite) const { return !all_of(sprite).empty(); }
  /// How many faces of the 3D scene wear the texture.
  int faces(const Texture& texture) const;
  std::vector<DrawnShape> shapes() const;
  Vec2 place_of(std::string_view text) const;
  Vec2 place_of(const Sprite& sprite) const;

  // What is on the disk.
  IniDocument file(const std::string& name) const;
  double saved(std::string_view section, std::string_view key) const;
  bool has_award(int number) const { return saved("ACH", std::to_string(number)) >= 1; }

  Game game;
  FrameTiming timing;
  int pictures_drawn = 0;

 private:
  int counter_at(double across) const;
  template <class Drawn>
  std::vector<Drawn> drawn() const;

  std::vector<InputEvent> pending;
};

}  // namespace morvel
