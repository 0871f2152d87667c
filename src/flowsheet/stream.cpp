#include "flowsheet/stream.h"

#include <algorithm>

#include "compounds/compound.h"
#include "foundation/error.h"
#include "fuels/checked_routines.h"
#include "mixtures/state/results.h"
#include "steam/steam.h"
#include "worksheet/named_gas.h"

namespace kalvor {

StreamState StateAtph(const TCompound& fluid, double m, double p, double h) {
  const auto [t, x] = fluid.Tph(Basis::PerKg, p, h, ExtraOutput::None, ExtraOutput::None);
  return {.m = m, .p = p, .t = t, .h = h, .x = x};
}

StreamState StateAtph(TComposition& fluid, double m, double p, double h, Phases phases) {
  if (const TCompound* compound = PureCompoundOf(fluid)) return StateAtph(*compound, m, p, h);
  const MixState state = TMixph(&fluid, Basis::PerKg, p, h, phases);
  return {.m = m, .p = p, .t = state.t, .h = h, .x = state.xVapour};
}

StreamState StateAtpt(TComposition& fluid, double m, double p, double t, Phases phases) {
  if (const TCompound* compound = PureCompoundOf(fluid)) {
    const auto [h, x] = compound->Hpt(Basis::PerKg, p, t);
    if (compound->ID == id::kH2O && x == 0.0) RequireUnfrozen(p, t);
    return {.m = m, .p = p, .t = t, .h = h, .x = x};
  }
  MixState state{p, t};
  const double h = HMix(&fluid, Basis::PerKg, state, StateKey::Temperature, phases);
  return {.m = m, .p = p, .t = t, .h = h, .x = state.xVapour};
}

void RequireUnfrozen(double p, double t) {
  // The melting line ends at -5 C, near 659 bar. Under more pressure ice melts colder still, by how much the library
  // does not know, so water colder than the line's end is not taken for liquid there either.
  constexpr double kEndOfMeltingLine = 658.0;  // bar
  if (t < 0.0 && t < steam::tMelt(std::min(p, kEndOfMeltingLine)) - kBesideMeltingPoint) {
    throw ESimError("The water would freeze: it is colder than its melting point.");
  }
}

void MakePure(TComposition& composition, int CompoundID) {
  composition.Assign(TComposition());
  if (CompoundID == id::kNone) return;
  // A refrigerant variant stands at the position of its base compound, whose ID it reports.
  composition.SetComp(Compound(CompoundID).ID, 1.0);
  composition.SelfNormalise();
  composition.PureCompoundID = CompoundID;
}

}  // namespace kalvor
