// The real game on the real platform, led through one measurement in the current folder.

#include <iostream>
#include <thread>

#include "app/rooms.h"
#include "common/preferences.h"
#include "common/save_file.h"
#include "desktop/desktop.h"
#include "full_boards.h"
#include "menus/main_menu.h"
#include "meters.h"
#include "play/pause.h"
#include "userlevels/level_library.h"

namespace morvel::bench {
namespace {

const FullBoard& all_kinds = full_boards[std::size(full_boards) - 1];

/// Starts as `main` of the game does.
struct RunningGame {
  RunningGame() { game.start(); }

  /// At the game's own pace.
  void frame() { desktop.run_frame(game); }
  /// Draws at once, whatever the pace.
  void show() {
    game.draw();
    dynamic_cast<DesktopWindow&>(game.platform.window).present(game.picture());
  }
  /// Steps that are neither waited for nor drawn.
  void skip(int steps) {
    while (steps-- > 0) game.step({});
  }
  void press(Key key, bool down = true) { game.step({{event::KeyChange{key, down}}}); }
  void tap(Key key) {
    press(key);
    press(key, false);
  }
  /// Waits until the window has taken the size.
  void resize(Vec2 size) {
    game.platform.window.resize(size);
    while (game.window_size() != size) frame();
  }
  /// The next frame shows all that the room has.
  void enter(Room room) {
    game.go_to(room);
    skip(2);
  }

  /// In the theme of a world, and so with its music.
  void store_level(std::string_view name, const FullBoard& full, int world = 1,
                   std::string_view next = no_next_level) {
    LevelInfo info = read_info(*game.files.open(shipped_level_file(world, 2)));
    info.next = next;
    const IniFile file = game.files.open(name);
    write_info(*file, info);
    write_board(*file, full.cells());
  }

