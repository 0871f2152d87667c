// The single phase that a dry mixture's state at pressure and a given enthalpy, entropy or volume is found to be: the
// gas above where the value was placed over it, and a phase on its compound's side of that compound's own line.
#include <algorithm>
#include <cmath>
#include <optional>

#include "compounds/secant.h"
#include "foundation/error.h"
#include "mixtures/equilibrium/reversal.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {
namespace {

KALVOR_UNIT("PROPLB0");

}  // namespace

namespace reversal {

/// Where a phase of one compound has the value: a secant on the mixture's property of that phase from t, with steps of
/// no more than `longestStep`, K.
double SecantOnPhaseOfOneCompound(TComposition& fluid, MixPhase phase, MixProperty property, Basis unit, double p,
                                  double value, double t, double longestStep) {
  const auto excess = [&](double at) { return fluid.FluidProp(phase, property, p, at, unit) - value; };
  return SecantOnOnePhase(excess, t, longestStep, "Too many iterations in VLE-Reversal");
}

/// The gas's own inverse knows nothing of where the value was placed above the gas, and below a compound's critical
/// temperature the gas's property need not rise with t: the inverse can end on another root there, or fail. Argon with
/// 1 % N2 at 40.25 bar, 8 K above its dew point and above argon's critical temperature, where the state was placed,
/// was found at -197.1 C (x 0, s 1.4 kJ/(kg K) low), and at 37.5 bar refused. The state is the gas above where the
/// value was placed, and where the inverse ends colder or fails, it is sought from there up on the gas alone, by regula
/// falsi (Illinois) to a hundredth of the inverse's tolerance.
double Reversal::GasAbovePlacing(const Inverse& inverse, Basis unit, double value) const {
  const auto byInverse = [&] { return (Vap_.*inverse.ofGas)(unit, p_, value); };
  // That inverse takes its last step along a chord that can span many kelvin, and next to the dew point, where the
  // gas bends, the step can be several times too long: argon with 1.5 % N2 at 41.55 bar, 0.33 K above its dew point,
  // was found 0.07 K colder, h 0.38 kJ/kg low (CO2 with 1 % N2 at 70 bar, 4.9 K above it, h 0.15 kJ/kg high). A
  // state that misses the value by more than the tolerance is sought on the gas alone as well (one that its compound's
  // line placed, on its side of that line below).
  const auto missed = [&](double t) {
    if (byItsCompound_ || !inverse.gasStopsOnStep) return false;
    const double tolerance = inverse.tolerance * (unit == Basis::PerKg ? 1.0 : feed_.MW());
    return !(std::abs(Vap_.FluidProp(MixPhase::Gas, property_, p_, t, unit) - value) <= tolerance);
  };
  if (!gasAbove_) {
    // The gas that the search on the flash ended on lies no colder than there, and the gas's own inverse, which runs
    // the gas on into the band below its vapour end, can end in the band, where every property read at the state
    // takes the flash's split: CO2 with 0.5 % N2 at 20 bar, found at -19.5035 C, came back at -19.5053 C (x 0.991, h
    // 2.6 kJ/kg low). Its last step can be too long there as well: CO2 with 1 % CH4 at 67.5 bar, 0.43 K above its
    // dew point, was found 0.025 K warmer, h 0.26 kJ/kg high.
    const double t = byInverse();
    if (!gasFlashed_ || ((!(t < *gasFlashed_) || !Splits(FlashAt(t))) && !missed(t))) return t;
    return GasFrom(*gasFlashed_, inverse, unit, value);
  }
  const auto found = Attempt(byInverse);
  if (found && !(*found < *gasAbove_) && !missed(*found)) return *found;
  return GasFrom(*gasAbove_, inverse, unit, value);
}

/// The temperature of the gas that has the value, on the gas alone from `low` up: `low` where the gas lies above the
/// value there already.
double Reversal::GasFrom(double low, const Inverse& inverse, Basis unit, double value) const {
  constexpr double kFirstStep = 1.0;  // K, doubled until the gas lies above the value
  constexpr int kMaxSteps = 60;
  const auto excess = [&](double t) { return Vap_.FluidProp(MixPhase::Gas, property_, p_, t, unit) - value; };
  double fLow = excess(low);
  if (!(fLow < 0.0)) return low;
  double high = low, fHigh = fLow;
  for (double step = kFirstStep; !(fHigh >= 0.0) && high < kMaxMixtureTemperature; step *= 2.0) {
    low = high, fLow = fHigh;
    high = std::min(kMaxMixtureTemperature, high + step);
    fHigh = excess(high);
  }
  // A step can land on the state itself, as the walk from the dew point does on a state taken 1 or 3 K above it: that
  // step was kept as the cold end of the bracket, with the excess zero there, and argon with 1 % N2 at 34 bar, 1 K
  // above its dew point, was refused by (p, s).
  if (fHigh == 0.0) return high;
  const double tolerance = 0.01 * inverse.tolerance * (unit == Basis::PerKg ? 1.0 : feed_.MW());
  const auto t =
      fLow < 0.0 && fHigh > 0.0 ? IllinoisRoot(excess, low, fLow, high, fHigh, tolerance, kMaxSteps) : std::nullopt;
  if (!t) CompositionError(CompositionFault::TemperatureOutOfRange, {low, p_});
  return *t;
}

/// A fluid that its compound's own line places in one phase is that phase, and is sought as the compound alone is: on
/// its phase, to a millionth of a kelvin, where the phase's own inverse leaves it off. That inverse stops within its
/// tolerance of the temperature, and next to the line that can lie across it, where the flash at (p, t), and so every
/// property read at the state, takes the other phase: CO2 with 1 ppm N2 at 22.13 bar, a gas 0.2 mK above CO2's line,
/// was found 1.5 mK under it and read as its liquid (x 0, s 1.07 kJ/(kg K) low, and a compressor fed there gave out
/// power). Where the gas is steep next to the line, its inverse can also end beyond its tolerance of the value
/// (propane with 1 ppm C2H6 at 32.2 bar 15 mK too warm, h 0.076 kJ/kg over). A state within the rounding of the line
/// is held on the phase's side of it, as the flash draws the line; h moves by a millionth of a kJ/kg.
double Reversal::OnItsSide(MixPhase phase, Basis unit, double value, double t) const {
  constexpr double kStepNearLine = 5.0;   // K
  constexpr double kLineRounding = 1e-9;  // K, the first step off the line
  constexpr double kFarthest = 1e-4;      // K, beyond which a state so placed cannot lie across the line
  if (!byItsCompound_) return t;
  const double x = phase == MixPhase::Gas ? 1.0 : 0.0;
  const auto onItsSide = [&](double at) { return PhaseOfItsCompound(feed_, p_, at) == x; };
  TComposition& fluid = phase == MixPhase::Gas ? Vap_ : Liq_;
  const double tolerance = InverseOf(property_).tolerance * (unit == Basis::PerKg ? 1.0 : feed_.MW());
  if (onItsSide(t) && std::abs(fluid.FluidProp(phase, property_, p_, t, unit) - value) <= tolerance) return t;
  t = SecantOnPhaseOfOneCompound(fluid, phase, property_, unit, p_, value, t, kStepNearLine);
  const double away = phase == MixPhase::Gas ? 1.0 : -1.0;
  for (double step = kLineRounding; !onItsSide(t) && step < kFarthest; step *= 2.0) t = result.tDew + away * step;
  if (!onItsSide(t)) CompositionError(CompositionFault::TemperatureOutOfRange, {t, p_});
  return t;
}

}  // namespace reversal
}  // namespace kalvor
