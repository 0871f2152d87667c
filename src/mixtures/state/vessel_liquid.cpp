// The liquid of a closed vessel, and its fill on the flash downwards from a pressure at which the flash fills less
// than the vessel: the liquid that the flash leaves whole with the vessel's volume, the liquid compressed above the
// bubble pressure, and the liquid that stands in for a state of mostly liquid held short of the vessel.

#include <algorithm>
#include <cmath>
#include <optional>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/state/property_family.h"
#include "mixtures/state/vessel.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// On the relative volume: how closely the flash meets a vessel's liquid at the pressure of that liquid.
constexpr double kLiquidMet = 1e-6;

}  // namespace

/// The liquid that fills the vessel, where the flash at its pressure leaves it whole with the vessel's volume.
std::optional<StateAtVolume> LiquidTheFlashLeavesWhole(const Vessel& vessel) {
  const auto liquid = Attempt([&] { return vessel.SinglePhase(MixPhase::Liquid, PhaseState::SinglePhase); });
  if (!liquid) return std::nullopt;
  MixState flash;
  const double volume = VolumeAtLnP(vessel, ELog(liquid->p), flash);
  CopyToBothPhases(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
  if (!(flash.xVapour == 0.0 && std::abs(vessel.RelativeExcess(volume)) < kLiquidMet)) return std::nullopt;
  return liquid;
}

/// Whether the flash at `p` holds the liquid alone with the vessel's volume. The trial keeps phases of its own, so that
/// the vessel keeps those of its state.
bool FlashMeetsTheLiquid(const Vessel& vessel, double p) {
  const TemporaryPhases trial(vessel.mixture);
  const Vessel trying{vessel.mixture, trial, vessel.v, vessel.t, vessel.ownGasVolume, vessel.wet};
  MixState flash;
  const double volume = VolumeAtLnP(trying, ELog(p), flash);
  return flash.xVapour == 0.0 && std::abs(trying.RelativeExcess(volume)) < kLiquidMet;
}

/// The state of a vessel that the flash at `p` fills less than: the pressure is sought on the flash from below it.
StateAtVolume FillFromBelow(const Vessel& vessel, double p, MixState flash, double volume) {
  constexpr double kStepDown = 1.5;
  constexpr int kMaxSteps = 20;
  double lnp = ELog(p);
  // Where the gas condenses as it is pressed, its volume falls faster than the pressure rises, so a step down in ln p
  // by what the flash lacks of the vessel's volume in ln v overfills it, and the fill closes in between the two
  // flashes.
  constexpr double kShortestStep = 1e-4;  // in ln p
  const double longestStep = std::log(kStepDown);
  std::optional<Flashed> above;
  for (int step = 0; step < kMaxSteps && !(volume > vessel.v); ++step) {
    above = Flashed{flash, volume};
    const double lacking = std::log(vessel.v / volume);
    lnp -= lacking < longestStep ? std::max(lacking, kShortestStep) : longestStep;
    volume = VolumeAtLnP(vessel, lnp, flash);
  }
  // A liquid's volume hardly moves with its pressure, so those steps need not come down to it from a pressure far
  // above, as from that of the vapour model's gas at a liquid's volume: 42 bar for n-pentane and n-heptane with 1 ppm
  // of hydrogen at -117.8 C, all liquid at 0.352 bar, whose bubble point by the phase model lies beyond reach, the
  // hydrogen hardly dissolving. Where they end on a liquid that still fills less than the vessel, the vessel holds that
  // liquid at its own pressure, if the flash there leaves it whole.
  if (!(volume > vessel.v) && flash.xVapour == 0.0) {
    if (const auto liquid = LiquidTheFlashLeavesWhole(vessel)) return *liquid;
  }
  // A fuel is shared out to the phases only as the fill begins, so a flash of a fluid that carries one is made again.
  const bool carriesFuel = vessel.mixture.GetxFuelkmol() > 0.0;
  const auto fill = [&] {
    StateAtVolume state =
        FillVessel(vessel, std::exp(lnp), carriesFuel ? FlashedEnds{} : FlashedEnds{Flashed{flash, volume}, above});
    state.saturation = PhaseState::SinglePhase;
    return state;
  };
  if (volume > vessel.v || carriesFuel || !above) return fill();
  // Steps by what the flash lacks in ln v come down to the vessel only where its volume falls at least as fast as a
  // perfect gas's. That of a liquid holding a few parts in ten thousand of a gas that keeps its vapour over it moves
  // by a small share of that: the steps stopped 0.17 % short of the vessel of C3H6 and SO3 with 0.06 % of helium at
  // 134.7 bar and -119.2 C, at 164.1 bar, and the fill held that flash there, as short of the vessel as the dew
  // search's tolerance allows; and each step took only half of what the flash of H2S with 0.1 % of vapour over it at
  // 0.42 bar and -160.2 C lacked, to 0.05 % short. Where the fill would hold such a flash, the steps go on, each
  // past the pressure at which the secant through the last two flashes fills the vessel.
  const auto held = Attempt(fill);
  if (held && !held->missesVolume) return *held;
  // A liquid's volume hardly moves, so the secant reaches far: each step at most a decade, past the vessel's bubble
  // pressure in a few from a compressed liquid's.
  constexpr double kPastSecant = 2.0;
  const double longestSecant = std::log(10.0);
  const double lnpHeld = lnp;
  for (int step = 0; step < kMaxSteps && !(volume > vessel.v); ++step) {
    const double fall = std::log(volume / above->v) / (lnp - ELog(above->state.p));
    if (!(fall < 0.0)) break;
    above = Flashed{flash, volume};
    lnp -= std::min(kPastSecant * std::log(vessel.v / volume) / -fall, longestSecant);
    volume = VolumeAtLnP(vessel, lnp, flash);
  }
  if (!(volume > vessel.v)) {
    // Where the flash's volume grows with its pressure, as that of NO2's liquid by the phase model does, no step down
    // fills the vessel, and the state held stands where it meets the vessel's volume as closely as a liquid is met.
    if (held && lnp == lnpHeld && std::abs(vessel.RelativeExcess(volume)) < kLiquidMet) return *held;
    CompositionError(CompositionFault::Stated, {}, "The flash fills less than the vessel at every pressure tried.");
  }
  return fill();
}

namespace {

/// The phase model's liquid is the vessel's state where the flash at its pressure leaves it whole, or meets the vessel
/// there. The model's bubble point can place as a liquid what the flash holds as a gas or a split, above the fluid's
/// critical pressure or near its critical point: CO and argon with traces of N2 and n-heptane at -144.2 C and 48.4 bar,
/// a split of 0.998 vapour by the flash, came back as the model's liquid at 52.6 bar, where the flash fills 0.5 % less
/// than the vessel; and CO with 7 % each of n-butane and R152a at -134.3 C and 126.1 bar, of 0.72 vapour, at 51.0 bar,
/// where the flash fills 35 % more. There the vessel is filled on the flash from that pressure, upwards where it fills
/// more than the vessel, downwards where it fills less.
StateAtVolume AsTheFlashHoldsIt(const Vessel& vessel, const StateAtVolume& liquid) {
  // A compound alone boils where its own equation says, and its flash takes those sides.
  if (vessel.mixture.IsPureCompound() != nullptr) return liquid;
  MixState flash;
  {
    // The trial keeps phases of its own, so that the vessel keeps those of the liquid.
    const TemporaryPhases trial(vessel.mixture);
    const Vessel trying{vessel.mixture, trial, vessel.v, vessel.t, vessel.ownGasVolume, vessel.wet};
    const double volume = VolumeAtLnP(trying, ELog(liquid.p), flash);
    if (flash.xVapour == 0.0 || std::abs(trying.RelativeExcess(volume)) < kLiquidMet) return liquid;
  }
  const double volume = VolumeAtLnP(vessel, ELog(liquid.p), flash);
  StateAtVolume state = volume > vessel.v ? FillVessel(vessel, liquid.p, FlashedEnds{Flashed{flash, volume}, {}})
                                          : FillFromBelow(vessel, liquid.p, flash, volume);
  state.saturation = PhaseState::Found;
  return state;
}

}  // namespace

/// The liquid of a vessel no larger than the bubble point's volume, compressed above the bubble pressure. A fluid of
/// nearly one compound has a share of that compound's liquid volume, which below its saturation pressure is held
/// there, and its search from the bubble point can end on that held liquid, at a pressure where the fluid is a gas:
/// NH3 with 0.09 % of n-heptane at -87.1 C, compressed to 5.13 bar, came back at 0.0247 bar, under its bubble
/// pressure of 0.0250 bar, where its flash holds the gas and 23,500 times the vessel's volume. So, below the bubble
/// pressure, the liquid is sought again from just above it; the compressed liquid found there is the vessel's state,
/// where the flash at its pressure meets the vessel with it. Else the liquid held below the bubble pressure stands
/// only where the flash there meets the vessel with it too, and the vessel has no state.
StateAtVolume CompressedLiquid(const Vessel& vessel, const SaturatedVolume& bubble) {
  constexpr double kJustAbove = 1.001;  // of the bubble pressure
  const StateAtVolume liquid = vessel.SinglePhase(MixPhase::Liquid);
  if (!(liquid.p < bubble.p) || !vessel.SeeksOwnLiquidVolume()) return AsTheFlashHoldsIt(vessel, liquid);
  const auto compressed = Attempt([&] { return vessel.LiquidFrom(kJustAbove * bubble.p); });
  if (compressed && compressed->p > bubble.p && FlashMeetsTheLiquid(vessel, compressed->p)) return *compressed;
  if (!FlashMeetsTheLiquid(vessel, liquid.p)) {
    CompositionError(CompositionFault::Stated, {}, "No liquid of the vessel's volume stands by the flash.");
  }
  CopyToBothPhases(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
  return liquid;
}

/// A liquid holding a trace of a gas far above its critical point, such as hydrogen, which hardly dissolves by the
/// phase model, boils by that model well above where its flash, which looks for such a gas only beyond a trace, leaves
/// it whole, or not at all: H2S and n-butane with 1 ppm of hydrogen at -79.4 C boil at 1.057 bar, all liquid on the
/// flash from 0.15 bar up, and HCN with 1.2 % N2 and 1 ppm of hydrogen at 0 C has no bubble point, its flash splitting
/// again over a few bar above its liquid at 12.3 bar. A vessel of mostly liquid placed at such a bubble point, or
/// filled without one, is that liquid at its own pressure, where the flash there leaves it whole with the vessel's
/// volume and meets the vessel at the pressure found no closer.
StateAtVolume OrItsOwnLiquid(const Vessel& vessel, const StateAtVolume& found) {
  constexpr double kMostlyLiquid = 0.05;  // vapour fraction
  if (!(found.xVapour < kMostlyLiquid)) return found;
  // The trials keep phases of their own, so that the vessel keeps those of the state found.
  const TemporaryPhases trial(vessel.mixture);
  const Vessel trying{vessel.mixture, trial, vessel.v, vessel.t, vessel.ownGasVolume, vessel.wet};
  const auto liquid = LiquidTheFlashLeavesWhole(trying);
  if (!liquid) return found;
  MixState flash;
  if (std::abs(trying.RelativeExcess(VolumeAtLnP(trying, ELog(found.p), flash))) < kLiquidMet) return found;
  CopyToBothPhases(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
  return *liquid;
}

namespace {

/// The vapour pressure, bar, at the vessel's temperature, of the compound that the fluid is or nearly is, where it has
/// one there.
std::optional<double> VapourPressureOfItsCompound(const Vessel& vessel) {
  int largest = 0;
  const TCompound* compound = vessel.mixture.IsPureCompound();
  if (compound == nullptr && vessel.mixture.NearlyOneCompound(largest)) compound = &CompoundAt(largest);
  if (compound == nullptr || !(Kelvin(vessel.t) < compound->GetTCrit())) return std::nullopt;
  return Attempt([&] { return compound->pSat(vessel.t); });
}

}  // namespace

/// A fill can end on a vessel of mostly liquid held, side by side, across a jump of the flash's volume onto a liquid
/// that fills less than the vessel, or on the liquid that the flash gives at the dew point, short of the vessel's
/// volume by less than the dew search's tolerance, where a liquid compressed further fills it: the state held is then
/// no state of the flash that fills the vessel, while that liquid is, and it is the vessel's state. The phase model's
/// liquid of NO2 grows with its pressure, so that that of NO2 with 0.4 % of NH3 at 36.0 C, compressed to 47.8 bar,
/// fills 0.1 % more than at its bubble point, and its vessel was held across the flash's step from its split onto that
/// liquid, at 2.176 bar; and far below the triple point of the compound that a fluid nearly is, the flash holds the
/// liquid at that compound's vapour pressure up to 60 % smaller than compressed (i-C4H10 with 0.03 % of HCl at -185.9
/// C: 0.4 % smaller at 3.7e-10 bar than at 1.04 bar), where the fill from the compound's dew point, the model's
/// saturation points giving no state, is held across that jump. NO2 with 0.4 % of R717 at 50.1 C has the model's dew
/// point at 4.09 bar, above its bubble point, where its flash is the liquid, and its liquid at 30 bar came back at that
/// dew point, 0.08 % short.
///
/// Where the model's saturation points gave no state, the liquid is sought first from the phase model's liquid pressure
/// (`fromPhaseModel`). Between those points that search can end on a liquid far above, across a step of the flash's
/// liquid, while the pair held at the bubble point is the vessel's state (R152a with 0.16 % of ethane and 0.11 % of
/// methanol: at -76.3 C the vessel of its liquid at 0.215 bar and -75.3 C was filled at 459 bar, the flash's liquid
/// growing by 3 % between 300 and 400 bar); nor does it find the liquid of NO2, whose volume, grown with the pressure,
/// falls again to the vessel's only at 2,577 bar. The liquid of a fluid of one compound or nearly one is then sought
/// upwards on its own volume from above the state held, the bubble pressure and the compound's vapour pressure, below
/// which that volume is held and falls as the pressure falls.
StateAtVolume OrTheCompressedLiquid(const Vessel& vessel, const StateAtVolume& found, bool fromPhaseModel,
                                    double pBubble) {
  constexpr double kMostlyLiquid = 0.05;  // vapour fraction
  // Of the highest of those pressures: the search's first two trials, a hundredth apart, both lie above it.
  constexpr double kAbove = 1.1;
  if (!found.missesVolume || !(found.xVapour < kMostlyLiquid)) return found;
  // The trials keep phases of their own, so that the vessel keeps those of the state found.
  const TemporaryPhases trial(vessel.mixture);
  const Vessel trying{vessel.mixture, trial, vessel.v, vessel.t, vessel.ownGasVolume, vessel.wet};
  std::optional<StateAtVolume> liquid = fromPhaseModel ? LiquidTheFlashLeavesWhole(trying) : std::nullopt;
  if (!liquid && trying.SeeksOwnLiquidVolume()) {
    const double from = kAbove * std::max({found.p, pBubble, VapourPressureOfItsCompound(vessel).value_or(0.0)});
    liquid = Attempt([&] { return trying.LiquidFrom(from); });
    if (liquid && !(liquid->p > from && FlashMeetsTheLiquid(trying, liquid->p))) liquid.reset();
  }
  if (!liquid) return found;
  CopyToBothPhases(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
  return *liquid;
}

}  // namespace kalvor
