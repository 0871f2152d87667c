// A mixture's properties under the names that they have for a pure compound.
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

// Gives a mixture the property calls of a pure compound by passing each to the mixture's own
// routines. Enthalpy and entropy at a given temperature or vapour fraction go through one shared
// helper, while calls that start from enthalpy or entropy rest on routines that look for the state
// first. Where a caller passes a place for the state found, it is handed back beside the value.
KALVOR_UNIT("PROPLB0");

namespace {

using StateFunction = double (TComposition::*)(Basis, MixState&, StateKey, Phases, double);

// The state comes by value because the property takes it by reference and may complete it; the key
// says whether temperature or vapour fraction is the given one. Report must follow the property
// call, or it would pass on the state as it was before.
double Evaluate(TComposition& mix, StateFunction property, Basis unit, MixState state, StateKey key, Phases phases,
                MixState* found) {
  const double value = (mix.*property)(unit, state, key, phases, kDefaultIceShare);
  Report(state, found);
  return value;
}

}  // namespace

double TComposition::ZGas(double p, double t) {
  KALVOR_ROUTINE("TComposition.ZGas");
  // Pressure is in bar, hence the factor to pascal. This runs before VGas checks the pressure and
  // temperature.
  const double idealVolume = DivDbl(RGas() * Kelvin(t), p * kPascalPerBar);
  // VGas leaves the amounts normalised, so this call can change the scale of the composition.
  return DivDbl(VGas(Basis::PerKg, p, t), idealVolume);
}

double TComposition::pSat(double /*t*/) {
  KALVOR_ROUTINE("TComposition.pSat");
  // CompositionError must not return, since no value follows it.
  CompositionError(CompositionFault::Stated, {}, "pSat method not available for TComposition objects.");
}

double TComposition::ptx(double /*t*/, double /*x*/) {
  KALVOR_ROUTINE("TComposition.ptx");
  CompositionError(CompositionFault::Stated, {}, "ptx method not avaiable for TComposition objects.");
}

double TComposition::Hpt(Basis unit, double p, double t, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Hpt");
  return Evaluate(*this, &TComposition::HMix, unit, {.p = p, .t = t}, StateKey::Temperature, phases, found);
}

double TComposition::Spt(Basis unit, double p, double t, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Spt");
  return Evaluate(*this, &TComposition::SMix, unit, {.p = p, .t = t}, StateKey::Temperature, phases, found);
}

double TComposition::Xpt(Basis unit, double p, double t, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Xpt");
  const PhaseSplit split = XptMix(unit, p, t, phases);
  // The braces fill the state by position: pressure, temperature, vapour share, ice share.
  return Report({p, t, split.xVapour, split.xIce}, found).xVapour;
}

double TComposition::Hpx(Basis unit, double p, double x, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Hpx");
  return Evaluate(*this, &TComposition::HMix, unit, {.p = p, .xVapour = x}, StateKey::VapourFraction, phases, found);
}

double TComposition::Spx(Basis unit, double p, double x, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Spx");
  return Evaluate(*this, &TComposition::SMix, unit, {.p = p, .xVapour = x}, StateKey::VapourFraction, phases, found);
}

double TComposition::Tpx(Basis unit, double p, double x, Phases phases, double xIce) {
  KALVOR_ROUTINE("TComposition.Tpx");
  // The ice share is the caller's here, whereas Hpx and Spx use the default one. TpxMix takes it
  // before the phases.
  return TpxMix(unit, p, x, xIce, phases).t;
}

double TComposition::Tph(Basis unit, double p, double h, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Tph");
  return Report(TMixph(unit, p, h, phases), found).t;
}

double TComposition::Xph(Basis unit, double p, double h, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Xph");
  // This is the same search as in Tph; one call with `found` spares the second.
  return Report(TMixph(unit, p, h, phases), found).xVapour;
}

double TComposition::Sph(Basis unit, double p, double h, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Sph");
  return SMixph(unit, p, h, phases, found);
}

double TComposition::Vph(Basis unit, double p, double h) {
  KALVOR_ROUTINE("TComposition.Vph");
  return VMixph(unit, p, h);
}

double TComposition::Tps(Basis unit, double p, double s, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Tps");
  return Report(TMixps(unit, p, s, phases), found).t;
}

double TComposition::Xps(Basis unit, double p, double s, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Xps");
  return Report(TMixps(unit, p, s, phases), found).xVapour;
}

double TComposition::Hps(Basis unit, double p, double s, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.Hps");
  return HMixps(unit, p, s, phases, found);
}

}  // namespace kalvor
