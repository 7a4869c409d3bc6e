#pragma once

#include <map>
#include <string>
#include <vector>

namespace morvel::bench {

using Figures = std::map<std::string, double>;

struct Trial {
  double launch_ms;  // by `clock_ms`
  Figures figures;
};

/// Runs one of the programs that lie beside this one, in a process and an empty folder of its own.
/// Throws `std::runtime_error` if it fails.
Trial run_trial(const std::string& program, std::vector<std::string> arguments);

}  // namespace morvel::bench
