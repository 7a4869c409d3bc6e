/*
 * Sets up what tests on a real display need: a temporary folder, a virtual X server and a null
 * sound driver. OwnDisplay changes this process's environment and working directory for that,
 * while RealWindow spawns the program as a child and drives it with xdotool, signals and files.
 * Both stop their display before they remove the folder, which holds the server's output.
 */
#include "support/real_window.h"

#include <signal.h>
#include <sys/wait.h>

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "desktop/desktop.h"
#include "desktop/image_files.h"
#include "tools/level_source.h"

namespace morvel {

namespace fs = std::filesystem;

namespace {

fs::path new_folder() {
  std::string pattern = fs::temp_directory_path() / "morvel-XXXXXX";
  // mkdtemp writes the final name into the pattern, which therefore has to be a mutable string.
  return mkdtemp(pattern.data());
}

}  // namespace

OwnDisplay::OwnDisplay() : folder(new_folder()), left_folder(fs::current_path()) {
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver and the system's libraries keep memory to the end, which is not ours to
  // free.
  __lsan_disable();
#endif
  display = std::make_unique<VirtualDisplay>(folder, 1920, 1080);
  setenv("DISPLAY", display->name().c_str(), 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  fs::current_path(folder);
}

OwnDisplay::~OwnDisplay() {
  // The old directory comes first, so that the process does not stand in the folder being removed.
  fs::current_path(left_folder);
  display.reset();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
#ifdef __SANITIZE_ADDRESS__
  __lsan_enable();
#endif
}

std::string output_of(const std::string& command) {
  const Owned<FILE, pclose> pipe{popen(command.c_str(), "r")};
  std::string output;
  // An int keeps EOF apart from a byte of 255. If the pipe did not open, the result is empty.
  for (int c; pipe && (c = fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
  return output;
}

RealWindow::RealWindow(const Folder& files, bool sound_device) {
  folder = new_folder();
  // Each stream closes at the end of its statement, so the files are complete before the game
  // starts.
  for (const auto& [name, content] : files) std::ofstream{folder / name} << content;

  display = std::make_unique<VirtualDisplay>(folder, 1920, 1080);

  // OpenAL Soft has no driver named "none", so with that no sound device opens.
  const std::string sound = sound_device ? "null" : "none";
  // The graphics driver keeps memory to the end, which the leak check would report.
  game = spawn(folder, "env DISPLAY=" + display->name() + " SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=" +
                           sound + " ASAN_OPTIONS=detect_leaks=0 '" +
                           (program_folder() / "morvel").string() + "' >output");
  // The window is searched for only after the game has written its save file.
  wait_until("the game's start",
             [&] { return file("savedata.ini").sections().contains("version"); });
  window = trimmed(run("xdotool search --onlyvisible --name Morvel"));
}

RealWindow::~RealWindow() {
  // After close() the process is already collected and game is 0; kill() with 0 would signal this
  // process's whole group.
  if (game != 0 && kill(game, SIGKILL) == 0) waitpid(game, nullptr, 0);
  display.reset();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

std::string RealWindow::run(const std::string& command) const {
  return output_of("cd '" + folder.string() + "' && export DISPLAY=" + display->name() + " && " +
                   command);
}

void RealWindow::click(int x, int y) const {
  run("xdotool mousemove --window " + window + ' ' + std::to_string(x) + ' ' + std::to_string(y) +
      " click 1");
}

void RealWindow::wait_until(const std::string& what, const std::function<bool()>& condition) const {
  morvel::wait_until(what, condition);
}

void RealWindow::wait_for_pixel(int x, int y, const std::function<bool(Color)>& wanted) const {
  const fs::path screenshot = folder / "screenshot.png";
  wait_until("the pixel at " + std::to_string(x) + ", " + std::to_string(y), [&] {
    // With the old picture gone, an existing file can only be a new one.
    fs::remove(screenshot);
    run("xdotool key F2");
    wait_until("a screenshot", [&] { return fs::exists(screenshot); });
    const auto picture = open_image(screenshot);
    // A picture that cannot be read, or has another size, counts as not there yet, and F2 is
    // pressed again.
    if (!picture || picture->size() != glm::ivec2{1366, 768}) return false;
    const std::uint8_t* pixel = picture->row(y) + x * Image::channels;
    return wanted(Color::rgb(pixel[0], pixel[1], pixel[2]));
  });
}

IniDocument RealWindow::file(const std::string& name) const {
  return IniDocument::parse(read_text_file(folder / name));
}

int RealWindow::close() {
  kill(game, SIGTERM);  // SDL turns it into the same event
  int status = 0;
  // WNOHANG returns at once, so the time limit holds even if the game does not end.
  wait_until("the game's end", [&] { return waitpid(game, &status, WNOHANG) == game; });
  game = 0;
  // This is the raw status from waitpid: 0 for an exit code of 0, but 256 for 1.
  return status;
}

}  // namespace morvel
