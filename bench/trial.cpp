/*
 * Runs a program in a forked child and turns its output into named figures. The child moves into a
 * fresh temporary folder and sends both output streams to a file there. Once it has ended, the
 * parent reads the file and removes the folder, after a failure too. The whole output then serves
 * as the error message if the run failed or gave no figures.
 */
#include "trial.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "meters.h"

namespace morvel::bench {
namespace {

namespace fs = std::filesystem;

constexpr char output_file[] = "output.txt";

// For the child only. `execv` returns only on failure, and `_exit` then ends the child without
// running the parent's exit handlers.
[[noreturn]] void become(std::vector<std::string> command, const fs::path& folder) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  if (chdir(folder.c_str()) == 0 && std::freopen(output_file, "w", stdout) &&
      dup2(STDOUT_FILENO, STDERR_FILENO) >= 0) {
    execv(words[0], words.data());
  }
  std::perror(words[0]);
  _exit(1);
}

Figures figures_in(const std::string& output) {
  Figures figures;
  std::istringstream lines{output};
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(figure_mark)) continue;
    // The mark's size includes its final null, hence the - 1. From "figure 12.5 peak halfway",
    // `stod` reads 12.5, and the name is all that follows the next space.
    const std::string rest = line.substr(std::size(figure_mark) - 1);
    figures[rest.substr(rest.find(' ') + 1)] = std::stod(rest);
  }
  return figures;
}

}  // namespace

Trial run_trial(const std::string& program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), fs::read_symlink("/proc/self/exe").parent_path() / program);
  std::string folder = fs::temp_directory_path() / "morvel-bench-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error{"cannot make a temporary folder"};

  std::fflush(stdout);  // or the child would print it once more
  const double launch = clock_ms();
  const pid_t child = fork();
  if (child == 0) become(std::move(arguments), folder);
  int status = 0;
  const bool succeeded = child > 0 && waitpid(child, &status, 0) == child && status == 0;

  std::ostringstream output;
  output << std::ifstream{fs::path{folder} / output_file}.rdbuf();
  fs::remove_all(folder);
  Figures figures = figures_in(output.str());
  if (!succeeded || figures.empty()) {
    throw std::runtime_error{program + " failed:\n" + output.str()};
  }
  return {launch, std::move(figures)};
}

}  // namespace morvel::bench
