// What the two cycles on a pure fluid share.
#pragma once

#include <initializer_list>

#include "formula.h"
#include "report.h"

/// A point of a cycle, in bar and kJ/kg.
struct State {
  int fluid;
  double p, h;
};

/// The outlet of a turbine, a pump or a compressor with the isentropic efficiency eta.
inline State AfterMachine(const State& inlet, double p, double eta) {
  const double s = Value(SphC, inlet.fluid, inlet.p, inlet.h);
  const double idealRise = Value(HpsC, inlet.fluid, p, s) - inlet.h;
  return {inlet.fluid, p, inlet.h + (p < inlet.p ? idealRise * eta : idealRise / eta)};
}

struct NamedState {
  const char* name;
  State state;
};

inline void PrintStates(std::initializer_list<NamedState> states) {
  const Table table{{"p", "bar", 3}, {"t", "C", 2}, {"h", "kJ/kg", 2}, {"s", "kJ/(kg K)", 4}, {"vapour", "kg/kg", 3}};
  for (const auto& [name, state] : states) {
    const auto [fluid, p, h] = state;
    table.Row(name, {p, Value(TphC, fluid, p, h), h, Value(SphC, fluid, p, h), Value(XphC, fluid, p, h)});
  }
}
