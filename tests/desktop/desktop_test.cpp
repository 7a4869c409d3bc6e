/*
 * Tries DiskFiles in a temporary folder and FramePacer on a simulated clock, so that no test has
 * to wait. The disk test follows one name from its shipped text through the player's own and back.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "desktop/disk_files.h"
#include "desktop/frame_pacer.h"

namespace morvel {
namespace {

namespace fs = std::filesystem;
using Status = FileSystem::Contents::Status;

TEST(DiskFiles, WritesOnlyToTheWorkingDirectoryAndWholeOrNotAtAll) {
  // mkdtemp writes the folder's name over the X's, so it needs a string that it may change.
  std::string pattern = fs::temp_directory_path() / "morvel-XXXXXX";
  const fs::path working = mkdtemp(pattern.data());
  DiskFiles disk{working, MORVEL_SOURCE_DIR "/assets/levels"};
  const std::string shipped = disk.read("w1l1.ini").bytes;
  EXPECT_THAT(shipped, testing::HasSubstr("World 1"));

  EXPECT_TRUE(disk.write("w1l1.ini", "own"));
  EXPECT_TRUE(disk.write("folder/new.ini", "text"));
  fs::create_directory(working / "w1l1.ini.tmp");  // in the way of the next write
  EXPECT_FALSE(disk.write("w1l1.ini", "lost"));
  EXPECT_EQ(disk.read("w1l1.ini").bytes, "own");
  EXPECT_EQ(disk.read("folder/new.ini").bytes, "text");
  EXPECT_EQ(disk.read("folder").status, Status::Missing);

  EXPECT_TRUE(disk.remove("w1l1.ini"));
  // Removing what is already gone still succeeds, and the shipped file shows through again.
  EXPECT_TRUE(disk.remove("w1l1.ini"));
  EXPECT_EQ(disk.read("w1l1.ini").bytes, shipped);
  fs::remove_all(working);
}

/// The times of the steps within ten seconds, on a display that takes so long over a picture.
std::vector<double> step_times(double seconds_a_picture, double stall_at = 99) {
  FramePacer pacer;
  std::vector<double> times;
  // The clock jumps to the next due step, or stays where a slow picture has left it.
  for (double now = 0; (now = std::max(now, pacer.due())) < 9.99;) {
    times.push_back(now);
    pacer.stepped(now, 30);
    if (pacer.has_time_to_draw(now)) now += seconds_a_picture;
    // Setting the limit back to 99 lets the stall happen only once.
    if (now >= stall_at) now += 2, stall_at = 99;
  }
  return times;
}

TEST(FramePacer, KeepsThirtyStepsASecondOnAnyDisplayAndDoesNotRaceAfterAStall) {
  for (const double refresh_rate : {1000, 144, 60, 24}) {
    EXPECT_NEAR(static_cast<double>(step_times(1 / refresh_rate).size()), 300, 2) << refresh_rate;
  }
  // Two lost seconds are 60 steps, which leaves 240 of 300. A pacer that caught up would come near
  // 300.
  EXPECT_NEAR(static_cast<double>(step_times(0.001, 3).size()), 240, 3);
}

}  // namespace
}  // namespace morvel
