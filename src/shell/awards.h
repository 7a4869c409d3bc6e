#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/game.h"

namespace morvel {

/// The numbers are the keys in the save file.
enum class Award {
  JustGettingStarted = 1,
  Oops = 2,
  ReachForTheStars = 3,
  GettingTheHangOfIt = 4,
  MadeAMistake = 5,
  Credit = 6,
  Hello = 7,
  Bored = 8,
  Backwards = 9,
  GoodGame = 10,
  CantSee = 11,
  TenOutOfTen = 12,
  Perfectionist = 13,
  EndlessFun = 14,
  Mastered = 15,
  Flawless = 16,
  Patience = 17,
  Stuck = 18,
  OddlySpecific = 19,
  NoMoreNoLess = 20,
};

struct AwardTexts {
  Award award;
  Text name;
  Text description;
};

/// In the order of the achievements list.
std::span<const AwardTexts> all_awards();

/// An award's key also holds the progress towards it, as a fraction below 1.
std::string key_of(Award award);

/// Stores an award once and shows its pop-up. A number of 0 or less only shows the pop-up.
void ach_add(Game& game, Popup::Kind kind, std::string_view title, std::string_view line,
             int number);

/// `ach_add` with the award's own name.
void give_award(Game& game, Award award, Language language);
void give_award(Game& game, Award award);

/// Adds a step of progress, and gives the award when that makes exactly the goal.
void advance_award(Game& game, Award award, double step, double goal);

}  // namespace morvel
