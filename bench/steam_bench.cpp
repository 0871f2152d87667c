// The checked water and steam routines, which sit under everything else: one enthalpy should take four yardsticks.
#include "steam/steam.h"
#include "yardstick.h"

namespace kalvor {
namespace {

void Enthalpy(benchmark::State& state, double p, double lowest, double highest) {
  Sweep(state, lowest, highest, [p](double t) { return steam::Hpt(p, t).value; });
}

void Temperature(benchmark::State& state, double p, double lowest, double highest) {
  Sweep(state, lowest, highest, [p](double h) { return steam::Tph(p, h).value; });
}

BENCHMARK_CAPTURE(Enthalpy, liquid, 50.0, 20.0, 250.0);
BENCHMARK_CAPTURE(Enthalpy, steam, 10.0, 190.0, 340.0);
BENCHMARK_CAPTURE(Enthalpy, nearCritical, 250.0, 360.0, 390.0);
BENCHMARK_CAPTURE(Temperature, liquid, 50.0, 100.0, 1000.0);
BENCHMARK_CAPTURE(Temperature, wet, 10.0, 800.0, 2700.0);
BENCHMARK_CAPTURE(Temperature, steam, 10.0, 2800.0, 3800.0);
BENCHMARK_CAPTURE(Temperature, nearCritical, 250.0, 1700.0, 2500.0);

}  // namespace
}  // namespace kalvor
