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
  const double ideal_gas = p * kPascalPerBar / kGasConstant * (s.molar_mass / s.scale);
  return s.LastChange() > shortest ? InverseChord(s) : ideal_gas;
}

}  // namespace

constexpr SearchRules kEnthalpySearch{
    .family = kEnthalpy,
    .limit_message = "Too many iterations in TMixph",
    .gas_inverse = &TComposition::TGasph,
    .water_inverse = &TComposition::TLiqph,
    .fuel_inverse = &TComposition::TFuelPartph,
    .second_end = std::nullopt,
    .saturated_steam = &TGenCompound::HpSatg,
    .saturated_water = &TGenCompound::HpSatl,
    .width_factor = 0.85,
    .coarse_resolution = 0.01,
    .coarse_hit = [](Progress s) { return s.Miss() < 0.1 * s.scale; },
    .regula_falsi_done = [](Progress s) { return (s.passes > 2 && NearEnthalpy(s)) || SettledInLiquid(s); },
    .steps_in_liquid = {.down = 5.0, .up = 50.0},
    .steps_in_vapour = {.down = 10.0, .up = 10.0},
    .newton_slope = EnthalpySlope,
    .newton_done = [](Progress s) { return s.Miss() < 0.01 * s.scale; },
    .acceptable = NearEnthalpy,
    .fine_resolution = 0.001,
    .jumps = [](Progress s) { return s.LastChange() > 0.1 * s.scale; },
};

constexpr SearchRules kEntropySearch{
    .family = kEntropy,
    .limit_message = "Too many iterations in TMixps",
    .gas_inverse = &TComposition::TGasps,
    .water_inverse = &TComposition::TLiqps,
    .fuel_inverse = &TComposition::TFuelPartps,
    .second_end = std::nullopt,
    .saturated_steam = &TGenCompound::SpSatg,
    .saturated_water = &TGenCompound::SpSatl,
    .width_factor = 0.85,
    .coarse_resolution = 0.001,
    .coarse_hit = [](Progress s) { return s.Miss() < 1e-5 * s.scale; },
    .regula_falsi_done =
        [](Progress s) {
          const bool close = s.LastStep() < kHandOverStep && s.Miss() * Kelvin(s.current.t) < 1.0 * s.scale;
          return close || s.passes > 50 || SettledInLiquid(s);
        },
    .steps_in_liquid = {.down = 10.0, .up = 10.0},
    .steps_in_vapour = {.down = 5.0, .up = 50.0},
    .newton_slope = EntropySlope,
    .newton_done = [](Progress s) { return s.LastStep() < 0.01; },
    .acceptable = Never,
    .fine_resolution = 0.001,
    .jumps = [](Progress s) { return s.LastChange() > 1e-4 * s.scale; },
};

constexpr SearchRules kVolumeSearch{
    .family = kVolume,
    .limit_message = "Too many iterations in TMixpv",
    .gas_inverse = &TComposition::TGaspv,
    .water_inverse = &TComposition::TLiqpv,
    .fuel_inverse = &TComposition::TFuelPartpv,
    .second_end = 0.02,
    .saturated_steam = &TGenCompound::VpSatg,
    .saturated_water = &TGenCompound::VpSatl,
    .width_factor = 0.5,
    .coarse_resolution = 0.01,
    .coarse_hit = [](Progress s) { return s.Miss() < 0.001 * std::abs(s.target); },
    .regula_falsi_done =
        [](Progress s) { return (s.LastStep() < kHandOverStep && RelativeMiss(s) < 0.1) || SettledInLiquid(s); },
    .steps_in_liquid = {.down = HUGE_VAL, .up = HUGE_VAL},
    .steps_in_vapour = {.down = HUGE_VAL, .up = HUGE_VAL},
    .newton_slope = VolumeSlope,
    .newton_done = [](Progress s) { return RelativeMiss(s) < 1e-6; },
    .acceptable = Never,
    .fine_resolution = 0.01,
    .jumps = [](Progress s) { return s.LastChange() > 0.1 * s.current.y; },
};

}  // namespace kalvor
