// A mixture in a closed vessel at a temperature, and the fill of it on the flash at (p, t), shared by the files that
// seek its pressure.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "compounds/compound.h"
#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/gas_constant.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/registry.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/state/property_family.h"

namespace kalvor {

/// On the relative volume, the tolerance of a fill from a pressure nearby: the energy of the vessel then misses by a
/// thousandth of the tolerance of the search over its temperature, which takes its answer from the fill from the dew
/// point.
constexpr double kNearbyFillTolerance = 1e-6;

/// The last fill of a dry mixture's vessel from a pressure nearby: the vessel, the flashes nearest its volume on either
/// side in pressure (states and volumes per kmol), and the one that met it, if one did, with its phases. The fill of
/// the same vessel from its dew point whose walk comes up to them takes them up: the flash at a pressure is the same
/// each time it is made afresh, and secants across the bracket that they draw close on the volume in a flash or two,
/// where chords from the walk's own bracket take some five. Next to a dew point, where the flash's volume bends over
/// steeply, as air's does just below its own dew point, each of those flashes costs some hundred flashes of the gas.
struct NearbyRoot {
  const TComposition* mixture = nullptr;
  double v = NAN, t = NAN;
  struct Flash {
    double lnp = NAN;
    MixState state;
    double v = NAN;
    std::int64_t standIns = 0;  ///< the stand-ins of the saturated liquid that the flash counted
  };
  std::optional<Flash> below, above, met;
  std::optional<TComposition> vapour, liquid;  ///< the phases of the one that met the volume
  /// Relative, where set and looser than a fill's own tolerance: the fill meets the volume only to this, for a trial
  /// whose energy is wanted only roughly.
  double volumeTolerance = NAN;
  /// Leaves the vessel's, and none of its flashes.
  void Start(const TComposition& of, double volume, double temperature) {
    mixture = &of;
    v = volume;
    t = temperature;
    below.reset();
    above.reset();
    met.reset();
    vapour.reset();
    liquid.reset();
  }
};

/// Where set, each fill from a pressure nearby leaves its flashes here, and the fills from dew points take them up.
inline NearbyRoot* NearbyRoots = nullptr;

/// A molar volume, m3/kmol, to be met at a temperature, and the phases that meet it. The states have molar fractions.
struct Vessel {
  TComposition& mixture;
  const TemporaryPhases& split;
  double v;
  double t;

  /// On the routes of a wet gas its volume is not that of the phase model alone: water by itself, for one, follows the
  /// steam tables; and a gas of one compound has that compound's own volume. The pressure of the gas is then sought on
  /// the volume that its properties are given with.
  bool ownGasVolume = false;
  /// On the routes of a wet gas the flash keeps its phases from one trial to the next, its condensing water meets the
  /// volume less closely than the flash of a dry mixture, and a solution's volume can jump across one pressure.
  bool wet = false;

  double RelativeExcess(double volume) const { return (volume - v) / v; }

  /// A gas lies at or below its dew pressure `highest`.
  StateAtVolume SinglePhase(MixPhase phase, PhaseState saturation = PhaseState::Found,
                            double highest = kUnlimited) const {
    CopyToBothPhases(mixture, split.Vap, split.Liq);
    const double p = Pressure(phase, highest);
    // A fluid pressed into a small volume soon lies beyond the range of the mixtures.
    CheckFlashPressure(p, t);
    return {{p, t, phase == MixPhase::Gas ? 1.0 : 0.0}, saturation};
  }