  Desktop desktop{{"Morvel", design_size, false, main_menu_images}};
  Game game{desktop.platform(), morvel_blueprint()};
};

void first_picture(RunningGame& run) {
  while (run.desktop.draw_calls() == 0) run.frame();
  glFinish();
  report("first picture", clock_ms());
}

/// With the camera turning and the music playing.
void play(RunningGame& run, const FullBoard& full, bool fancy, int frames) {
  run.frame();
  prefs::lighting.store(run.game.files, fancy);
  run.store_level(played_level_file, full);
  run.enter(Room::PlayRoom);
  run.press(Key::Right);
  measure_frames(frames, [&] { run.frame(); });
}

/// Each step with a picture of its own, at the game's pace, in a window of the given size: what a
/// picture costs for each of its pixels. The picture is drawn whether or not it has changed.
void draw_sized(RunningGame& run, Vec2 size, int frames) {
  run.resize(size);
  auto due = std::chrono::steady_clock::now();
  measure_frames(frames, [&] {
    std::this_thread::sleep_until(due);
    due += std::chrono::nanoseconds{std::chrono::seconds{1}} / 30;
    run.skip(1);
    run.show();
  });
}

void menu_sized(RunningGame& run, Vec2 size, int frames) {
  run.frame();
  run.enter(Room::menuroom);
  draw_sized(run, size, frames);
}

void play_sized(RunningGame& run, const FullBoard& full, Vec2 size, int frames) {
  run.frame();
  prefs::lighting.store(run.game.files, true);
  run.store_level(played_level_file, full);
  run.enter(Room::PlayRoom);
  run.press(Key::Right);
  draw_sized(run, size, frames);
}

/// Goes round all the rooms, with the next world's theme and music in each round.
void tour(RunningGame& run, int room_changes) {
  run.store_level(edited_level_file, all_kinds);
  for (int change = 0; change < room_changes; ++change) {
    if (change % room_count == 0) {
      const int world = change / room_count % world_count + 1;
      run.game.menus.menuworld = world;
      run.store_level(played_level_file, all_kinds, world);
    }
    run.enter(static_cast<Room>(change % room_count));
    run.game.step({{event::Wheel{1}}});  // the editor brings out its list of blocks
    run.show();
    run.frame();
    if (change == room_changes / 2) report("peak halfway", peak_megabytes());
  }
  report("peak", peak_megabytes());
}

/// From the main menu into a level, and on by "next level" into one of each other world.
void enter_levels(RunningGame& run, int worlds) {
  const auto name = [](int world) { return "world" + std::to_string(world) + ".ini"; };
  for (int world = 1; world <= worlds; ++world) {
    run.store_level(world == 1 ? played_level_file : name(world), all_kinds, world,
                    name(world + 1));
  }
  for (int frame = 0; frame < 5; ++frame) run.frame();

  for (int world = 1; world <= worlds; ++world) {
    if (world == 1) run.game.go_to(Room::PlayRoom);
    if (world > 1) leave_level(run.game, Exit::NextLevel);
    for (int frame = 0; frame < 15; ++frame) {
      run.frame();
      // The game learns of a frame's length in the next one.
      report("world " + std::to_string(world) + ", frame " + std::to_string(frame),
             1000 / run.game.timing().real_rate());
    }
    if (run.game.play.levelid != shipped_level_id(world, 2)) {
      throw std::runtime_error{"the next level was not entered"};
    }
  }
}

/// What makes the menus fullest: every sort of level button, awards, and levels of the player's.
void store_progress(Game& game) {
  const IniFile save = game.files.open(save_file_name);
  for (int level = 1; level < 18; ++level) {
    save->set(shipped_level_id(1, level), level % 4 == 0 ? "skipped" : "completed", 1);
    save->set(shipped_level_id(1, level), "stars", level % 4);
    save->set("ACH", std::to_string(level), level % 2);
  }
  SaveFile{game.files}.set_completed("6-20");  // unlocks the editor
  const IniFile index = game.files.open(user_level_index_file);
  index->set("index", "total", 12);
  for (int slot = 1; slot <= 12; ++slot) {
    index->set("index", std::to_string(slot), "Level " + std::to_string(slot));
  }
}

/// With the music playing, and the pointer away from every button.
void stand(RunningGame& run, Room room, int frames) {
  store_progress(run.game);
  run.game.go_to(room);
  measure_frames(frames, [&] { run.frame(); });
}

void count_draw_calls(RunningGame& run) {
  const auto count = [&](const std::string& screen) {
    run.skip(1);
    run.show();
    report(screen, run.desktop.draw_calls());
  };
  for (const FullBoard& full : full_boards) {
    const std::string name{full.name};
    run.store_level(played_level_file, full);
    run.store_level(edited_level_file, full);
    run.enter(Room::PlayRoom);
    count(name);
    run.tap(Key::Escape);
    count(name + ", paused");
    run.enter(Room::EditRoom);
    run.game.step({{event::Wheel{1}}});
    count(name + ", editor");
    run.tap(Key::Escape);
    count(name + ", editor paused");
  }
  store_progress(run.game);
  for (int room = 0; room < room_count; ++room) {
    run.enter(static_cast<Room>(room));
    run.skip(100);  // for what drifts in
    count("room " + std::to_string(room));
  }
}

void measure(const std::vector<std::string>& words) {
  const auto number = [&](std::size_t index) { return std::stoi(words.at(index)); };
  const std::string& what = words.at(0);
  RunningGame run;
  if (what == "start") return first_picture(run);
  if (what == "tour") return tour(run, number(1));
  if (what == "enter") return enter_levels(run, number(1));
  if (what == "calls") return count_draw_calls(run);
  if (what == "still") return stand(run, static_cast<Room>(number(1)), number(2));
  const auto size = [&](std::size_t index) {
    return Vec2{std::stod(words.at(index)), std::stod(words.at(index + 1))};
  };
  if (what == "menu") return menu_sized(run, size(1), number(3));
  if (what == "sized") {
    for (const FullBoard& full : full_boards) {
      if (full.name == words.at(1)) return play_sized(run, full, size(2), number(4));
    }
  }
  for (const FullBoard& full : full_boards) {
    if (full.name == words.at(1)) return play(run, full, what == "fancy", number(2));
  }
  throw std::runtime_error{"no such board"};
}

}  // namespace
}  // namespace morvel::bench

int main(int argc, char** argv) {
  try {
    morvel::bench::measure({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\nusage: morvel_bench_game start | calls | tour CHANGES | "
              << "enter WORLDS | still ROOM FRAMES | fancy BOARD FRAMES | fast BOARD FRAMES | "
              << "menu WIDTH HEIGHT FRAMES | sized BOARD WIDTH HEIGHT FRAMES\n";
    return 1;
  }
}
