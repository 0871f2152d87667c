#include "flowsheet/stream.h"

#include "compounds/compound.h"
#include "fuels/checked_routines.h"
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
    return {.m = m, .p = p, .t = t, .h = h, .x = x};
  }
  MixState state{p, t};
  const double h = HMix(&fluid, Basis::PerKg, state, StateKey::Temperature, phases);
  return {.m = m, .p = p, .t = t, .h = h, .x = state.xVapour};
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
