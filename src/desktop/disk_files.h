/*
 * Lays two folders over each other for the engine: writes and removals touch the working one
 * alone, while reads fall back on the shipped one.
 */
#pragma once

#include <filesystem>

#include "engine/platform.h"

namespace morvel {

class DiskFiles final : public FileSystem {
 public:
  DiskFiles(std::filesystem::path working, std::filesystem::path shipped)
      : working(std::move(working)), shipped(std::move(shipped)) {}

  Contents read(const std::string& path) override;
  bool write(const std::string& path, std::string_view bytes) override;
  bool remove(const std::string& path) override;

 private:
  std::filesystem::path working;
  std::filesystem::path shipped;
};

}  // namespace morvel
