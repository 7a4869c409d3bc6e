// Runs every measurement and prints the table. Whatever is timed is run several times, in turns
// with what it is compared to, and the median counts.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "common/codes.h"
#include "full_boards.h"
#include "trial.h"

namespace morvel::bench {
namespace {

using std::to_string;

// How often and how long things are measured. `starts` and `rounds` are repetitions for a median;
// the others are passed on to the measured programs.
struct Effort {
  int starts;
  int rounds;
  int frames;
  int room_changes;
  int worlds;
  double seconds_of_steps;
};

constexpr Effort full_effort{21, 5, /*one turn of the camera*/ 120, 1000, 9, 0.5};
// Two worlds are the fewest that still use "next level" once. Two frames leave no warm-up, as 2 /
// 4 is 0.
constexpr Effort quick_effort{1, 1, 2, 16, 2, 0.001};

Trial bare(std::vector<std::string> arguments) { return run_trial("morvel_bench_bare", arguments); }
Trial game(std::vector<std::string> arguments) { return run_trial("morvel_bench_game", arguments); }

// Takes a copy, since it sorts. There must be at least one value; of an even number, the upper of
// the middle two counts: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Each figure gets its own median, so the results may stem from different rounds. There must be a
// round, and every round must have the names of the first, or `at` throws.
Figures medians(const std::vector<Figures>& rounds) {
  Figures middle;
  for (const auto& [name, first] : rounds.front()) {
    std::vector<double> values;
    for (const Figures& figures : rounds) values.push_back(figures.at(name));
    middle[name] = median(values);
  }
  return middle;
}

// The figures must not be empty, which `run_trial` ensures for its own. It returns a copy, so a
// temporary map may be passed.
std::pair<std::string, double> largest(const Figures& figures) {
  return *std::ranges::max_element(figures, {}, &Figures::value_type::second);
}

struct Row {
  std::string what;
  const char* unit;
  int decimals;
  double measured;
  double reach;  // for the ratio, where there is something to compare with
  std::optional<double> compared;
  const char* compared_name = "bare";
};

/// True if the row is within its reach.
bool print(const Row& row) {
  const auto amount = [&](double value) {
    std::printf("%8.*f %-3s", row.decimals, value, row.unit);
  };
  // With nothing to compare, the amount itself is judged, and `reach` is in the row's unit.
  // Otherwise `reach` limits the ratio: 22 ms against 20 ms is 1.10, which holds for 1.15.
  const double judged = row.measured / row.compared.value_or(1);
  std::printf("%-52s", row.what.c_str());
  amount(row.measured);
  if (row.compared) {
    amount(*row.compared);
    std::printf("%-8s%6.2f%8.2f x  ", row.compared_name, judged, row.reach);
  } else {
    // As wide as what is left out: 12 for the amount, 8 for the name and 6 for the ratio. The
    // reach thus stays in its column.
    std::printf("%26s", "");
    amount(row.reach);
  }
  std::puts(judged <= row.reach ? " holds" : " MISSED");
  return judged <= row.reach;
}

// The launch is timed in this process and the picture in the other, on a clock they share, so the
// wait includes starting the process.
void measure_start(const Effort& effort) {
  const auto wait = [](const Trial& trial) {
    return trial.figures.at("first picture") - trial.launch_ms;
  };
  std::vector<double> ours, bares;
  for (int round = 0; round < effort.starts; ++round) {
    // Taking turns lets a change in the machine's load fall on both programs alike.
    bares.push_back(wait(bare({})));
    ours.push_back(wait(game({"start"})));
  }
  print({"start to first picture", "ms", 0, median(ours), 1.15, median(bares)});
}

// One run of each board finds the costliest, and only that one is then measured in rounds.
void measure_processor_and_memory(const Effort& effort) {
  const std::string frames = to_string(effort.frames);
  Figures costs;
  for (const FullBoard& full : full_boards) {
    const std::string name{full.name};
    costs[name] = game({"fancy", name, frames}).figures.at("processor");
  }
  const std::string fullest = largest(costs).first;

  std::vector<Figures> bares, fancy, fast;
  for (int round = 0; round < effort.rounds; ++round) {
    bares.push_back(bare({frames}).figures);
    fancy.push_back(game({"fancy", fullest, frames}).figures);
    fast.push_back(game({"fast", fullest, frames}).figures);
  }
  const auto of = [](const auto& rounds, const char* name) { return medians(rounds).at(name); };
  print({"processor time a step, fancy (" + fullest + ")", "ms", 2, of(fancy, "processor"), 1,
         of(bares, "processor")});
  // Fast graphics are held against fancy ones, not the yardstick: they may take at most 0.6 of the
  // time.
  print({"processor time a step, fast", "ms", 2, of(fast, "processor"), 0.6, of(fancy, "processor"),
         "fancy"});
  print({"peak memory on that board", "MB", 1, of(fancy, "peak"), 1.15, of(bares, "peak")});

  // One tour gives both figures. A peak never falls, so the second ratio is at least 1, and more
  // only if memory still grew in the later half of the tour.
  const Figures tour = game({"tour", to_string(effort.room_changes)}).figures;
  print({"peak memory after " + to_string(effort.room_changes) + " room changes", "MB", 1,
         tour.at("peak"), 1.15, of(bares, "peak")});
  print(
      {"growth of that peak", "MB", 1, tour.at("peak"), 1.01, tour.at("peak halfway"), "halfway"});
}

/// The main menu and a board in fancy graphics, in two sizes of the window. The cost in the larger
/// is given for as many pixels as the smaller has.
void measure_per_pixel(const Effort& effort) {
  constexpr int small[] = {1920, 1080}, large[] = {2560, 1440};
  // `what` is a copy, so the size and the frames are added without changing the list of screens.
  // The main menu becomes "menu 1920 1080 120" in a full run.
  const auto at = [&](std::vector<std::string> what, const int(&size)[2]) {
    what.insert(what.end(), {to_string(size[0]), to_string(size[1]), to_string(effort.frames)});
    return game(what).figures;
  };
  const std::pair<const char*, std::vector<std::string>> screens[] = {
      {"main menu", {"menu"}}, {"board (all kinds)", {"sized", "all kinds"}}};
  for (const auto& [name, what] : screens) {
    std::vector<Figures> smaller, larger;
    for (int round = 0; round < effort.rounds; ++round) {
      smaller.push_back(at(what, small));
      larger.push_back(at(what, large));
    }
    // 2,073,600 / 3,686,400 = 0.5625, so 16 ms in the larger window counts as 9 ms. The leading
    // 1.0 keeps the division from being one of integers.
    const double pixels = 1.0 * small[0] * small[1] / (large[0] * large[1]);
    print({std::string{"a step per pixel at 2560x1440, "} + name, "ms", 2,
           medians(larger).at("processor") * pixels, 1.1, medians(smaller).at("processor"),
           "1080p"});
  }
}

/// Once they have come in, these show the same picture until the player does something.
void measure_still_screens(const Effort& effort) {
  constexpr std::pair<const char*, Room> screens[] = {
      {"main menu", Room::menuroom},
      {"options", Room::menusettings},
      {"level select", Room::menuplay},
  };
  const std::string frames = to_string(effort.frames);
  std::vector<Figures> bares, stills;
  for (int round = 0; round < effort.rounds; ++round) {
    bares.push_back(bare({frames}).figures);
    Figures& still = stills.emplace_back();
    for (const auto& [name, room] : screens) {
      // The game program takes the room as a number and casts it back.
      const std::string number = to_string(static_cast<int>(room));
      still[name] = game({"still", number, frames}).figures.at("processor");
    }
  }
  // The median of each screen comes first, then the costliest screen. It may take a twentieth of
  // the yardstick's time.
  const auto [screen, time] = largest(medians(stills));
  print({"processor time a step, still screen (" + screen + ")", "ms", 2, time, 0.05,
         medians(bares).at("processor")});
}

void measure_step(const Effort& effort) {
  const Figures steps =
      run_trial("morvel_bench_step", {"--benchmark_min_time=" + to_string(effort.seconds_of_steps)})
          .figures;
  // A board that is skipped with an error reports no figure, and would otherwise just be missing
  // from the comparison.
  if (steps.size() != std::size(full_boards)) throw std::runtime_error{"a board was not stepped"};
  const auto [board, time] = largest(steps);
  // Nothing is compared here, so the limit is 0.33 ms itself.
  print({"one step and its draw list (" + board + ")", "ms", 3, time, 0.33});
}

bool measure_draw_calls() {
  const auto [screen, calls] = largest(game({"calls"}).figures);
  return print({"draw calls in a frame (" + screen + ")", "", 0, calls, 40});
}

void measure_entering(const Effort& effort) {
  std::vector<Figures> rounds;
  for (int round = 0; round < effort.rounds; ++round) {
    rounds.push_back(game({"enter", to_string(effort.worlds)}).figures);
  }
  // Medians are taken for each frame before the longest is picked, so a single hiccup in one round
  // does not decide. The limit is two steps at 30 a second, about 66.7 ms.
  const auto [frame, time] = largest(medians(rounds));
  print({"longest frame into a level (" + frame + ")", "ms", 1, time, 2000.0 / 30});
}

}  // namespace
}  // namespace morvel::bench

/// Fails when a measurement does, or on too many draw calls: the one row that no machine changes.
int main(int argc, char** argv) {
  using namespace morvel::bench;

  const bool quick = argc == 2 && std::string_view{argv[1]} == "--quick";
  if (argc > 1 && !quick) {
    std::fputs("usage: morvel_bench [--quick]\n", stderr);
    return 2;
  }
  // The music is decoded and mixed as ever, with or without a sound device, and is not heard.
  setenv("ALSOFT_DRIVERS", "null", /*overwrite*/ 0);

  const Effort& effort = quick ? quick_effort : full_effort;
  if (quick) std::puts("A quick run: its times and sizes mean nothing.");
  std::printf("%-52s%11s%17s%10s%10s\n", "what", "measured", "against", "ratio", "reach");
  try {
    measure_start(effort);
    measure_processor_and_memory(effort);
    measure_still_screens(effort);
    measure_per_pixel(effort);
    measure_step(effort);
    // Kept until the end, so that the last row is printed even after too many draw calls. Timed
    // rows that miss their reach leave the exit code alone.
    const bool few_draw_calls = measure_draw_calls();
    measure_entering(effort);
    return few_draw_calls ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "morvel_bench: %s\n", error.what());
    return 1;
  }
}
