#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

// Times are given in yardsticks, so that figures from different machines can be compared.
namespace kalvor {

template <class Work>
double SecondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The seconds of one step of the dependent chain x = log(exp(x)) + 1e-9: the best of a few short runs.
inline double Yardstick() {
  constexpr int kSteps = 20'000;
  double best = 1.0;
  for (int run = 0; run < 5; ++run) {
    const double seconds = SecondsOf([] {
      double x = 1.0;
      for (int step = 0; step < kSteps; ++step) benchmark::DoNotOptimize(x = std::log(std::exp(x)) + 1e-9);
    });
    best = std::min(best, seconds / kSteps);
  }
  return best;
}

inline void ReportYardsticks(benchmark::State& state, double seconds) {
  state.counters["yardsticks"] = seconds / static_cast<double>(state.iterations()) / Yardstick();
}

/// Times a function of one variable, which runs from `lowest` to `highest` again and again.
template <class Function>
void Sweep(benchmark::State& state, double lowest, double highest, const Function& function) {
  constexpr double kErrorResults = -9990.0;
  const double step = (highest - lowest) / 1000.0;
  ReportYardsticks(state, SecondsOf([&] {
                     double x = lowest;
                     for ([[maybe_unused]] auto iteration : state) {
                       if (function(x) < kErrorResults) return state.SkipWithError("the call failed");
                       x = x < highest ? x + step : lowest;
                     }
                   }));
}

}  // namespace kalvor
