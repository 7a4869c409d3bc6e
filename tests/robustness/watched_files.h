/*
 * Puts a check on each file operation of the game under test, with a wider rule for reading than
 * for changing.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/windowless.h"

namespace morvel {

inline bool stays_in_working_directory(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path{name}.lexically_normal();
  // Normalising turns "a/../../x" into "../x", so one look at the first part is enough. The length
  // of 2 keeps the null character in the search set.
  return !path.empty() && path.is_relative() && *path.begin() != ".." &&
         name.find_first_of(std::string_view{"\\\0", 2}) == std::string::npos;
}

inline bool is_among_user_levels(const std::string& name) {
  return stays_in_working_directory(name) && name.ends_with(".ini") &&
         std::filesystem::path{name}.parent_path() == "userlevels";
}

/// Fails the test when a file is read outside the working directory, or one is changed that is not
/// the game's own.
inline void watch(MemoryFiles& files) {
  files.permits = [](MemoryFiles::Operation operation, const std::string& path) {
    constexpr std::string_view own[] = {"savedata.ini", "prefs.ini",  "userlevels.ini",
                                        "level1.ini",   "level2.ini", "screenshot.png"};
    const bool allowed = operation == MemoryFiles::Operation::Read
                             ? stays_in_working_directory(path)
                             : is_among_user_levels(path) || std::ranges::count(own, path) > 0;
    EXPECT_TRUE(allowed) << "touched " << path;
    // The operation goes ahead even after a failure, so the game's behaviour is the same with and
    // without the watch.
    return true;
  };
}

}  // namespace morvel
