// The pressure of a mixture in a closed vessel. The volume is first placed against the saturated volumes at the
// temperature; between them the pressure is sought on a logarithmic scale.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "compounds/compound.h"
#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/gas_constant.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/registry.h"
#include "compounds/secant.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/state/property_family.h"
#include "mixtures/state/stepping_search.h"
#include "mixtures/state/vessel.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

double MolarVolume(const TComposition& mixture, Basis unit, double v) {
  if (!(v > 0.0)) CompositionError(CompositionFault::Stated, {}, "The volume given is not positive.");
  return ToPerKmol(mixture, unit, v);
}

// ---- The equation of state ----

/// A mixture without a dew point at the temperature is a gas, unless the flash at the gas's pressure splits it, as
/// near a mixture's critical point: then the pressure is sought on the flash, from below that of the gas.
StateAtVolume WithoutDewPoint(const Vessel& vessel) {
  const StateAtVolume gas = vessel.SinglePhase(MixPhase::Gas, PhaseState::SinglePhase);
  MixState flash;
  const double volume = VolumeAtLnP(vessel, ELog(gas.p), flash);
  if (!(flash.xVapour < 1.0)) {
    CopyToBothPhases(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
    return gas;
  }
  return FillFromBelow(vessel, gas.p, flash, volume);
}

/// The same, where the gas has no pressure at the vessel's volume: a vessel of the liquid is that liquid at its own
/// pressure, if the flash there leaves it whole. A mixture whose dew search reads its point as the trivial solution,
/// its K values lying so close to 1, can still split there: R134a with R22, 50/50, at 25 C splits from 8.27 to 8.46
/// bar, where the dew and bubble searches end, and its liquid was refused at every volume; so was that of R134a with
/// R152a, whose band is a hundredth of a bar wide.
StateAtVolume GasOrTheLiquidTheFlashLeavesWhole(const Vessel& vessel) {
  try {
    return WithoutDewPoint(vessel);
  } catch (const ESimError&) {
    if (const auto liquid = LiquidTheFlashLeavesWhole(vessel)) return *liquid;
    throw;
  }
}

/// Whether the fluid is nearly one compound, but not it alone: its flash takes that compound's own sides, and it boils
/// where that compound does, not where its phase model's saturation points lie.
bool BoilsAsItsCompound(const Vessel& vessel, int& largest) {
  return vessel.ownGasVolume && vessel.mixture.NearlyOneCompound(largest) && !vessel.mixture.PureCompound(largest);
}

/// The dew point of such a fluid below its compound's critical temperature, where its flash goes from the gas to the
/// liquid: just below the compound's own vapour pressure, with the volume of the flash there.
std::optional<SaturatedVolume> DewOfItsCompound(const Vessel& vessel) {
  constexpr double kBelowBoiling = 1e-7;  // in ln p; the flash jumps within some 1e-9 of the vapour pressure
  int largest = 0;
  if (!BoilsAsItsCompound(vessel, largest)) return std::nullopt;
  const TCompound& compound = CompoundAt(largest);
  if (!(Kelvin(vessel.t) < compound.GetTCrit())) return std::nullopt;
  const auto pSat = Attempt([&] { return compound.pSat(vessel.t); });
  if (!pSat) return std::nullopt;
  MixState gas;
  const double lnp = std::log(*pSat) - kBelowBoiling;
  const double v = VolumeAtLnP(vessel, lnp, gas);
  if (!(gas.xVapour == 1.0)) return std::nullopt;
  return SaturatedVolume{v, gas.p};
}

/// The vessel is filled on the flash itself, so it needs the bubble point only to tell a liquid and the ends of the
/// two-phase range sooner; where the search for it fails, the flash still gives the state.
std::optional<SaturatedVolume> BubbleVolume(const Vessel& vessel, TComposition& vapour) {
  PositionVector K;
  return Attempt([&] { return vessel.mixture.vBubbleLK(Basis::PerKmol, vessel.t, vapour, K); });
}

/// A vessel of mostly liquid, with a little vapour over it, has no pressure of a gas: it is filled from below the
/// bubble point.
StateAtVolume FromBelowBubblePoint(const Vessel& vessel, const SaturatedVolume& bubble) {
  MixState flash;
  const double volume = VolumeAtLnP(vessel, ELog(bubble.p), flash);
  return FillFromBelow(vessel, bubble.p, flash, volume);
}

/// Far from its dew point the search for it at the vessel's temperature can fail, as for methane with 20 % propane
/// below -178 C, whose dew pressure lies below 1e-6 bar, or for air from -149 to -141 C, where it meets the critical
/// region, though the vessel needs no dew point there: a liquid is told by its bubble point, and any other vessel is
/// filled on the flash from the pressure of its gas, as that of a mixture without a dew point, a gas that the flash
/// leaves whole being that gas. A liquid without a bubble point, as one holding a trace of hydrogen, which hardly
/// dissolves by the phase model, may have no gas at its volume (n-pentane and n-heptane with 1 ppm of hydrogen below
/// some -118 C): it is the liquid at its own pressure, where the flash there leaves it whole.
StateAtVolume WithoutDewPointFound(const Vessel& vessel) {
  const Temporary bubbleVapour(vessel.mixture);
  const std::optional<SaturatedVolume> bubble = BubbleVolume(vessel, *bubbleVapour);
  if (!bubble || bubble->state != PhaseState::Found) return GasOrTheLiquidTheFlashLeavesWhole(vessel);
  if (vessel.v <= bubble->v) return CompressedLiquid(vessel, *bubble);
  if (const auto state = Attempt([&] { return WithoutDewPoint(vessel); })) return *state;
  return FromBelowBubblePoint(vessel, *bubble);
}

/// Whether the gas that fills the vessel by the model's dew point is one by the flash at its pressure. Where the feed
/// holds a gas far above its critical point, the model's dew point can lie far from the flash's: that of R134a with 1 %
/// of helium lies at 3.34 bar at -18 C, where the flash splits from 1.47 bar up, and a split at 1.5 bar, of 0.88
/// vapour, came back as the gas of its volume at 1.70 bar, where the flash holds 7 % of vapour and a twelfth of the
/// volume. So can that of a refrigerant with a lighter gas, whose flash splits from a little below the model's dew
/// pressure: a split of R123 with 1 % of N2 at 20 bar and 147.07 C, of 0.95 vapour, came back as the gas of its volume
/// at 20.55 bar.
bool GasStandsByTheFlash(const Vessel& vessel, const StateAtVolume& gas) {
  if (!HoldsGasFarAboveItsCriticalPoint(vessel.mixture, vessel.t) && !RefrigerantWithLighterGas(vessel.mixture))
    return true;
  const auto flash = Attempt([&] { return vessel.mixture.XptMix(Basis::PerKmol, gas.p, vessel.t); });
  return !flash || flash->xVapour == 1.0;
}

StateAtVolume FromSaturationPoints(const Vessel& vessel) {
  constexpr double kAtBoundary = 0.001;  // of the saturated volume
  TComposition& mixture = vessel.mixture;

  const Temporary dewLiquid(mixture);
  PositionVector KDew;
  const auto dewPoint = [&] { return mixture.VDewLK(Basis::PerKmol, vessel.t, dewLiquid, KDew); };
  // A fluid that is nearly one compound is filled from its compound's own dew point where its model's fails.
  const std::optional<SaturatedVolume> searched = vessel.ownGasVolume ? dewPoint() : Attempt(dewPoint);
  if (!searched) return WithoutDewPointFound(vessel);
  const SaturatedVolume& dew = *searched;
  if (dew.state == PhaseState::SinglePhase) return GasOrTheLiquidTheFlashLeavesWhole(vessel);
  if (const auto gas = vessel.AsGas(dew)) {
    if (GasStandsByTheFlash(vessel, *gas)) return *gas;
    // The vessel is filled on the flash from the gas's pressure down.
    CopyToBothPhases(mixture, vessel.split.Vap, vessel.split.Liq);
    return FillVessel(vessel, gas->p);
  }
  // Nor does the flash of a refrigerant with a lighter gas wait for the model's dew point: where it splits there into
  // less than the vessel's volume, the vessel's state lies below that pressure, and the fill upwards from it would pass
  // it by. R123 with 1 % of N2 at 110.5 C has the model's dew point at 10.12 bar, and splits from 9.86 bar up, at 10
  // bar into 0.47 of vapour. Not with a gas far above its critical point, as helium, whose split the fill from below
  // met at another pressure of the vessel's volume: R152a with 5 % of He at 22 C, refused at 10 bar, came back at 6.15
  // bar.
  if (RefrigerantWithLighterGas(mixture) && !HoldsGasFarAboveItsCriticalPoint(mixture, vessel.t)) {
    MixState flash;
    const double volume = VolumeAtLnP(vessel, ELog(dew.p), flash);
    if (flash.xVapour < 1.0 && !(volume > vessel.v)) return FillFromBelow(vessel, dew.p, flash, volume);
    CopyToBothPhases(mixture, vessel.split.Vap, vessel.split.Liq);
  }

  const Temporary bubbleVapour(mixture);
  const std::optional<SaturatedVolume> found = BubbleVolume(vessel, *bubbleVapour);
  if (!found) return OrItsOwnLiquid(vessel, FillVessel(vessel, dew.p));
  const SaturatedVolume& bubble = *found;
  if (bubble.state != PhaseState::Found) {
    StateAtVolume state = FillVessel(vessel, dew.p);
    state.saturation = PhaseState::SinglePhase;
    return state;
  }
  if (vessel.v <= bubble.v) return CompressedLiquid(vessel, bubble);

  const auto isAt = [&](const SaturatedVolume& end) { return std::abs(vessel.v - end.v) < kAtBoundary * end.v; };
  // A fluid that is nearly one compound, but not it alone, boils where that compound does, which its phase model's
  // bubble point can miss by a bar: CO2 with a trace of nitrogen boils at 25.28 bar by the model at -10.25 C and at
  // 26.33 by its own equation, and its liquid just over the model's bubble volume there is compressed to 37.7 bar. The
  // flash, which takes the compound's own sides, tells where it lies.
  int largest = 0;
  if (isAt(bubble) && !BoilsAsItsCompound(vessel, largest)) {
    vessel.split.Vap->Assign(*bubbleVapour);
    mixture.AssignTo(*vessel.split.Liq);
    return OrItsOwnLiquid(vessel, {{bubble.p, vessel.t, 0.0}});
  }
  if (isAt(dew)) {
    mixture.AssignTo(*vessel.split.Vap);
    vessel.split.Liq->Assign(*dewLiquid);
    return {{dew.p, vessel.t, 1.0}};
  }
  // A compound boils at one pressure, where its flash at (p, t) jumps from the liquid to the gas: between its saturated
  // volumes the vessel holds both at that pressure, in the shares of the lever rule.
  if (int position = 0; mixture.PureCompound(position)) {
    CopyToBothPhases(mixture, vessel.split.Vap, vessel.split.Liq);
    return {{dew.p, vessel.t, (vessel.v - bubble.v) / (dew.v - bubble.v)}};
  }
  // Between the saturation points the pressure is sought on the flash that gives the volume at (p, t).
  return OrTheCompressedLiquid(vessel, FillVessel(vessel, dew.p), false, bubble.p);
}

// The phase model's saturation points of a fluid that is nearly one compound can mislead the vessel: CO2 with 1 ppm of
// nitrogen has its dew point by the model at 36.15 bar and 2.7 C, where CO2 boils at 37.59; at single temperatures
// that search finds none; and next to CO2's critical point the flash splits only over a sliver of pressure at the
// model's dew point, gas on either side of it. Where the vessel finds no state from the model's points, it is filled
// on the flash from the compound's own; where that gives no dew point either, as for C6+ with 1.5 % argon and a trace
// of hydrogen at -103 C, the liquid is held at its own pressure, if the flash there leaves it whole.
StateAtVolume StateByEquationOfState(const Vessel& vessel) {
  int largest = 0;
  if (!BoilsAsItsCompound(vessel, largest)) return FromSaturationPoints(vessel);
  try {
    return FromSaturationPoints(vessel);
  } catch (const ESimError&) {
    const auto dew = DewOfItsCompound(vessel);
    if (!dew) {
      if (const auto liquid = LiquidTheFlashLeavesWhole(vessel)) return *liquid;
      // Far below a refrigerant's own equation, where its vapour pressure is carried down, the flash may hold the
      // liquid of such a fluid at that pressure, which then gives no dew point: R152a with 1.1 % of CO2 at -160 C is
      // liquid at R152a's own 2.35e-7 bar, boils by the model at 4.5e-6 bar and splits below that. A vessel of that
      // liquid expanded past its volume at no pressure, a trace of vapour over it, is filled from below the bubble
      // point, as is that of a fluid of several compounds whose dew point is not found; and so it is where the
      // vessel lies under the bubble point's volume, which is not the flash's: R152a with 0.1 % of H2S at -145 C
      // boils at 0.0566 m3/kmol, its flash's liquid just under R152a's own vapour pressure fills 0.0549, and the
      // vessel of 0.0554 holds it at 8.0e-6 bar. The fill is the vessel's state only as such: where it holds vapour,
      // at no more than the bubble pressure, and where it ends on a liquid alone, where the flash at its pressure
      // meets the vessel's volume with it. R152a with 0.1 % of CO2 at -112 C came to a liquid at 0.0053 bar, where
      // the flash's liquid fills 0.3 % less and holds 0.8 kJ/kg more; R717 with 1 % of N2 at -142 C, which boils by
      // the model at 1.51 bar, to a split at 111 bar that held less energy than the vessel 1 K colder.
      const Temporary bubbleVapour(vessel.mixture);
      const std::optional<SaturatedVolume> bubble = BubbleVolume(vessel, *bubbleVapour);
      if (bubble && bubble->state == PhaseState::Found) {
        const auto state = Attempt([&] { return FromBelowBubblePoint(vessel, *bubble); });
        if (state && (state->xVapour > 0.0 ? !(state->p > bubble->p) : FlashMeetsTheLiquid(vessel, state->p))) {
          return *state;
        }
      }
      throw;
    }
    if (const auto gas = vessel.AsGas(*dew)) return *gas;
    return OrTheCompressedLiquid(vessel, FillVessel(vessel, dew->p), true);
  }
}

/// The compound whose liquid the fluid's liquid is at p: that of a fluid that is it but for a trace, or of one nearly
/// of it, with more of the others, that the flash takes as the compound's liquid there
/// (`SplitsNoMoreNearCriticalPoint`).
const TCompound* LiquidAsItsCompound(const TComposition& mixture, double p) {
  if (const TCompound* compound = CompoundButForATrace(mixture)) return compound;
  int position = 0;
  return SplitsNoMoreNearCriticalPoint(mixture, p) && mixture.NearlyOneCompound(position) ? &CompoundAt(position)
                                                                                          : nullptr;
}

/// A fluid that is its compound but for a trace has that compound's volumes, but for the trace's share. Where the
/// compound's liquid has a volume at more than one pressure, as within about a kelvin below its critical temperature
/// just above its critical pressure, so has the fluid's: the pressure found, wet or liquid, is but one of them, up to
/// 1 % off the state's, and the vessel has none. The compound's volume of a liquid found is its own at that pressure;
/// that of a wet state, whose phases next to the critical point are not the compound's saturated sides, the vessel's.
/// So it is with a fluid of nearly one compound whose liquid there is taken as the compound's (CO2 with 0.5 % N2 at
/// 73.8 bar and 30.7 C: 74.38 bar).
void CheckOnePressureAsItsCompound(const Vessel& vessel, const StateAtVolume& state) {
  const TCompound* compound = LiquidAsItsCompound(vessel.mixture, state.p);
  const double t = vessel.t;
  if (compound == nullptr || !(state.xVapour < 1.0)) return;
  // The liquid found may lie a little below the compound's vapour pressure, where it is metastable.
  const ScopedValue metastable(SuppressCompoundErrors, true);
  const double own = state.xVapour == 0.0 ? compound->Vptl(Basis::PerKmol, state.p, t) : vessel.v;
  if (compound->LiquidVolumeRecurs(Basis::PerKmol, own, t)) {
    CompositionError(CompositionFault::Stated, {}, "The liquid has the vessel's volume at more than one pressure.");
  }
}

}  // namespace

