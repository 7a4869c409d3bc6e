// One step and its draw list, without a renderer, while the camera turns.

#include <benchmark/benchmark.h>

#include "full_boards.h"
#include "meters.h"
#include "support/player.h"

namespace morvel::bench {
namespace {

void step_and_draw(benchmark::State& state, const FullBoard& full) {
  Player player{board(full.cells())};
  player.hold(Key::Right);
  for (auto _ : state) player.wait();
  if (!player.cube()) state.SkipWithError("the board is not on the screen");
}

/// Gives the table its figures, beside the usual lines.
class Reporter final : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (!run.error_occurred) report(run.benchmark_name(), run.GetAdjustedCPUTime());
    }
  }
};

}  // namespace
}  // namespace morvel::bench

int main(int argc, char** argv) {
  using namespace morvel::bench;

  benchmark::Initialize(&argc, argv);
  for (const FullBoard& full : full_boards) {
    benchmark::RegisterBenchmark(std::string{full.name}.c_str(), step_and_draw, full)
        ->Unit(benchmark::kMillisecond);
  }
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
