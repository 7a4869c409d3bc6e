/*
 * Plays small boards through a simulated player and checks, often frame by frame, how the cube
 * slides, bumps, falls and comes back after a restart. Each test builds its own Player from a
 * drawn board, presses keys, lets frames pass, and reads the picture, the counters on screen, the
 * sound counts or the saved data. A Player carries its state from call to call, so the order of
 * presses and waits decides which moment a test examines.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/player.h"

namespace morvel {
namespace {

using testing::Contains;

TEST(Cube, SlidesOneCellEveryNineFramesAndCountsAfterTheSlide) {
  Player player{board("P . . .")};
  const double start = player.cube()->x;
  player.hold(Key::D);
  for (int frame = 1; frame <= 18; ++frame) {
    player.wait();
    // A move takes nine frames: eight slide by 1.5 and the ninth rests, which is when the count
    // goes up. Frame 9 gives 8 + 0, frame 12 gives 8 + 3, and frame 18 gives 8 + 8.
    const int slid = std::min(frame, 8) + std::clamp(frame - 9, 0, 8);
    ASSERT_EQ(start - player.cube()->x, 1.5 * slid) << "frame " << frame;
    ASSERT_EQ(player.moves_shown(), frame / 9) << "frame " << frame;
  }
}

TEST(Cube, MovesAwayFromTheViewerAndToTheRightAtEveryCameraStep) {
  Player player{board(". . . / . P . / . . .")};
  for (int step = 0; step < 120; ++step) {
    const auto [eye, target] =
        std::pair{player.game.picture().projection.eye, player.game.picture().projection.target};
    const Vec2 ahead{target.x - eye.x, target.y - eye.y};
    const Vec2 right{-ahead.y, ahead.x};  // the axes are left-handed
    for (const auto& [key, back, way] :
         {std::tuple{Key::W, Key::S, ahead}, std::tuple{Key::D, Key::A, right}}) {
      player.move(key);
      // Adding the two products gives the dot product of the step, in cells, with the wanted
      // direction. For a direction of length one, the nearest board direction scores at least cos
      // 45 degrees, about 0.707, hence the limit of 0.7.
      const Vec2 along = (centre_of(player.cell()) - centre_of({5, 5})) * way / cell_pitch;
      ASSERT_GT(along.x + along.y, 0.7) << "camera step " << step + 1;
      player.move(back);
    }
    player.tap(Key::Right);
  }
}

TEST(Cube, BumpsAgainstASolidBlockWithoutCounting) {
  for (const bool reduced_motion : {false, true}) {
    SCOPED_TRACE(reduced_motion);
    Player player{board("P # / . _").preferring("rm", reduced_motion ? "1" : "0")};
    const double start = player.cube()->x;
    std::vector<double> offsets;
    player.hold(Key::D);
    player.let_go(Key::D);
    for (int frame = 0; frame < 6; ++frame) {
      player.wait();
      offsets.push_back(start - player.cube()->x);
    }
    // Out in two frames of 1.5 and back in four of 0.75. The parentheses in vector<double>(6)
    // matter: they make six zeros, where braces would make one element of value 6.
    EXPECT_EQ(offsets, reduced_motion ? std::vector<double>(6)
                                      : (std::vector<double>{1.5, 3, 2.25, 1.5, 0.75, 0}));
    EXPECT_EQ(player.audio.effects["sbum"], reduced_motion ? 0 : 1);
    EXPECT_EQ(player.moves_shown(), 0);
  }
}

TEST(ReducedMotion, ShowsOnEachFloorPieceAndCubeMadeAfterItIsChosen) {
  Player player{board("# P ~ / # . .")};
  // The preference changes after the board has been built, so the cube already there keeps its
  // motion until a restart makes a new one.
  player.files.working["prefs.ini"] = "[PREFS]\nrm=1\n";
  const auto bump_moves_the_cube = [&] {
    const double start = player.cube()->x;
    player.tap(Key::A);
    const bool moved = player.cube()->x != start;
    player.wait(10);
    return moved;
  };
  // Both rows have a solid block at the left, so Key::A bumps the old cube in the near row and the
  // new one at the spawn.
  player.move(">v");
  player.wait(4);  // the floor falls in the third step after the cube has left it
  EXPECT_EQ(player.faces(textures::unstable_floor), 0);
  player.move("<");
  EXPECT_TRUE(bump_moves_the_cube()) << "the cube made before the change";
  player.tap(Key::R);
  player.wait(10);
  EXPECT_FALSE(bump_moves_the_cube()) << "the cube made after it";
  EXPECT_EQ(player.audio.effects["suns"], 0);
  EXPECT_EQ(player.audio.effects["sbum"], 2) << "the sound goes by the level's start";
}

TEST(Cube, FallsWithoutAFloorAndIsBackAfter28Frames) {
  Player player{board("P _")};
  player.tap(Key::D);
  EXPECT_EQ(player.wait_until([&] { return player.cube()->z < -7; }), 8);
  EXPECT_EQ(player.cube()->z, -11);
  EXPECT_EQ(player.wait_until([&] { return player.restarts_shown() == 1; }), 27);
  EXPECT_EQ(player.column(), 0);
  EXPECT_EQ(player.moves_shown(), 0);
  EXPECT_EQ(player.saved("test", "restarts"), 1);
  EXPECT_TRUE(player.sees("Oops!"));
  EXPECT_THAT(player.device.debug_output, Contains("Player cube out of bounds"));

  // The new cube ignores the keys for four frames.
  const double start = player.cube()->x;
  player.hold(Key::D);
  EXPECT_EQ(player.wait_until([&] { return player.cube()->x != start; }), 5);
}

TEST(Restart, OfEveryKindBringsBackTheBoardAndACubeThatMoves) {
  const std::pair<const char*, void (*)(Player&)> kinds[] = {
      {"fall", [](Player& p) { p.move("^"); }},
      {"restart cube", [](Player& p) { p.move(">"); }},
      {"R", [](Player& p) { p.tap(Key::R); }},
      {"R on the pause screen", [](Player& p) { p.tap(Key::Escape), p.tap(Key::R); }},
      {"icon", [](Player& p) { p.tap(Key::Escape), p.click(sprites::pausemenu_replay); }},
  };
  const auto look = [](const Player& player) {
    // A multiset makes the order of the faces irrelevant but still counts equal ones. The
    // coordinates are packed into one sortable number, so 2, 3, 4 becomes 2003004.
    std::multiset<std::pair<const Texture*, double>> faces;
    for (const Face& face : player.game.picture().faces) {
      const Vec3 corner = face.corners[0];
      faces.emplace(face.texture, corner.x * 1e6 + corner.y * 1e3 + corner.z);
    }
    return faces;
  };
  for (const auto& [name, restart] : kinds) {
    SCOPED_TRACE(name);
    Player player{board("P ~ O b1 d2 d27 X / B1 D2 D27 B26")};
    const auto fresh = look(player);
    // Stops on d27, at the far edge and beside the restart cube, so that "^" falls and ">"
    // restarts.
    player.move(">>>>>");
    ASSERT_NE(look(player), fresh);

    restart(player);
    player.settle();
    EXPECT_EQ(look(player), fresh);
    EXPECT_EQ(player.restarts_shown(), 1);
    EXPECT_FALSE(player.window.pointer_shown);
    player.move(">>");
    EXPECT_EQ(player.moves_shown(), 2);
  }
}

TEST(Restart, AskedForAtAnyMomentOfAMoveLeavesDoorsAndKeysAsTheyStart) {
  for (const char* row : {"P . d1 D1 D2", "P . F D1 D2"}) {
    for (int frame = 0; frame < 4; ++frame) {  // the last is that of the first touch
      SCOPED_TRACE(testing::Message() << row << ", frame " << frame);
      Player player{board(row)};
      const int closed = player.faces(textures::door_closed);
      player.move(">");
      player.hold(Key::D);
      player.let_go(Key::D);
      player.wait(frame);
      player.tap(Key::R);
      player.settle();

      EXPECT_EQ(player.faces(textures::door_closed), closed);
      player.tap(Key::Escape);
      player.click(sprites::pausemenu_replay);
      EXPECT_EQ(player.restarts_shown(), 2);
    }
  }
}

TEST(Restart, ByTheIconAtAnyMomentOfAFallLeavesACubeThatMoves) {
  // The fall test above counts 8 + 27 waits until the restart shows, so these frames press the
  // icon close to that moment.
  for (int frame = 25; frame < 35; ++frame) {
    Player player{board("P .")};
    player.tap(Key::A);
    player.tap(Key::Escape);
    player.wait(frame);
    player.click(sprites::pausemenu_replay);
    player.move(">");
    EXPECT_EQ(player.moves_shown(), 1) << frame;
  }
}

TEST(Restart, AwardsComeAtThe31stOnALevelAndThe100thInAll) {
  Player player{board("P X")};
  for (int restarts = 1; restarts <= 101; ++restarts) {
    player.move(">");
    // A restart here is one step onto X. Going on to 101 shows that neither award is lost once
    // given.
    ASSERT_EQ(player.has_award(18), restarts > 30) << restarts;
    ASSERT_EQ(player.has_award(5), restarts >= 100) << restarts;
  }
  EXPECT_EQ(player.audio.effects["sres"], 101);
}

}  // namespace
}  // namespace morvel