  double Pressure(MixPhase phase, double highest) const {
    if (phase == MixPhase::Liquid) return LiquidPressure();
    if (!ownGasVolume) return mixture.FluidPressure(phase, v, t, Basis::PerKmol);
    // The phase model's pressure is where the search starts. A gas rich in steam can be denser than the model's gas
    // ever is; the search then starts from the ideal gas, if that lies in the range of the mixtures.
    const auto ofModel = [this, phase] { return mixture.FluidPressure(phase, v, t, Basis::PerKmol); };
    const bool idealGasInRange = DivDbl(kGasConstant * Kelvin(t), v) / kPascalPerBar < kMaxMixturePressure;
    const std::optional<double> start = idealGasInRange ? Attempt(ofModel) : ofModel();
    const auto volumeAt = [this](double p) { return split.Vap->VGas(Basis::PerKmol, p, t); };
    return lee_kesler::SolvePressure(v, Kelvin(t), volumeAt, start, highest);
  }

  /// The liquid of one compound, water aside, has that compound's own volume too, from the equation that the
  /// compound's properties come from, and that of nearly one compound a share of it; the phase model's pressure is
  /// where the search on it starts, where there is one.
  double LiquidPressure(std::optional<double> from = std::nullopt) const {
    const auto ofModel = [this] { return mixture.FluidPressure(MixPhase::Liquid, v, t, Basis::PerKmol); };
    if (!SeeksOwnLiquidVolume()) return ofModel();
    const TCompound* pure = mixture.IsPureCompound();
    // The search may try a pressure below the saturation pressure, where the liquid is metastable.
    const ScopedValue metastable(SuppressCompoundErrors, true);
    const auto volumeAt = [this, pure](double p) {
      if (pure == nullptr) return mixture.FluidProp(MixPhase::Liquid, MixProperty::V, p, t, Basis::PerKmol);
      return pure->FluidProp(FluidSide::Liquid, FluidProperty::Volume, kIntoLiquid * p, t).value;
    };
    return lee_kesler::SolvePressure(v, Kelvin(t), volumeAt, from ? from : Attempt(ofModel));
  }

  /// Whether the liquid's pressure is sought on the compound's own volume, or a share of it, from a start of choice.
  bool SeeksOwnLiquidVolume() const {
    int largest = 0;
    return ownGasVolume && (mixture.IsPureCompound() != nullptr || mixture.NearlyOneCompound(largest)) &&
           !mixture.IsPureWater();
  }

  /// The liquid that fills the vessel, its pressure sought upwards from `from`.
  StateAtVolume LiquidFrom(double from) const {
    CopyToBothPhases(mixture, split.Vap, split.Liq);
    const double p = LiquidPressure(from);
    CheckFlashPressure(p, t);
    return {{p, t, 0.0}, PhaseState::Found};
  }

  /// The state of a gas that fills the vessel, if the dew point allows one.
  std::optional<StateAtVolume> AsGas(const SaturatedVolume& dew) const {
    if (dew.state == PhaseState::SinglePhase) return SinglePhase(MixPhase::Gas, PhaseState::SinglePhase);
    if (v >= dew.v)
      return SinglePhase(MixPhase::Gas, PhaseState::Found, dew.state == PhaseState::Found ? dew.p : kUnlimited);
    return std::nullopt;
  }

