/*
 * Drives the whole game with random or systematically varied input and checks that the player can
 * always get out. The long test builds a start from random files, lets a monkey play in legs and,
 * outside debug mode, demands a way back to the main menu after each leg. The other two aim at
 * rare cube positions that free play would seldom produce: one on small crowded boards, the other
 * by sweeping the timing of a single manoeuvre. Seeds and traces name the failing case so that it
 * can be repeated.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "robustness/monkey.h"
#include "robustness/watched_files.h"
#include "robustness/ways_out.h"
#include "tools/board_drawing.h"

namespace morvel {
namespace {

struct Machine {
  const char* name;
  bool phone;
  bool debug_mode;
};

// GoogleTest finds this by its name and builds the test suffix from it, so machine names must be
// distinct and hold only letters, digits and underscores.
void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.name; }

Start random_start(Dice& dice, const Machine& machine) {
  // The user levels come first because they supply the whole folder; the other files are then
  // added to it.
  Start start{.files = random_user_levels(dice, dice.pick({0, 2, 9})), .phone = machine.phone};
  start.files["prefs.ini"] = random_preferences(dice);
  if (!dice.one_in(10)) start.files["savedata.ini"] = random_save_file(dice);
  for (int level = 1; level <= levels_per_world; ++level) {
    if (!dice.one_in(4)) start.files[shipped_level_file(1, level)] = random_level_file(dice);
  }
  return machine.debug_mode ? start.in_debug_mode() : start;
}

std::set<Room> rooms_within_reach(const Machine& machine) {
  std::set<Room> rooms;
  // The cast relies on the rooms being numbered from 0 without gaps.
  for (int number = 0; number < room_count; ++number) rooms.insert(static_cast<Room>(number));
  if (!machine.debug_mode) rooms.erase(Room::menutitle);
  if (!machine.debug_mode && !machine.phone) rooms.erase(Room::menurate);
  return rooms;
}

// Ties the index to the files: the id stored in a listed level's file must be the one derived from
// its slot.
void expect_a_file_for_every_listed_level(Player& player) {
  for (const UserLevel& level : LevelLibrary{player.game.files}.list()) {
    EXPECT_EQ(read_info(player.file(user_level_file(level.name))).id, user_level_id(level.slot))
        << level.name;
  }
}

class RandomPlay : public testing::TestWithParam<Machine> {};

TEST_P(RandomPlay, ReachesEveryRoomAndNeverTrapsThePlayer) {
  const Machine& machine = GetParam();
  const std::set<Room> rooms = rooms_within_reach(machine);
  // With an effort of 1, a run ends after 12,500 frames if all rooms were seen, and otherwise goes
  // on to 112,500 at most, where the comparison at the end fails.
  const long wanted = 12'500 * effort();
  long frames = 0;
  std::set<Room> rooms_seen;
  // A run that has been unlucky with a room gets extra time.
  const auto is_done = [&] { return frames >= (rooms_seen == rooms ? wanted : wanted + 100'000); };

  // Stopping at the first failure makes the seed printed last the one to repeat.
  for (long seed = first_seed(); !is_done() && !HasFailure(); ++seed) {
    std::cout << "seed " << seed << std::endl;  // a crash leaves no time to tell
    Dice dice{seed};
    Player player{random_start(dice, machine)};
    watch(player.files);
    Monkey monkey{player, dice};
    // All four legs use the same player, so files and progress changed in one leg carry over into
    // the next.
    for (int leg = 0; leg < 4; ++leg) {
      monkey.play(dice.between(50, 800));
      if (machine.debug_mode) continue;
      ASSERT_TRUE(gets_back_to_main_menu(player));
      expect_a_file_for_every_listed_level(player);
    }
    frames += monkey.frames;
    rooms_seen.merge(monkey.rooms_seen);
  }
  std::cout << frames << " frames of random input\n";
  // Equality works both ways: a room that should be out of reach on this machine fails the test
  // too.
  EXPECT_EQ(rooms_seen, rooms);
}

INSTANTIATE_TEST_SUITE_P(On, RandomPlay,
                         testing::Values(Machine{"Desktop", false, false},
                                         Machine{"Phone", true, false},
                                         Machine{"DesktopInDebugMode", false, true},
                                         Machine{"PhoneInDebugMode", true, true}),
                         testing::PrintToStringParamName());

// Doors that close on the cube and portals that let out onto each other can leave it anywhere.
TEST(RandomMoves, NeverShutThePlayerInALevel) {
  for_each_seed(25, [](Dice& dice) {
    Board cells;
    for (const Place place : serpentine_order) cells[place] = {Block::Solid};
    // A narrow place, in which the cube meets the same few cells from every side.
    const int rows = dice.between(1, 3);
    const auto somewhere = [&] { return Place{dice.between(1, 5), dice.between(1, rows)}; };
    // Fifteen throws a row for five cells overwrite each other often and leave about one cell in
    // twenty-five solid.
    for (int count = 0; count < 15 * rows; ++count) {
      using enum Block;
      const Block block = dice.pick({Floor, Portal, Portal, Door, Door, DoorActivator, OneUse,
                                     UnstableFloor, Bridge, BridgeActivator});
      // Portals draw from three links so that partners are common, while the other blocks all
      // share link 26 and so act on each other.
      const Cell cell{block, block == Portal ? dice.between(1, 3) : 26.0};
      cells[somewhere()] = cell;
    }
    cells[somewhere()] = {Block::Finish};
    // The player goes in last and may replace the finish, but nothing can replace the player.
    cells[somewhere()] = {Block::Player};
    SCOPED_TRACE(draw_board(cells));

    Player player{board(cells).preferring("lighting", "0").preferring("rm", dice.pick({"0", "1"}))};
    for (int move = 0; move < 60 && player.game.world.finishtimer == 0; ++move) {
      const Key key =
          dice.one_in(20) ? Key::R : dice.pick({Key::W, Key::A, Key::A, Key::S, Key::D, Key::D});
      player.hold(key);
      player.wait(dice.pick({1, 3, 9, 20}));
      player.let_go(key);
    }
    EXPECT_TRUE(gets_back_to_main_menu(player));
  });
}

// With its way back hardened, the cube rattles about inside the portal and can lean out of it.
// Random moves hit on this only once in thousands of boards.
TEST(PulledOffTheFinish, TheCubeCanStillPauseAndRestart) {
  int pulled_off = 0;
  // Whether the cube is pulled off depends on the exact frame, so each delay from 0 to 39 is
  // tried.
  for (int delay = 0; delay < 40; ++delay) {
    SCOPED_TRACE(delay);
    Player player{board("# O P / # @1 F / # # #")};
    player.move("<");
    player.tap(Key::S);
    player.wait(delay);
    player.hold(Key::D);
    const int& finishtimer = player.game.world.finishtimer;
    for (int frame = 0; frame < 40 && finishtimer == 0; ++frame) player.wait();
    if (finishtimer == 0) continue;
    calm_down(player);
    // The stars mean an ordinary finish, which is not the case wanted here.
    if (player.sees(sprites::pausemenu_stars)) continue;

    ++pulled_off;
    player.tap(Key::Escape);
    ASSERT_TRUE(player.sees_pause_screen());
    player.click(sprites::pausemenu_replay);
    EXPECT_EQ(player.column(), 2);
  }
  // Without this the test would pass even if each delay had been skipped.
  EXPECT_GT(pulled_off, 0);
}

}  // namespace
}  // namespace morvel
