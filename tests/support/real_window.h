#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/ini_document.h"
#include "support/virtual_display.h"
#include "support/windowless.h"

namespace morvel {

/// What a shell command prints.
std::string output_of(const std::string& command);

/// A display and an empty working directory of their own, for the real platform in this process,
/// with a sound device that plays to nowhere. They last as long as this.
class OwnDisplay {
 public:
  OwnDisplay();
  OwnDisplay(const OwnDisplay&) = delete;
  ~OwnDisplay();

 private:
  std::filesystem::path folder;
  std::filesystem::path left_folder;
  std::unique_ptr<VirtualDisplay> display;
};

/// The real program in a display and a working directory of its own, driven from outside.
/// Whatever does not happen within a generous time throws `std::runtime_error`.
class RealWindow {
 public:
  /// Without a sound device the game is to run silent; with one, its sound goes nowhere.
  explicit RealWindow(const Folder& files = {}, bool sound_device = true);
  RealWindow(const RealWindow&) = delete;
  ~RealWindow();

  /// Runs a command in the working directory, on the game's display.
  std::string run(const std::string& command) const;
  void click(int x, int y) const;
  void wait_until(const std::string& what, const std::function<bool()>& condition) const;
  /// Takes pictures with F2 until the pixel is as wanted.
  void wait_for_pixel(int x, int y, const std::function<bool(Color)>& wanted) const;
  IniDocument file(const std::string& name) const;

  /// Asks the game to close, as the window's button does, and gives its exit status.
  int close();

 private:
  std::filesystem::path folder;
  std::unique_ptr<VirtualDisplay> display;
  std::string window;
  pid_t game = 0;
};

}  // namespace morvel
