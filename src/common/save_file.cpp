/*
 * Keeps level progress and awards as numbers in one ini file, with a section for each level id and
 * one section shared by awards and counters. Changing a skip updates the level's own record and
 * then the counter of its world, so the two agree. `bring_up_to_date` recounts those counters from
 * the level records, and the version that it stores keeps it from doing so again.
 */
#include "common/save_file.h"

#include "common/level_file.h"

namespace morvel {
namespace {

constexpr std::string_view awards_section = "ACH";

}  // namespace

bool in_world(std::string_view levelid, int world) {
  return levelid.find(std::to_string(world) + '-') != std::string_view::npos;
}

Progress SaveFile::progress(std::string_view levelid) const {
  return {
      .stars = file->number(levelid, "stars"),
      .restarts = file->number(levelid, "restarts"),
      .completed = file->number(levelid, "completed") == 1,
      .skipped = file->number(levelid, "skipped") == 1,
  };
}

void SaveFile::set_stars(std::string_view levelid, double stars) {
  file->set(levelid, "stars", stars);
}

void SaveFile::set_completed(std::string_view levelid) { file->set(levelid, "completed", 1); }

double SaveFile::count_restart(std::string_view levelid) {
  const double restarts = progress(levelid).restarts + 1;
  file->set(levelid, "restarts", restarts);
  return restarts;
}

void SaveFile::set_skipped(std::string_view levelid, bool skipped) {
  // Without this return, skipping a level twice would count it twice in its world.
  if (progress(levelid).skipped == skipped) return;
  file->set(levelid, "skipped", skipped ? 1 : 0);
  for (const CountedWorld& world : counted_worlds) {
    if (in_world(levelid, world.number)) add(world.skips, skipped ? 1 : -1);
  }
}

double SaveFile::value(std::string_view key) const { return file->number(awards_section, key); }

void SaveFile::set(std::string_view key, double value) { file->set(awards_section, key, value); }

double SaveFile::add(std::string_view key, double amount) {
  set(key, value(key) + amount);
  return value(key);
}

void SaveFile::bring_up_to_date() {
  if (file->number("version", "version") != 0) return;
  if (editor_unlocked()) {
    set(std::to_string(editor_notice), 1);  // the notice of the unlocked editor would be old news
    // The totals are set outright and not added, so whatever the counters held before is replaced.
    for (const CountedWorld& world : counted_worlds) {
      int finishes = 0;
      int skips = 0;
      for (int level = 1; level <= levels_per_world; ++level) {
        const Progress made = progress(shipped_level_id(world.number, level));
        // A flag adds 0 or 1. A level that is both completed and skipped counts in both totals.
        finishes += made.completed;
        skips += made.skipped;
      }
      set(world.finishes, finishes);
      set(world.skips, skips);
    }
  }
  // Stored whether or not the editor was unlocked, so the next call returns at its first line.
  file->set("version", "version", 1);
}

}  // namespace morvel
