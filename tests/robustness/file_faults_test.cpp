#include <gmock/gmock.h>

#include "support/editing.h"
#include "tools/board_drawing.h"
#include "userlevels/level_library.h"

namespace morvel {
namespace {

using Operation = MemoryFiles::Operation;
using testing::AnyOf;

/// Something that stores, played all the way from the main menu: what could not be read on the way
/// there must not be written back as emptiness.
struct Errand {
  const char* name;
  void (*run)(Player&);
  const char* changes;  // the file that shows that it was done
};

void PrintTo(const Errand& errand, std::ostream* out) { *out << errand.name; }

/// A player whom a failure has kept out of a room gives up.
void require(const Player& player, Room room) {
  if (player.game.room() != room) throw std::runtime_error{"another room"};
}

void open_second_user_level(Player& player) {
  player.click(sprites::menu_cube2);
  player.click("Level 2");
}

/// One star for a level that has three, and then the first finish of the next.
void finish_two_levels(Player& player) {
  player.click(sprites::menu_playgame);
  player.click("Level 1");
  player.move("><><><>>");
  player.tap(Key::Space);
  player.settle();
  player.move(">>");
}

void save_in_editor(Player& player) {
  open_second_user_level(player);
  open_editor(player);
  require(player, Room::EditRoom);
  place_block(player, {Block::OneUse});
  save_and_leave(player);
}

void create(Player& player) { create_level(player, "Fresh"); }

void rename(Player& player) {
  open_second_user_level(player);
  player.click("Level 2");
  player.enter("Renamed");
}

void paste(Player& player) {
  player.device.clipboard_text = encode_level({parse_board("P @1 @1 F"), 1, 8, "Gift", "For you"});
  begin_new_level(player);
  player.click("Paste Level Code");
}

void erase(Player& player) {
  open_second_user_level(player);
  player.click("Delete");
  player.click("Confirm");
}

Start well_used_game() {
  Windowless machine;
  Files files{machine.files, machine.device};
  for (const std::string number : {"1", "2", "3"}) {
    const Board cells = parse_board("P b" + number + " B" + number + " F");
    LevelLibrary{files}.import("Level " + number, {cells, 3, 4, "Title", "Number " + number});
  }
  Start start{machine.files.working};
  const Start first = board("P . F").info("moves", "2").info("id", "1-1").info("next", "w1l2.ini");
  start.files["w1l1.ini"] = first.files.at("w1l1.ini");
  start.files["w1l2.ini"] = first.info("id", "1-2").files.at("w1l1.ini");
  // Left by another level, and never to be taken for the one in hand.
  start.files["level1.ini"] = start.files["level2.ini"] = start.files["userlevels/Level 3.ini"];
  return start.with_editor_unlocked()
      .having("1-1", "completed", "1")
      .having("1-1", "stars", "3")
      .having("1-1", "restarts", "5")
      .having("UL2", "stars", "2")
      .having("ACH", "1", "1")
      .preferring("lighting", "0");
}

/// What the list screen offers: the name, the description and the file of each slot.
using Listing = std::map<int, std::tuple<std::string, std::string, std::string>>;

Listing listing_of(const Folder& folder) {
  Windowless machine;
  machine.files.working = folder;
  Files files{machine.files, machine.device};
  Listing listing;
  for (const auto& [slot, name, description] : LevelLibrary{files}.list()) {
    listing[slot] = {name, description, machine.files.read(user_level_file(name)).bytes};
  }
  return listing;
}

void expect_no_progress_lost(const IniDocument& now, const IniDocument& before) {
  for (const auto& [section, keys] : before.sections()) {
    for (const auto& [key, value] : keys) {
      EXPECT_GE(now.number(section, key), before.number(section, key)) << section << ' ' << key;
    }
  }
  EXPECT_EQ(now.number("1-2", "completed") == 1, now.number("1-2", "stars") > 0) << "half a finish";
}

class FileFaults : public testing::TestWithParam<Errand> {
 protected:
  /// Plays the errand without a fault, and keeps the folder as each operation found it.
  void SetUp() override {
    Player player{start};
    before = player.files.working;
    player.files.permits = [&](Operation, const std::string& path) {
      moments.push_back({path, player.files.working});
      return true;
    };
    GetParam().run(player);
    after = player.files.working;
    player.files.permits = [](auto, auto&) { return true; };
    ASSERT_NE(after.at(GetParam().changes), before.at(GetParam().changes));
  }

  void expect_old_or_new(const Folder& folder) const {
    EXPECT_THAT(listing_of(folder), AnyOf(listing_of(before), listing_of(after)));
    expect_no_progress_lost(IniDocument::parse(folder.at("savedata.ini")),
                            IniDocument::parse(before.at("savedata.ini")));
    for (const auto& [path, content] : folder) {
      const auto had_it = [&](const Folder& other) {
        return other.contains(path) && other.at(path) == content;
      };
      // The save file takes each finish and award on its own, so it has more states than these.
      EXPECT_TRUE(path == "savedata.ini" || had_it(after) ||
                  std::ranges::any_of(moments, had_it, &Moment::folder))
          << path << " holds\n"
          << content;
    }
  }

  struct Moment {
    std::string path;
    Folder folder;
  };

  const Start start = well_used_game();
  Folder before;
  Folder after;
  std::vector<Moment> moments;
};

TEST_P(FileFaults, AStopAtAnyOperationLosesNothing) {
  for (std::size_t stop = 0; stop < moments.size(); ++stop) {
    SCOPED_TRACE(testing::Message{} << "operation " << stop << " on " << moments[stop].path);
    const Folder& left = moments[stop].folder;
    if (stop > 0 && left == moments[stop - 1].folder) continue;
    expect_old_or_new(left);

    // What a stop leaves lying about is not in the way of a second try.
    if (listing_of(left) != listing_of(before)) continue;
    Player again{Start{left}};
    GetParam().run(again);
    EXPECT_EQ(listing_of(again.files.working), listing_of(after));
  }
}

TEST_P(FileFaults, AFailureOfAnyOperationLosesNothing) {
  for (std::size_t failing = 0; failing < moments.size(); ++failing) {
    SCOPED_TRACE(testing::Message{} << "operation " << failing << " on " << moments[failing].path);
    std::size_t count = 0;
    bool change_failed = false;
    Player player{start};
    player.files.permits = [&](Operation operation, const std::string&) {
      if (count++ != failing) return true;
      change_failed = operation != Operation::Read;
      return false;
    };
    try {
      GetParam().run(player);
    } catch (const std::runtime_error&) {
      // The failure has hidden what the player was going to click.
    }
    expect_old_or_new(player.files.working);
    if (change_failed) {
      EXPECT_THAT(player.device.messages, testing::SizeIs(1));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(During, FileFaults,
                         testing::Values(Errand{"Finish", finish_two_levels, "savedata.ini"},
                                         Errand{"EditorSave", save_in_editor,
                                                "userlevels/Level 2.ini"},
                                         Errand{"Create", create, "userlevels.ini"},
                                         Errand{"Rename", rename, "userlevels.ini"},
                                         Errand{"Import", paste, "userlevels.ini"},
                                         Errand{"Delete", erase, "userlevels.ini"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace morvel
