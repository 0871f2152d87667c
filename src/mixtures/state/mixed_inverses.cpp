// The state of a mixture from its pressure and one property, or from its enthalpy and entropy, and what follows from
// it.

#include <cmath>

#include "compounds/secant.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/route.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/state/temperature_search.h"
#include "steam/steam.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// A property of the state that a search found, from the phases that it left.
double FromPhasesFound(const PropertyFamily& family, Basis unit, const MixState& state, const TemporaryPhases& split) {
  return family.phaseSum(split.Vap, split.Liq, state, unit);
}

/// The same from a new flash at its temperature, unless that cannot tell: a pure compound boils and melts at one
/// temperature, and a mixture that is nearly one compound across a band that the search could not resolve. A mixture
/// that a search puts on the melting line has the phases of the flash there that holds the target.
double FromNewFlash(const PropertyFamily& family, TComposition& mixture, Basis unit, MixState state,
                    const TemporaryPhases& split) {
  const bool twoPhases = (state.xVapour > 0.0 && state.xVapour < 1.0) || state.xIce > 0.0;
  const bool alone = mixture.IsPureCompound() != nullptr;
  if (twoPhases && (alone || state.byLeverRule)) return FromPhasesFound(family, unit, state, split);
  if (mixture.IsPureWater() || state.t != steam::tMelt(state.p)) {
    MixState flashed = state;
    const double value = (mixture.*family.flashAndSum)(unit, flashed, StateKey::Temperature, split, /*xIceSpec=*/0.0);
    if (!(alone || state.byLeverRule) || flashed.xVapour == state.xVapour) return value;
    // A compound alone at its saturated vapour's or liquid's value lies at its boiling point, or within the rounding
    // of its own inverse of it, and a state that the lever rule puts all in one phase at the end of its band, where
    // the flash, which knows no target, may take the other phase: the saturated vapour of CO2 read as its liquid at
    // 18 bar, 1.15 kJ/(kg K) too little entropy. The state is the phase the search found, which holds the mixture.
    CopyToBothPhases(mixture, *split.Vap, *split.Liq);
    return FromPhasesFound(family, unit, state, split);
  }
  return FromPhasesFound(family, unit, state, split);
}

MixState FindState(const SearchRules& rules, ExtraOutput given, TComposition& mixture, Basis unit, double p, double y,
                   Phases phases, ExtraOutput SideA, ExtraOutput SideB) {
  if (!std::isfinite(y)) CompositionError(CompositionFault::Stated, {}, "The property given is not a finite number.");
  const TemporaryPhases split(mixture, phases);
  const RouteChoice route(mixture);
  MixState state{p};
  if (OnAqueousRoute()) {
    state = SearchTemperature(rules, mixture, unit, p, y, split);
    if (IsAllFuel(mixture)) SideA = SideB = ExtraOutput::None;
  } else {
    const auto reversal = mixture.VLE_Reversal(rules.family.property, unit, p, y, split.Vap, split.Liq,
                                               ExtraOutput::None, ExtraOutput::None);
    state.t = reversal.t;
    state.xVapour = reversal.xVapour;
    state.byLeverRule = reversal.byLeverRule;
  }
  // The state found is one of the mixture's only within its range of temperature, which the search itself need not
  // keep to. One that ends beyond it by no more than the resolution of the searches lies at its end.
  constexpr double kResolution = 0.01;  // K
  const double nearest = LimitToRange(kMinMixtureTemperature, kMaxMixtureTemperature, state.t);
  if (std::abs(state.t - nearest) <= kResolution) state.t = nearest;
  mixture.CheckGasTemperature(state.t, p);
  ExtraOutputs = {};
  StoreExtraOutputs(given, SideA, SideB, [&](ExtraOutput selector) {
    return FromNewFlash(FamilyOf(selector), mixture, unit, state, split);
  });
  return state;
}

}  // namespace

MixState TComposition::TMixph(Basis unit, double p, double h, Phases phases, ExtraOutput SideA, ExtraOutput SideB) {
  KALVOR_ROUTINE("TComposition.TMixph");
  return FindState(kEnthalpySearch, ExtraOutput::H, *this, unit, p, h, phases, SideA, SideB);
}

MixState TComposition::TMixps(Basis unit, double p, double s, Phases phases, ExtraOutput SideA, ExtraOutput SideB) {
  KALVOR_ROUTINE("TComposition.TMixps");
  return FindState(kEntropySearch, ExtraOutput::S, *this, unit, p, s, phases, SideA, SideB);
}

MixState TComposition::TMixpv(Basis unit, double p, double v, Phases phases, ExtraOutput SideA, ExtraOutput SideB) {
  KALVOR_ROUTINE("TComposition.TMixpv");
  return FindState(kVolumeSearch, ExtraOutput::V, *this, unit, p, v, phases, SideA, SideB);
}

double TComposition::XMixph(Basis unit, double p, double h, Phases phases, ExtraOutput SideA, ExtraOutput SideB) {
  KALVOR_ROUTINE("TComposition.XMixph");
  return TMixph(unit, p, h, phases, SideA, SideB).xVapour;
}

double TComposition::XMixps(Basis unit, double p, double s, Phases phases, ExtraOutput SideA, ExtraOutput SideB) {
  KALVOR_ROUTINE("TComposition.TMixps");
  return TMixps(unit, p, s, phases, SideA, SideB).xVapour;
}

double TComposition::SMixph(Basis unit, double p, double h, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.SMixph");
  Report(TMixph(unit, p, h, phases, ExtraOutput::S), found);
  return ExtraOutputs.S;
}

double TComposition::VMixph(Basis unit, double p, double h, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.VMixph");
  const TemporaryPhases split(*this, phases);
  return FromNewFlash(kVolume, *this, unit, Report(TMixph(unit, p, h, split), found), split);
}

double TComposition::HMixps(Basis unit, double p, double s, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.HMixps");
  const TemporaryPhases split(*this, phases);
  return FromPhasesFound(kEnthalpy, unit, Report(TMixps(unit, p, s, split), found), split);
}

double TComposition::VMixps(Basis unit, double p, double s, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.VMixps");
  const TemporaryPhases split(*this, phases);
  return FromPhasesFound(kVolume, unit, Report(TMixps(unit, p, s, split), found), split);
}

// Along an isenthalp the entropy of a gas is nearly linear in ln p: a secant from 1 and 10 bar.
MixState TComposition::pMixhs(Basis unit, double h, double s) {
  KALVOR_ROUTINE("TComposition.pMixhs");
  constexpr double kLowestPressure = 0.0062;  // bar, just above the triple point of water
  constexpr double kLongestStep = 2.0;
  constexpr double kShortestChord = 1e-4;
  constexpr double kTolerance = 5e-5;  // in the unit of the call
  constexpr int kMaxPasses = 50;

  const TemporaryPhases split(*this);
  MixState state;
  const auto defectAt = [&](double lnp) {
    state = TMixph(unit, std::exp(lnp), h, split);
    return s - FromPhasesFound(kEntropy, unit, state, split);
  };
  Secant secant(defectAt, 0.0, std::log(10.0));
  do {
    CheckStepCount("Too many iterations in pMixhs", secant.Steps() + 1, kMaxPasses);
    const double lowest = std::max(secant.X() - kLongestStep, std::log(kLowestPressure));
    secant.StepTo(LimitToRange(lowest, secant.X() + kLongestStep, secant.Proposal()), kShortestChord);
  } while (!(std::abs(secant.F()) < kTolerance));
  return state;
}

}  // namespace kalvor
