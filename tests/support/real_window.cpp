#include "support/real_window.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "desktop/desktop.h"
#include "desktop/image_files.h"
#include "tools/level_source.h"

namespace morvel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The process ends with the test, however that ends.
pid_t spawn(const fs::path& folder, const std::string& command) {
  const pid_t child = fork();
  if (child != 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  fs::current_path(folder);
  execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
  _exit(127);
}

/// Starts a display server in the folder, and gives its name, as in ":3".
std::string start_display(const fs::path& folder, pid_t& server) {
  server = spawn(folder, "Xvfb -displayfd 1 -noreset -screen 0 1920x1080x24 >display 2>/dev/null");
  const auto limit = std::chrono::steady_clock::now() + 60s;
  while (!read_text_file(folder / "display").ends_with('\n')) {
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error{"waited for a display"};
    std::this_thread::sleep_for(50ms);
  }
  return ':' + std::string{trimmed(read_text_file(folder / "display"))};
}

void end(pid_t& process, int signal) {
  if (process != 0 && kill(process, signal) == 0) waitpid(process, nullptr, 0);
  process = 0;
}

fs::path new_folder() {
  std::string pattern = fs::temp_directory_path() / "morvel-XXXXXX";
  return mkdtemp(pattern.data());
}

}  // namespace

OwnDisplay::OwnDisplay() : folder(new_folder()), left_folder(fs::current_path()) {
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver and the system's libraries keep memory to the end, which is not ours to
  // free.
  __lsan_disable();
#endif
  setenv("DISPLAY", start_display(folder, server).c_str(), 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  fs::current_path(folder);
}

OwnDisplay::~OwnDisplay() {
  fs::current_path(left_folder);
  end(server, SIGTERM);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
#ifdef __SANITIZE_ADDRESS__
  __lsan_enable();
#endif
}

std::string output_of(const std::string& command) {
  const Owned<FILE, pclose> pipe{popen(command.c_str(), "r")};
  std::string output;
  for (int c; pipe && (c = fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
  return output;
}

RealWindow::RealWindow(const Folder& files, bool sound_device) {
  folder = new_folder();
  for (const auto& [name, content] : files) std::ofstream{folder / name} << content;
  display = "DISPLAY=" + start_display(folder, server);

  // OpenAL Soft has no driver named "none", so with that no sound device opens.
  const std::string sound = sound_device ? "null" : "none";
  // The graphics driver keeps memory to the end, which the leak check would report.
  game = spawn(folder, "env " + display + " SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=" + sound +
                           " ASAN_OPTIONS=detect_leaks=0 '" +
                           (program_folder() / "morvel").string() + "' >output");
  wait_until("the game's start",
             [&] { return file("savedata.ini").sections().contains("version"); });
  window = trimmed(run("xdotool search --onlyvisible --name Morvel"));
}

RealWindow::~RealWindow() {
  end(game, SIGKILL);
  end(server, SIGTERM);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

std::string RealWindow::run(const std::string& command) const {
  return output_of("cd '" + folder.string() + "' && export " + display + " && " + command);
}

void RealWindow::click(int x, int y) const {
  run("xdotool mousemove --window " + window + ' ' + std::to_string(x) + ' ' + std::to_string(y) +
      " click 1");
}

void RealWindow::wait_until(const std::string& what, const std::function<bool()>& condition) const {
  const auto limit = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error{"waited for " + what};
    std::this_thread::sleep_for(50ms);
  }
}

void RealWindow::wait_for_pixel(int x, int y, const std::function<bool(Color)>& wanted) const {
  const fs::path screenshot = folder / "screenshot.png";
  wait_until("the pixel at " + std::to_string(x) + ", " + std::to_string(y), [&] {
    fs::remove(screenshot);
    run("xdotool key F2");
    wait_until("a screenshot", [&] { return fs::exists(screenshot); });
    const auto picture = open_image(screenshot);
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
  wait_until("the game's end", [&] { return waitpid(game, &status, WNOHANG) == game; });
  game = 0;
  return status;
}

}  // namespace morvel