  /// The flashes of the search are per kmol, and so are their vapour and their ice, which is water.
  StateAtVolume InUnit(Basis unit, StateAtVolume state) const {
    if (unit == Basis::PerKg) {
      state.xVapour = DivDbl(state.xVapour * split.Vap->MW(), mixture.MW());
      state.xIce = DivDbl(state.xIce * Compound(id::kH2O).GetMW(), mixture.MW());
    }
    return state;
  }
};

/// The energy, kJ/kmol, of a dry mixture's flash in the state `state` (per kmol), whose phases `split` holds, summed as
/// the flash sums it at its pressure.
double EnergyOfDryFlash(const MixState& state, const TemporaryPhases& split);

/// The vessel's volume as the flash at its temperature and ln p gives it, with the state of that flash.
double VolumeAtLnP(const Vessel& vessel, double lnp, MixState& state);

/// The state and the phases of a flash of a dry mixture's vessel at one pressure, and the work that it counted.
struct FlashAtLnP {
  FlashAtLnP(double lnp, const MixState& state, const TComposition& mixture)
      : lnp(lnp), state(state), Vap(mixture), Liq(mixture) {}
  double lnp;
  MixState state;
  Temporary Vap, Liq;
  std::int64_t work = 0, standIns = 0;
};

/// Where the pressure is fixed closer than the flash can tell, the volume may still jump across it: a solution that
/// takes up a gas which keeps no vapour of its own condenses whole at one pressure, and so, as far as the flash can
/// tell, does a fluid that is nearly one compound. The vessel then holds the states on either side of the jump side by
/// side, in the shares that fill it.
StateAtVolume AcrossJump(const Vessel& vessel, double lnpBelow, double fBelow, double fAbove, const MixState& above,
                         const FlashAtLnP* flashedBelow = nullptr);

/// A flash just made at the vessel's temperature.
struct Flashed {
  MixState state;
  double v;
};

/// The flashes that the caller of a fill has just made at the vessel's temperature: the one at the pressure where the
/// fill starts, whose phases the vessel still holds, and the one above it that filled less than the vessel.
struct FlashedEnds {
  std::optional<Flashed> atStart, above;
};

/// The state whose flash at the vessel's temperature fills it: a search upwards from the dew pressure. Where the
/// caller has just flashed the mixture there and above, the search starts from those flashes and takes the step
/// between them first.
StateAtVolume FillVessel(const Vessel& vessel, double pDew, FlashedEnds flashed = {});

/// The state found, or where it is held across a jump of the flash onto a liquid far smaller than the vessel, the
/// state of a split above that liquid that fills the vessel.
StateAtVolume OrTheSplitAboveTheJump(const Vessel& vessel, const StateAtVolume& found);

/// The liquid that fills the vessel, where the flash at its pressure leaves it whole with the vessel's volume.
std::optional<StateAtVolume> LiquidTheFlashLeavesWhole(const Vessel& vessel);

/// Whether the flash at `p` holds the liquid alone with the vessel's volume, on phases of its own.
bool FlashMeetsTheLiquid(const Vessel& vessel, double p);

/// The state of a vessel that the flash at `p` fills less than: the pressure is sought on the flash from below it.
/// `flash` and `volume` are those of the flash at `p`.
StateAtVolume FillFromBelow(const Vessel& vessel, double p, MixState flash, double volume);

/// The liquid of a vessel no larger than the bubble point's volume, compressed above the bubble pressure.
StateAtVolume CompressedLiquid(const Vessel& vessel, const SaturatedVolume& bubble);

/// The state found, or where it is mostly liquid and the flash leaves the vessel's liquid whole at its own pressure,
/// meeting the vessel at the pressure found no closer, that liquid.
StateAtVolume OrItsOwnLiquid(const Vessel& vessel, const StateAtVolume& found);

/// The state found, or where a fill ended on a vessel of mostly liquid that misses its volume, the liquid compressed
/// further that fills it; `fromPhaseModel` where the model's saturation points gave no state, `pBubble` the bubble
/// pressure where there is one.
StateAtVolume OrTheCompressedLiquid(const Vessel& vessel, const StateAtVolume& found, bool fromPhaseModel,
                                    double pBubble = 0.0);

/// A state of the vessel of a dry mixture sought on its flash from a pressure near the one that fills it, such as that
/// of a vessel just filled at a temperature close by: it walks to a change of sign and closes by chords on ln v. Where
/// `jump` holds the pair of states across a jump that such a vessel was held at, one of them at `pNear`, the other is
/// tried first; where it holds the fall of ln v with ln p at which such a vessel met its volume, the first step is
/// taken on that fall. `jump` is left with the pair or the fall of this fill, if any.
StateAtVolume FromPressureNearby(const Vessel& vessel, double pNear, HeldAcrossJump* jump = nullptr);

}  // namespace kalvor
