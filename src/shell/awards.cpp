/*
 * Turns award events into save-file entries and pop-ups. Both forms of give_award end in ach_add,
 * which stores the key as 1 and queues the card; advance_award adds up fractions under the same
 * key first. ach_add then checks whether the set is complete and, if so, gives the last award
 * through the same path.
 */
#include "shell/awards.h"

#include <algorithm>
#include <cmath>

#include "common/save_file.h"
#include "shell/popups.h"

namespace morvel {
namespace {

constexpr Text award_title{"Achievement Get:", "Logro Conseguido:", "Récompense Reçue:"};

// Mastered must still read 0, which ends the recursion: once ach_add has stored it as 1, this
// check fails.
bool only_mastered_is_missing(const SaveFile& save) {
  return std::ranges::all_of(all_awards(), [&](const AwardTexts& entry) {
    const double stored = save.value(key_of(entry.award));
    return entry.award == Award::Mastered ? stored == 0 : stored >= 1;
  });
}

}  // namespace

std::string key_of(Award award) { return std::to_string(static_cast<int>(award)); }

void ach_add(Game& game, Popup::Kind kind, std::string_view title, std::string_view line,
             int number) {
  SaveFile save{game.files};
  const std::string key = std::to_string(number);
  if (number <= 0 || save.value(key) != 1) {
    if (number > 0) save.set(key, 1);
    if (!queue_popup(game.shell, {kind, std::string{title}, std::string{line}})) return;
  }
  if (only_mastered_is_missing(save)) give_award(game, Award::Mastered);
}

void give_award(Game& game, Award award, Language language) {
  const Text& name = std::ranges::find(all_awards(), award, &AwardTexts::award)->name;
  ach_add(game, Popup::Kind::Award, award_title.in(language), name.in(language),
          static_cast<int>(award));
}

void give_award(Game& game, Award award) { give_award(game, award, game.shell.langnum); }

void advance_award(Game& game, Award award, double step, double goal) {
  constexpr double tolerance = 0.0001;  // a tenth of the smallest step
  SaveFile save{game.files};
  // Summed fractions are rarely exact: ten steps of 0.1 make 0.9999999999999999, which the
  // tolerance accepts as 1.
  if (std::abs(save.add(key_of(award), step) - goal) < tolerance) give_award(game, award);
}

}  // namespace morvel
