/*
 * Runs helper processes and an X server for tests. VirtualDisplay spawns the server, polls its
 * output file for the display number, and ends it in the destructor.
 */
#include "support/virtual_display.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/characters.h"
#include "tools/level_source.h"

namespace morvel {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

pid_t spawn(const fs::path& folder, const std::string& command) {
  const pid_t child = fork();
  if (child != 0) return child;
  // The kernel sends this signal when the parent dies, so a crashed test leaves no child running.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  fs::current_path(folder);
  // With exec the command replaces the shell, so the returned pid is the command's own and signals
  // reach it.
  execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
  _exit(127);
}

void wait_until(const std::string& what, const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error{"waited for " + what};
    std::this_thread::sleep_for(50ms);
  }
}

VirtualDisplay::VirtualDisplay(const fs::path& folder, int width, int height) {
  const fs::path file = folder / "display";
  server = spawn(folder, "Xvfb -displayfd 1 -noreset -screen 0 " + std::to_string(width) + 'x' +
                             std::to_string(height) + "x24 >display 2>/dev/null");
  // The line break marks a complete number; without it, "1" could be read while "12" is being
  // written.
  wait_until("a display", [&] { return read_text_file(file).ends_with('\n'); });
  display = ':' + std::string{trimmed(read_text_file(file))};
}

VirtualDisplay::~VirtualDisplay() {
  if (kill(server, SIGTERM) == 0) waitpid(server, nullptr, 0);
}

}  // namespace morvel
