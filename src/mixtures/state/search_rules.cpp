// The three parameter sets of the temperature search. Tolerances are in K, kJ/kg and kJ/(kg K), or relative for
// volumes.

#include <algorithm>

#include "compounds/gas_constant.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/state/temperature_search.h"

namespace kalvor {
namespace {

using Progress = const SearchProgress&;

/// Regula falsi hands over to the refinement once its steps are shorter than this, K.
constexpr double kHandOverStep = 5.0;

double InverseChord(Progress s) { return (s.previous.t - s.current.t) / (s.previous.y - s.current.y); }
double ShortestChord(Progress s, bool first) { return first ? 0.001 : 0.001 * s.scale; }
double RelativeMiss(Progress s) { return std::abs(DivDbl(s.Miss(), s.current.y)); }
bool SettledInLiquid(Progress s) { return s.passes > 2 && s.MostlyLiquid(); }
bool NearEnthalpy(Progress s) { return s.LastStep() < kHandOverStep && s.Miss() < 1.0 * s.scale; }
bool Never(Progress) { return false; }
bool NewtonEnthalpyDone(Progress s) { return s.Miss() < 0.01 * s.scale; }
bool NewtonVolumeDone(Progress s) { return RelativeMiss(s) < 1e-6; }
/// Where a search of the entropy ends on a step of the temperature, it is held to what its miss costs an isentrope in
/// enthalpy, T ds: 0.001 kJ/kg, so that the state at an entropy taken from an enthalpy gives back that enthalpy within
/// the enthalpy search's own tolerance.
bool EntropyOffAsHeat(Progress s) { return !(s.Miss() * Kelvin(s.current.t) < 0.001 * s.scale); }
/// A state of the gas alone is held to its enthalpy within what a miss of the entropy costs as T ds, 0.001 kJ/kg.
bool EnthalpyOffAsEntropy(Progress s) { return !(s.Miss() < 0.001 * s.scale); }

double EnthalpySlope(Progress s, double /*p*/, bool first) {
  return s.LastChange() > ShortestChord(s, first) ? std::min(0.5, InverseChord(s)) : 0.1;
}

double EntropySlope(Progress s, double /*p*/, bool /*first*/) {
  return s.LastChange() > 1e-4 ? std::min(0.5 * Kelvin(s.current.t), InverseChord(s)) : 0.01;
}

// The slope of the ideal gas is too steep for one that condenses, and can keep a search circling its target. When that
// goes on, every chord above the noise is taken.
double VolumeSlope(Progress s, double p, bool first) {
  constexpr int kCircling = 50;
  const double shortest = s.passes > kCircling ? 1e-9 * s.current.y : ShortestChord(s, first);
  const double idealGas = p * kPascalPerBar / kGasConstant * (s.molarMass / s.scale);
  return s.LastChange() > shortest ? InverseChord(s) : idealGas;
}

}  // namespace

constexpr SearchRules kEnthalpySearch{
    .family = kEnthalpy,
    .limitMessage = "Too many iterations in TMixph",
    .gasInverse = &TComposition::TGasph,
    .waterInverse = &TComposition::TLiqph,
    .fuelInverse = &TComposition::TFuelPartph,
    .gasFallsShort = EnthalpyOffAsEntropy,
    .secondEnd = std::nullopt,
    .saturatedSteam = &TGenCompound::HpSatg,
    .saturatedWater = &TGenCompound::HpSatl,
    .widthFactor = 0.85,
    .coarseResolution = 0.01,
    .coarseHit = [](Progress s) { return s.Miss() < 0.1 * s.scale; },
    .fallsShort = [](Progress s) { return !NewtonEnthalpyDone(s); },
    .closesInWithinBand = [](Progress s) { return !NewtonEnthalpyDone(s); },
    .regulaFalsiDone = [](Progress s) { return (s.passes > 2 && NearEnthalpy(s)) || SettledInLiquid(s); },
    .stepsInLiquid = {.down = 5.0, .up = 50.0},
    .stepsInVapour = {.down = 10.0, .up = 10.0},
    .newtonSlope = EnthalpySlope,
    .newtonDone = NewtonEnthalpyDone,
    .acceptable = NearEnthalpy,
    .fineResolution = 0.001,
    .jumps = [](Progress s) { return s.LastChange() > 0.1 * s.scale; },
};

constexpr SearchRules kEntropySearch{
    .family = kEntropy,
    .limitMessage = "Too many iterations in TMixps",
    .gasInverse = &TComposition::TGasps,
    .waterInverse = &TComposition::TLiqps,
    .fuelInverse = &TComposition::TFuelPartps,
    .gasFallsShort = EntropyOffAsHeat,
    .secondEnd = std::nullopt,
    .saturatedSteam = &TGenCompound::SpSatg,
    .saturatedWater = &TGenCompound::SpSatl,
    .widthFactor = 0.85,
    .coarseResolution = 0.001,
    .coarseHit = [](Progress s) { return s.Miss() < 1e-5 * s.scale; },
    .fallsShort = Never,  // a hit within 1e-5 is as close as the refinement's steps of 0.01 K come
    .closesInWithinBand = EntropyOffAsHeat,
    .regulaFalsiDone =
        [](Progress s) {
          const bool close = s.LastStep() < kHandOverStep && s.Miss() * Kelvin(s.current.t) < 1.0 * s.scale;
          return close || s.passes > 50 || SettledInLiquid(s);
        },
    .stepsInLiquid = {.down = 10.0, .up = 10.0},
    .stepsInVapour = {.down = 5.0, .up = 50.0},
    .newtonSlope = EntropySlope,
    .newtonDone = [](Progress s) { return s.LastStep() < 0.01; },
    .acceptable = Never,
    .fineResolution = 0.001,
    .jumps = [](Progress s) { return s.LastChange() > 1e-4 * s.scale; },
};

constexpr SearchRules kVolumeSearch{
    .family = kVolume,
    .limitMessage = "Too many iterations in TMixpv",
    .gasInverse = &TComposition::TGaspv,
    .waterInverse = &TComposition::TLiqpv,
    .fuelInverse = &TComposition::TFuelPartpv,
    .gasFallsShort = Never,  // the gas is taken at the volume as its inverse leaves it
    .secondEnd = 0.02,
    .saturatedSteam = &TGenCompound::VpSatg,
    .saturatedWater = &TGenCompound::VpSatl,
    .widthFactor = 0.5,
    .coarseResolution = 0.01,
    .coarseHit = [](Progress s) { return s.Miss() < 0.001 * std::abs(s.target); },
    .fallsShort = [](Progress s) { return !NewtonVolumeDone(s); },
    .closesInWithinBand = Never,
    .regulaFalsiDone =
        [](Progress s) { return (s.LastStep() < kHandOverStep && RelativeMiss(s) < 0.1) || SettledInLiquid(s); },
    .stepsInLiquid = {.down = HUGE_VAL, .up = HUGE_VAL},
    .stepsInVapour = {.down = HUGE_VAL, .up = HUGE_VAL},
    .newtonSlope = VolumeSlope,
    .newtonDone = NewtonVolumeDone,
    .acceptable = Never,
    .fineResolution = 0.01,
    .jumps = [](Progress s) { return s.LastChange() > 0.1 * s.current.y; },
};

}  // namespace kalvor
