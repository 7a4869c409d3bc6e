/*
 * Pins down the text code by which levels are shared: its exact layout, that encoding and decoding
 * give back the same level, and that malformed codes are refused. The plain text holds the 49
 * cells, an underscore, three digits of moves, two of theme, the name, another underscore and the
 * description; Base64 wraps the whole.
 */
#include <gmock/gmock.h>

#include <random>

#include "userlevels/base64.h"
#include "userlevels/level_code.h"

namespace morvel {
namespace {

const std::string floors(49, '0');

TEST(LevelCode, IsTheAgreedFormat) {
  SharedLevel level{.moves = 12, .theme = 3, .name = "Abc", .description = "Hi"};
  level.board[{6, 1}] = {Block::Door, 7};  // 2A
  level.board[{1, 0}] = {Block::Player};   // 1B
  // The code runs through 1A, 2A and so on to 7A before 1B. The door is therefore the second cell,
  // where it takes four characters with its link (I307), and the player is the eighth, after five
  // floors.
  EXPECT_EQ(base64_decode(encode_level(level)), "0I307000004" + floors.substr(8) + "_01203Abc_Hi");
  EXPECT_EQ(base64_encode("?>>~\xFF"), "Pz4+fv8=");

  // The name and the description come as they were written, line breaks and all.
  const auto carried = decode_level(base64_encode(floors + "_00001#A#b#_ #Hi##"));
  ASSERT_TRUE(carried);
  EXPECT_EQ(carried->name, "#A#b#");
  EXPECT_EQ(carried->description, " #Hi##");
}

TEST(LevelCode, CarriesAnyLevelThatTheEditorCanMake) {
  // The default seed makes the same levels on each run, so the round printed on failure can be
  // repeated.
  std::mt19937 dice;
  for (int round = 0; round < 600; ++round) {
    // Whatever the fields let through, and a '#' that a code from elsewhere may have carried.
    const char fill = " /#"[round % 3];
    SharedLevel level{{},
                      static_cast<int>(dice() % 1000),
                      round % 9 + 1,
                      std::string(round % 24, fill) + 'I',
                      std::string(round % 50, fill) + '4'};
    for (const Place place : serpentine_order) {
      // The first round makes the shortest code; the last the longest.
      const auto block = round == 0     ? Block::Floor
                         : round == 599 ? Block::Door
                                        : static_cast<Block>(dice() % block_count);
      level.board[place] = {block, is_linked(block) ? static_cast<LinkId>(dice() % 49 + 1) : 0};
    }
    // Blanks and line ends around a pasted code are ignored.
    ASSERT_EQ(decode_level(" \n" + encode_level(level) + "\r\n"), level) << round;
  }
}

TEST(LevelCode, WhatDoesNotFitShiftsNothing) {
  SharedLevel level{.name = "a_b\tc", .description = std::string(200, 'x')};
  // Neither 100 nor 2.5 can be written as a two-digit link. Such a link is expected to come back
  // as none, with the cells after it in place: the finish at {6, 6} is the last cell and would
  // show a shift.
  level.board[{0, 0}] = {Block::Bridge, 100};
  level.board[{6, 1}] = {Block::Portal, 2.5};
  level.board[{6, 6}] = {Block::Finish};
  const auto decoded = decode_level(encode_level(level));
  level.board[{0, 0}].link = level.board[{6, 1}].link = no_link;
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->board, level.board);
}

TEST(LevelCode, RefusesWhatIsNoCode) {
  // Most rows bend one part of the good code below. "Too short" has 57 characters, one less than
  // the shortest valid code.
  const std::pair<const char*, std::string> plain_texts[] = {
      {"too short", floors + "_00001a_"},
      {"too long", floors + "_00001a_" + std::string(222, 'x')},
      {"one separator", floors + "_00001abcd"},
      {"three separators", floors + "_00001a_b_c"},
      {"par", floors + "_0x001a_b"},
      {"theme 0", floors + "_00000a_b"},
      {"theme 10", floors + "_00010a_b"},
      {"no room for the theme", floors + "_000_abcde"},
      {"link", "I0-1" + floors + "_00001a_b"},
      {"link cut off", floors.substr(1) + "I01_00001a_b"},
      {"line end in the name", floors + "_00001a\n[INFO]_b"},
      {"control character in the description", floors + "_00001a_b\x7F"},
  };
  for (const auto& [name, plain] : plain_texts) {
    EXPECT_FALSE(decode_level(base64_encode(plain))) << name;
  }
  const std::string good = base64_encode(floors + "_00001a_b");
  EXPECT_TRUE(decode_level(good));
  // These damage the Base64 itself: nothing at all, 79 characters instead of 80, a character
  // outside the alphabet, and padding in the middle.
  for (const std::string& text :
       {std::string{}, good.substr(1), '!' + good.substr(1), good + good}) {
    EXPECT_FALSE(decode_level(text)) << text;
  }
}

}  // namespace
}  // namespace morvel
