/*
 * Forwards free-function calls to the mixture's own operations once the composition pointer has
 * been checked. CpGas, ViscGas and LambdaGas first refuse a temperature below the coldest state of
 * the gas at p. HMix, SMix, VMix, KappaMix and the routines at a given volume apply the same limit
 * to the vapour of an equilibrium, whose composition is known only after a flash, so there the
 * flash runs first and its result is judged afterwards. The remaining routines add no temperature
 * test of their own.
 */
#include "fuels/checked_routines.h"

#include "mixtures/composition/composition_error.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_property.h"

namespace kalvor {

KALVOR_UNIT("PROPLIB1");

namespace {

// Hands the pointer back as a reference of the same constness, so that a routine can call the
// operation directly on the result; WobbeIndex and pSatMix use it with const compositions.
template <class Composition>
Composition& Checked(Composition* composition, std::string_view paramName, std::string_view routineName) {
  CheckComposition(composition, paramName, routineName);
  // The dereference relies on CheckComposition having raised for a null pointer.
  return *composition;
}

/// Under more steam than its critical pressure a mixture's gas has no state colder than water's critical temperature.
void RefuseColderThanItsGas(const TComposition& gas, double p, double t) {
  // The limit depends on the composition as well as on p, so `gas` must be the gas phase itself
  // and not the mixture it was split from. A temperature equal to the limit passes.
  if (t < ColdestGas(gas, p)) {
    CompositionError(CompositionFault::Stated, {},
                     "Under more steam than its critical pressure the gas has no state below water's critical "
                     "temperature.");
  }
}

/// Only a mixture whose own water lies above that pressure can have such a gas.
bool MayLackAState(const TComposition& mixture, double p) { return ColdestGas(mixture, p) > kMinMixtureTemperature; }

/// Where the state at p, on the phases given or on its own, has such a gas, it is refused; any other mixture takes its
/// flash as it stands.
template <class Flash>
double WhereTheGasHasAState(TComposition& mixture, MixState& state, Phases phases, const Flash& flash) {
  // Here the caller's phases reach the flash as they are, so null ones stay null and the value
  // needs no further test.
  if (!MayLackAState(mixture, state.p)) return flash(phases);
  // The test below reads the vapour's composition even when the caller asked for no phases, so
  // temporaries fill the places left empty.
  const TemporaryPhases split(mixture, phases);
  // The flash must write to the very `state` passed to this function, because the test reads t and
  // xVapour from it. When the key is not the temperature, t is unknown until the flash has found
  // it. A refusal thus comes after `state` and the caller's phases may have been filled.
  const double value = flash(split);
  // Without vapour there is no gas to judge, and the state is accepted at any temperature.
  if (state.xVapour > 0.0) RefuseColderThanItsGas(*split.Vap, state.p, state.t);
  return value;
}

/// A vessel's state is the mixture's at the pressure and temperature found, and has none where the mixture there has
/// none: the vessel's searches take the continued values of such a gas as they find them.
void RefuseWhereTheGasHasNoState(TComposition& mixture, const MixState& found) {
  // Leaving here spares other mixtures a second flash, since WhereTheGasHasAState runs its flash
  // in either case.
  if (!MayLackAState(mixture, found.p)) return;
  // The flash writes to its state, so it gets a local one with the same p and t, and `found` stays
  // as the search left it.
  MixState state{found.p, found.t};
  // Run for the phase split alone: the entropy is dropped, and the basis does not matter because
  // only t and the sign of xVapour are used. Empty phases keep the caller's own from being
  // overwritten.
  WhereTheGasHasAState(mixture, state, {},
                       [&](Phases split) { return mixture.SMix(Basis::PerKmol, state, StateKey::Temperature, split); });
}

}  // namespace

double HGas(TComposition* xGas, Basis unit, double p, double t) {
  KALVOR_ROUTINE("HGas");
  return Checked(xGas, "xGas", "HGas").HGas(unit, p, t);
}

double VGas(TComposition* xGas, Basis unit, double p, double t) {
  KALVOR_ROUTINE("VGas");
  return Checked(xGas, "xGas", "VGas").VGas(unit, p, t);
}

double CpGas(TComposition* xGas, Basis unit, double p, double t) {
  KALVOR_ROUTINE("CpGas");
  TComposition& gas = Checked(xGas, "xGas", "Cpgas");
  // The whole composition is the gas here, so the limit can be tested before the property is
  // computed and no flash is needed.
  RefuseColderThanItsGas(gas, p, t);
  return gas.CpGas(unit, p, t);
}

double HLiq(TComposition* xLiq, Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("HLiq");
  return Checked(xLiq, "xLiq", "HLiq").HLiq(unit, speciation, p, t);
}

double SLiq(TComposition* xLiq, Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("SLiq");
  return Checked(xLiq, "xLiq", "SLiq").SLiq(unit, speciation, p, t);
}

double ViscGas(TComposition* xGas, double p, double t) {
  KALVOR_ROUTINE("ViscGas");
  TComposition& gas = Checked(xGas, "xGas", "ViscGas");
  RefuseColderThanItsGas(gas, p, t);
  return gas.ViscGas(p, t);
}

double LambdaGas(TComposition* xGas, double p, double t) {
  KALVOR_ROUTINE("LambdaGas");
  TComposition& gas = Checked(xGas, "xGas", "LambdaGas");
  RefuseColderThanItsGas(gas, p, t);
  return gas.LambdaGas(p, t);
}

double WobbeIndex(const TComposition* xGas, HeatingValueKind kind) {
  KALVOR_ROUTINE("WobbeIndex");
  return Checked(xGas, "xGas", "WobbeIndex").WobbeIndex(kind);
}

WaterSaturation pSatMix(const TComposition* xMix, Basis unit, double p, double t, TComposition* saturated) {
  KALVOR_ROUTINE("pSatMix");
  return Checked(xMix, "xMix", "pSatMix").pSatMix(unit, p, t, saturated);
}

SaturationPoint pBubbleMIx(TComposition* xLiq, double t, TComposition* Vap, PositionVector* K) {
  KALVOR_ROUTINE("pBubbleMIx");
  return Checked(xLiq, "xLiq", "pBubbleMix").pBubbleMix(t, Vap, K);
}

SaturationPoint pDewMIx(TComposition* xVap, double t, TComposition* Liq, PositionVector* K) {
  KALVOR_ROUTINE("pDewMIx");
  return Checked(xVap, "xVap", "pDewMix").pDewMix(t, Liq, K);
}

SaturationPoint TBubbleMix(TComposition* xLiq, double p, TComposition* Vap, PositionVector* K) {
  KALVOR_ROUTINE("TBubbleMix");
  return Checked(xLiq, "xLiq", "TBubbleMix").TBubbleMix(p, Vap, K);
}

SaturationPoint TDewMix(TComposition* xVap, double p, TComposition* Liq, PositionVector* K) {
  KALVOR_ROUTINE("TDewMix");
  return Checked(xVap, "xVap", "TDewMix").TDewMix(p, Liq, K);
}

double AcidDewpoint(TComposition* xGas, double p) {
  KALVOR_ROUTINE("AcidDewpoint");
  return Checked(xGas, "xGas", "AcidDewpoint").AcidDewpoint(p);
}

SaturatedGas HsatGas(TComposition* GasIn, Basis unit, double p, double t, TComposition* GasOut,
                     TComposition* injection) {
  KALVOR_ROUTINE("HsatGas");
  return Checked(GasIn, "GasIn", "HSatGas").HSatGas(unit, p, t, GasOut, injection);
}

SaturatedGas TWetBulb(TComposition* GasIn, double p, double t, TComposition* GasOut, TComposition* injection) {
  KALVOR_ROUTINE("TWetBulb");
  return Checked(GasIn, "GasIn", "TWetBulb").TWetBulb(p, t, GasOut, injection);
}

double HMix(TComposition* xMix, Basis unit, MixState& state, StateKey key, Phases phases, double xIceSpec) {
  KALVOR_ROUTINE("HMix");
  TComposition& mixture = Checked(xMix, "xMix", "HMix");
  // Everything but the phases is bound here, which lets the helper put temporaries in their place.
  // `state` is captured by reference, so the flash and the test that follows it work on one
  // object.
  return WhereTheGasHasAState(mixture, state, phases,
                              [&](Phases split) { return mixture.HMix(unit, state, key, split, xIceSpec); });
}

double SMix(TComposition* xMix, Basis unit, MixState& state, StateKey key, Phases phases, double xIceSpec) {
  KALVOR_ROUTINE("SMix");
  TComposition& mixture = Checked(xMix, "xMix", "SMix");
  return WhereTheGasHasAState(mixture, state, phases,
                              [&](Phases split) { return mixture.SMix(unit, state, key, split, xIceSpec); });
}

double VMix(TComposition* xMix, Basis unit, MixState& state, StateKey key, Phases phases, double xIceSpec) {
  KALVOR_ROUTINE("VMix");
  TComposition& mixture = Checked(xMix, "xMix", "VMix");
  return WhereTheGasHasAState(mixture, state, phases,
                              [&](Phases split) { return mixture.VMix(unit, state, key, split, xIceSpec); });
}

double HMix(TComposition* xMix, Basis unit, double p, double t) {
  // The temperature is the default key, and what the flash adds to this local state is dropped on
  // return. The routine called puts its name on the pile, so this overload does not.
  MixState state{p, t};
  return HMix(xMix, unit, state);
}

double SMix(TComposition* xMix, Basis unit, double p, double t) {
  MixState state{p, t};
  return SMix(xMix, unit, state);
}

double VMix(TComposition* xMix, Basis unit, double p, double t) {
  MixState state{p, t};
  return VMix(xMix, unit, state);
}

double KappaMix(TComposition* xMix, double p, double t) {
  KALVOR_ROUTINE("KappaMix");
  TComposition& mixture = Checked(xMix, "xMix", "KappaMix");
  // The helper would run a flash for any mixture, and its value is of no use here, so it is called
  // only where a refusal is possible.
  if (MayLackAState(mixture, p)) {
    MixState state{p, t};
    WhereTheGasHasAState(mixture, state, {}, [&](Phases split) {
      return mixture.SMix(Basis::PerKmol, state, StateKey::Temperature, split);
    });
  }
  // Reached only when the test has not raised; the exponent is then computed from (p, t) afresh,
  // with nothing carried over from the flash above.
  return mixture.KappaMix(p, t);
}

double HMixed(Phases phases, const MixState& state, Basis unit) {
  KALVOR_ROUTINE("HMixed");
  // C++ does not fix the order in which arguments are evaluated, so when both phases are missing
  // either one may be the one reported.
  return TComposition::HMixed(Checked(phases.Vap, "Vap", "HMixed"), Checked(phases.Liq, "Liq", "HMixed"), state, unit);
}

double SMixed(Phases phases, const MixState& state, Basis unit) {
  KALVOR_ROUTINE("SMixed");
  return TComposition::SMixed(Checked(phases.Vap, "Vap", "SMixed"), Checked(phases.Liq, "Liq", "SMixed"), state, unit);
}

double VMixed(Phases phases, const MixState& state, Basis unit) {
  KALVOR_ROUTINE("VMixed");
  return TComposition::VMixed(Checked(phases.Vap, "Vap", "VMixed"), Checked(phases.Liq, "Liq", "VMixed"), state, unit);
}

MixState TMixph(TComposition* xMix, Basis unit, double p, double h, Phases phases, ExtraOutput Sel1, ExtraOutput Sel2) {
  KALVOR_ROUTINE("TMixph");
  return Checked(xMix, "xMix", "TMixph").TMixph(unit, p, h, phases, Sel1, Sel2);
}

MixState TMixps(TComposition* xMix, Basis unit, double p, double s, Phases phases, ExtraOutput Sel1, ExtraOutput Sel2) {
  KALVOR_ROUTINE("TMixps");
  return Checked(xMix, "xMix", "TMixps").TMixps(unit, p, s, phases, Sel1, Sel2);
}

double SMixph(TComposition* xMix, Basis unit, double p, double h, Phases phases, MixState* found) {
  KALVOR_ROUTINE("SMixph");
  return Checked(xMix, "xMix", "SMixph").SMixph(unit, p, h, phases, found);
}

double HMixps(TComposition* xMix, Basis unit, double p, double s, Phases phases, MixState* found) {
  KALVOR_ROUTINE("HMixps");
  return Checked(xMix, "xMix", "HMixps").HMixps(unit, p, s, phases, found);
}

StateAtVolume pvtMix(TComposition* xMix, Basis unit, double v, double t, Phases phases) {
  KALVOR_ROUTINE("pvtMix");
  TComposition& mixture = Checked(xMix, "xMix", "pvtMix");
  // The pressure comes out of this search, so the test can only follow it, and the caller's phases
  // may be filled by the time a state is refused.
  const StateAtVolume state = mixture.pvtMix(unit, v, t, phases);
  RefuseWhereTheGasHasNoState(mixture, state);
  return state;
}

double UMixvt(TComposition* xMix, Basis unit, double v, double t, Phases phases, MixState* found) {
  KALVOR_ROUTINE("UMixvt");
  TComposition& mixture = Checked(xMix, "xMix", "UMixvt");
  // A local state, because the test needs p and t even when the caller passes no `found`.
  MixState state;
  const double u = mixture.UMixvt(unit, v, t, phases, &state);
  RefuseWhereTheGasHasNoState(mixture, state);
  // Written after the test, so a refused state leaves `*found` untouched.
  if (found != nullptr) *found = state;
  return u;
}

MixState TMixvu(TComposition* xMix, Basis unit, double v, double u, Phases phases) {
  KALVOR_ROUTINE("TMixvu");
  TComposition& mixture = Checked(xMix, "xMix", "TMixvu");
  const MixState state = mixture.TMixvu(unit, v, u, phases);
  // Here p and t are both results of the search, and the pair is flashed again to judge its
  // vapour.
  RefuseWhereTheGasHasNoState(mixture, state);
  return state;
}

}  // namespace kalvor
