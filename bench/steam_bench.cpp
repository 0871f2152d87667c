// The water and steam routines, against a yardstick of the same run: one enthalpy should take about four of them.

#include <benchmark/benchmark.h>

#include <cmath>

#include "steam/steam.h"

namespace {

using namespace kalvor;

void Yardstick(benchmark::State& state) {
  double x = 1.0;
  for (auto _ : state) {
    x = std::log(std::exp(x)) + 1e-9;
    benchmark::DoNotOptimize(x);
  }
}

/// Calls a routine of (p, y) with y running from `lowest` to `highest`, again and again.
template <class Routine>
void Sweep(benchmark::State& state, Routine routine, double p, double lowest, double highest) {
  const double step = (highest - lowest) / 1000.0;
  double y = lowest;
  for (auto _ : state) {
    benchmark::DoNotOptimize(routine(p, y).value);
    y = y < highest ? y + step : lowest;
  }
}

void Enthalpy(benchmark::State& state, double p, double lowest, double highest) {
  Sweep(state, steam::Hpt, p, lowest, highest);
}

void Temperature(benchmark::State& state, double p, double lowest, double highest) {
  Sweep(
      state, [](double pressure, double h) { return steam::Tph(pressure, h); }, p, lowest, highest);
}

BENCHMARK(Yardstick);
BENCHMARK_CAPTURE(Enthalpy, liquid, 50.0, 20.0, 250.0);
BENCHMARK_CAPTURE(Enthalpy, steam, 10.0, 190.0, 340.0);
BENCHMARK_CAPTURE(Enthalpy, near_critical, 250.0, 360.0, 390.0);
BENCHMARK_CAPTURE(Temperature, liquid, 50.0, 100.0, 1000.0);
BENCHMARK_CAPTURE(Temperature, wet, 10.0, 800.0, 2700.0);
BENCHMARK_CAPTURE(Temperature, steam, 10.0, 2800.0, 3800.0);
BENCHMARK_CAPTURE(Temperature, near_critical, 250.0, 1700.0, 2500.0);

}  // namespace
