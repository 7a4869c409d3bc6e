/*
 * Checks the file layer over a disk held in memory. The disk's permits hook is asked about
 * operations and counts, refuses or records them, while the device collects messages and debug
 * output.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "support/windowless.h"

namespace morvel {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Operation = MemoryFiles::Operation;

struct FilesTest : testing::Test {
  MemoryFiles disk;
  RecordedDevice device;
  Files files{disk, device};
};

TEST_F(FilesTest, NestedHoldsShareOneDocumentAndOnlyChangesAreWritten) {
  int writes = 0;
  disk.permits = [&](Operation operation, auto&) {
    return writes += operation == Operation::Write, true;
  };
  for (int round = 0; round < 2; ++round) {
    const IniFile outer = files.open("a.ini");
    outer->set("S", "outer", 1);
    // This hold ends with the statement while outer lives on, and the next line reads its value
    // through outer.
    files.open("a.ini")->set("S", "inner", 2);
    EXPECT_EQ(outer->number("S", "inner"), 2);
  }
  EXPECT_TRUE(files.copy("a.ini", "b.ini"));
  EXPECT_TRUE(files.copy("a.ini", "b.ini"));
  EXPECT_EQ(disk.working["b.ini"], "[S]\ninner=2\nouter=1\n");
  // One for a.ini and one for b.ini: the second round sets equal values and the second copy finds
  // equal text.
  EXPECT_EQ(writes, 2);
}

TEST_F(FilesTest, AFailureKeepsTheOldFileAndIsShownOnceForEachFile) {
  for (const Operation failing : {Operation::Write, Operation::Read}) {
    disk.working = {{"a.ini", "[S]\nkey=1\n"}, {"b.ini", "old"}};
    const Folder before = disk.working;
    disk.permits = [&](Operation operation, auto&) { return operation != failing; };
    IniFile file = files.open("a.ini");
    file->set("S", "other", 2);
    EXPECT_FALSE(file.close());
    EXPECT_FALSE(files.copy("a.ini", "b.ini"));
    EXPECT_EQ(disk.working, before);
  }
  // Both rounds fail at close and at copy, hence four lines, but a file already reported raises no
  // further message.
  EXPECT_THAT(device.debug_output, SizeIs(4));
  EXPECT_THAT(device.messages, SizeIs(2));
}

TEST_F(FilesTest, ANameThatLeadsOutOfTheFolderIsAMissingFile) {
  std::vector<std::string> touched;
  disk.permits = [&](Operation, const std::string& path) { return touched.push_back(path), true; };
  using namespace std::string_view_literals;
  // These literals keep their length, so the last name still holds its null byte and does not
  // shrink to "a".
  for (const auto name : {"../a"sv, "..\\a"sv, "/etc/passwd"sv, "a/../../b"sv, ".."sv, "a\0b"sv}) {
    EXPECT_FALSE(files.exists(name));
    EXPECT_FALSE(files.copy(name, "a.ini"));
    EXPECT_FALSE(files.write(name, "text"));
    files.remove(name);
  }
  EXPECT_THAT(touched, IsEmpty());
}

}  // namespace
}  // namespace morvel