StateAtVolume TComposition::pvtMix(Basis unit, double v, double t, Phases phases) {
  KALVOR_ROUTINE("TComposition.pvtMix");
  const RouteChoice route(*this, RouteChoice::kNestedCallsChooseAgain);
  return OnAqueousRoute() ? pvtDef(unit, v, t, phases) : pvtLK(unit, v, t, phases);
}

StateAtVolume TComposition::pvtDef(Basis unit, double v, double t, Phases phases) {
  KALVOR_ROUTINE("TComposition.pvtDef");
  const TemporaryPhases split(*this, phases);
  const Vessel vessel{*this, split, MolarVolume(*this, unit, v), t, true, true};
  const Temporary dewLiquid(*this);
  PositionVector K;
  const SaturatedVolume dew = VDewMix(Basis::PerKmol, t, dewLiquid, K);
  if (const auto gas = vessel.AsGas(dew)) return *gas;
  // Where the water's dew pressure lies below the lowest pressure of the mixtures, as that of humid air with 2 % of
  // water below -148 C, the gas has shed its frost already at that pressure, as the flash at (p, t) has it: the fill
  // starts there.
  return vessel.InUnit(unit, FillVessel(vessel, std::max(dew.p, kMinMixturePressure)));
}

StateAtVolume TComposition::pvtLKNear(Basis unit, double v, double t, double pNear, Phases phases,
                                      HeldAcrossJump* jump) {
  KALVOR_ROUTINE("TComposition.pvtLKNear");
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  const TemporaryPhases split(*this, phases);
  const Vessel vessel{*this, split, MolarVolume(*this, unit, v), t};
  return vessel.InUnit(unit, FromPressureNearby(vessel, pNear, jump));
}

StateAtVolume TComposition::pvtLK(Basis unit, double v, double t, Phases phases) {
  KALVOR_ROUTINE("TComposition.pvtLK");
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  const TemporaryPhases split(*this, phases);
  int largest = 0;
  const bool ownVolume = IsPureCompound() != nullptr || NearlyOneCompound(largest);
  const Vessel vessel{*this, split, MolarVolume(*this, unit, v), t, ownVolume};
  const StateAtVolume state = OrTheSplitAboveTheJump(vessel, StateByEquationOfState(vessel));
  CheckOnePressureAsItsCompound(vessel, state);
  return vessel.InUnit(unit, state);
}

}  // namespace kalvor
