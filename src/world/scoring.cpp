/*
 * Judges a finish and records it. `score_finish` first turns away a missed exact par, then sets
 * the stars, gives awards and writes to the save file. Its helpers read `finishstars` from
 * `game.world`, so that must be set before they run. The earlier progress is read into `before` at
 * the start, because storing the result changes the values that tell a first completion or a first
 * three stars.
 */
#include "world/scoring.h"

#include "common/save_file.h"
#include "shell/awards.h"

namespace morvel {
namespace {

constexpr Text editor_notice_title{"Level Editor Unlocked", "Editor De Niveles",
                                   "Éditeur De Niveau"};
constexpr Text editor_notice_line{"Make your own levels!", "¡Haga sus propios niveles!",
                                  "Créez vos propres niveaux!"};

// In the order of `counted_worlds`.
constexpr Award whole_world_awards[] = {Award::GoodGame, Award::CantSee, Award::NoMoreNoLess};

// For a par of 10, up to 10 moves earn 3 stars, 11 to 14 earn 2, and 15 or more earn 1.
int stars_for(double moves, double par) { return moves <= par ? 3 : moves <= par + 4 ? 2 : 1; }

void count_first_three_stars(Game& game) {
  if (game.menus.cl2) return;  // the player's own levels would make these awards too easy
  advance_award(game, Award::ReachForTheStars, 0.0125, 0.5);
  advance_award(game, Award::Perfectionist, 0.001, 0.18);
}

void award_feats(Game& game, double moves, bool only_backwards) {
  const PlayState& play = game.play;
  // `play.world` holds the title as worded in one language, so each language is tried, and the one
  // that matches is passed on with the award.
  for (const Language language : all_languages) {
    if (only_backwards && play.world == std::string{world_word.in(language)} + " 7") {
      give_award(game, Award::Backwards, language);
    }
  }
  if (play.levelid == "7-14" && moves == 84) give_award(game, Award::OddlySpecific);
  if (play.restarts == 0 && game.world.finishstars == 3) give_award(game, Award::Flawless);
  if (moves > 200) give_award(game, Award::Patience);
}

void store_result(Game& game, SaveFile& save) {
  PlayState& play = game.play;
  // The file may have been unreadable when the level started.
  play.stars = save.progress(play.levelid).stars;
  // A worse replay leaves the saved stars as they are.
  if (play.stars < game.world.finishstars) {
    play.stars = game.world.finishstars;
    save.set_stars(play.levelid, play.stars);
  }
  save.set_completed(play.levelid);
}

void award_milestones(Game& game) {
  const auto is_level = [&](std::string_view id) {
    return game.play.levelid.find(id) != std::string::npos;
  };
  if (is_level("1-20")) give_award(game, Award::JustGettingStarted);
  if (is_level("3-20")) give_award(game, Award::GettingTheHangOfIt);
  if (is_level("6-20")) {
    ach_add(game, Popup::Kind::Notice, game.say(editor_notice_title), game.say(editor_notice_line),
            SaveFile::editor_notice);
  }
}

void count_first_completion(Game& game, SaveFile& save) {
  for (std::size_t i = 0; i < std::size(counted_worlds); ++i) {
    const CountedWorld& world = counted_worlds[i];
    if (!in_world(game.play.levelid, world.number)) continue;
    // Testing for equality gives the award on the finish that fills the world, not on later ones.
    // The shared index ties the awards to `counted_worlds`, so the two lists must change together.
    if (save.add(world.finishes, 1) == levels_per_world) give_award(game, whole_world_awards[i]);
  }
}

}  // namespace

bool score_finish(Game& game, double moves, bool only_backwards) {
  const PlayState& play = game.play;
  SaveFile save{game.files};
  const Progress before = save.progress(play.levelid);
  const bool exact = play.gamemode == LevelMode::ExactMoves;
  const bool has_par = play.totalmoves > 0;

  // With a par of 12, both 11 and 13 moves fail here. The miss is saved as a restart, and no stars
  // or awards follow.
  if (exact && has_par && moves != play.totalmoves) {
    save.count_restart(play.levelid);
    return false;
  }
  // An exact-moves level without a par still sets stars and can give awards, but saves neither
  // stars nor completion.
  const bool counts = !exact || has_par;

  game.world.finishstars = stars_for(moves, play.totalmoves);
  if (game.world.finishstars == 3 && before.stars != 3) count_first_three_stars(game);
  award_feats(game, moves, only_backwards);
  if (counts) store_result(game, save);
  award_milestones(game);
  // A level completed before must not count towards its world a second time.
  if (counts && !before.completed) count_first_completion(game, save);
  if (save.value(SaveFile::replay_streak) == 19) give_award(game, Award::EndlessFun);
  save.set_skipped(play.levelid, false);
  return true;
}

}  // namespace morvel
