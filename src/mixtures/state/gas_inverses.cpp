// The temperature of a mixture taken as one gas phase.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "compounds/gas_constant.h"
#include "compounds/secant.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_property.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/state/property_family.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

constexpr int kMaxPasses = 40;
// Where the searches start, degrees Celsius.
constexpr double kCoolStart = 25.0;
constexpr double kHotStart = 1000.0;

double IdealHeatCapacity(TComposition& gas, double p, double t) {
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  return gas.CpGas(Basis::PerKmol, p, t);
}

/// The temperature at which a molar property that is nearly linear in it reaches `target`: a secant that leaves
/// `start` along the slope of the ideal gas, no colder than the gas has properties.
double SecantOnTemperature(const PropertyFamily& family, TComposition& gas, double p, double target, double start,
                           double slope, std::string_view limitMessage) {
  const double coldest = ColdestGas(gas, p);
  constexpr double kLastStep = 0.1;  // K
  const auto excess = [&](double t) { return (gas.*family.gas)(Basis::PerKmol, p, t) - target; };
  // The cold slope of a heavy gas overshoots widely. A step out of range stops at the limit; a second one is refused.
  const auto stepFrom = [&](double t, double f) {
    const double next = t - DivDbl(f, slope);
    const double within = LimitToRange(coldest, kMaxMixtureTemperature, next);
    return within == t ? next : within;
  };

  start = std::max(start, coldest);
  const double fStart = excess(start);
  double t = stepFrom(start, fStart);
  double f = excess(t);
  // Where the first step is already short, the slope of the ideal gas would still give the last: the chord gives it,
  // unless the step is so short that the chord is rounding.
  constexpr double kShortestChord = 1e-6;  // K
  if (std::abs(t - start) > kShortestChord && std::abs(DivDbl(f, slope)) < kLastStep) {
    slope = (f - fStart) / (t - start);
  }
  // Near its critical point a gas's slope changes so much from chord to chord that the last step is off by their
  // difference: this much of it, K, is let stand.
  constexpr double kLastStepChange = 1e-3;
  double slopeBefore = slope;
  for (int pass = 1;; ++pass) {
    CheckStepCount(limitMessage, pass, kMaxPasses);
    const double step = DivDbl(f, slope);
    const bool settled = std::abs(step * (slope - slopeBefore)) <= kLastStepChange * std::abs(slope);
    if (std::abs(step) < kLastStep && settled) return t - step;
    const double tBefore = std::exchange(t, stepFrom(t, f));
    const double fBefore = std::exchange(f, excess(t));
    slopeBefore = std::exchange(slope, (f - fBefore) / (t - tBefore));
  }
}

/// The hottest state of the gas, degrees Celsius: the top of the range of the mixtures, or below it the temperature at
/// which its heat capacity as an ideal gas falls to zero, as that of a gas rich in methane does. Its enthalpy and
/// entropy rise up to there.
double HottestState(const TComposition& gas, double p) {
  constexpr double kResolution = 1e-6;  // K
  constexpr int kMaxHalvings = 40;
  const auto positive = [&](double t) { return gas.CpGasId(p, Kelvin(t)) > 0.0; };
  if (positive(kMaxMixtureTemperature)) return kMaxMixtureTemperature;
  double below = TComposition::kHeatCapacitiesPositive, above = kMaxMixtureTemperature;
  for (int halving = 0; above - below > kResolution && halving < kMaxHalvings; ++halving) {
    const double t = 0.5 * (below + above);
    (positive(t) ? below : above) = t;
  }
  return below;
}

/// The temperature, degrees Celsius, at which a property that rises with ln T meets its target, found by bisection in
/// ln T between `coldest` and the hottest of the mixtures; or where the gas's property lies below the target there,
/// as that of a gas whose heat capacity falls to zero below it, its own hottest state.
template <class Excess>
double BisectOnLogTemperature(const Excess& excessAtLog, const TComposition& gas, double p, double coldest,
                              double tolerance, std::string_view limitMessage) {
  constexpr int kMaxHalvings = 60;
  double lnCold = ELog(Kelvin(coldest)), lnHot = ELog(Kelvin(kMaxMixtureTemperature));
  if (!(excessAtLog(lnHot) > 0.0)) lnHot = ELog(Kelvin(HottestState(gas, p)));
  if (!(excessAtLog(lnCold) < 0.0 && excessAtLog(lnHot) > 0.0))
    CheckStepCount(limitMessage, kMaxPasses + 1, kMaxPasses);
  for (int halving = 1;; ++halving) {
    CheckStepCount(limitMessage, halving, kMaxHalvings);
    const double lnT = (lnCold + lnHot) / 2.0;
    const double excess = excessAtLog(lnT);
    if (std::abs(excess) < tolerance) return Celsius(Expon(lnT));
    (excess < 0.0 ? lnCold : lnHot) = lnT;
  }
}

}  // namespace

double TComposition::TGasph(Basis unit, double p, double h) {
  KALVOR_ROUTINE("TComposition.TGasph");
  constexpr double kTolerance = 1e-4;  // kJ/kmol
  constexpr std::string_view kLimitMessage = "Too many iterations in Tgasph ";
  const double target = ToPerKmol(*this, unit, h);
  const auto bySecant = [&] {
    return SecantOnTemperature(kEnthalpy, *this, p, target, kCoolStart, IdealHeatCapacity(*this, p, kCoolStart),
                               kLimitMessage);
  };
  // Where the secant is thrown out of range, as in steam near the critical pressure (see the entropy's), bisection
  // finds the temperature: the enthalpy rises with it.
  if (const std::optional<double> found = Attempt(bySecant)) return *found;
  const auto excessAtLog = [&](double lnT) { return HGas(Basis::PerKmol, p, Celsius(Expon(lnT))) - target; };
  return BisectOnLogTemperature(excessAtLog, *this, p, ColdestGas(*this, p), kTolerance, kLimitMessage);
}

double TComposition::TGaspv(Basis unit, double p, double v) {
  KALVOR_ROUTINE("TComposition.TGaspv");
  const TemporaryCopy gas(*this);
  gas->Normalise(*this);
  const double slope = DivDbl((1.0 - gas->GetxFuelkmol()) * kGasConstant, p * kPascalPerBar);
  return SecantOnTemperature(kVolume, gas, p, ToPerKmol(gas, unit, v), kHotStart, slope,
                             "Too many iterations in Tgaspv ");
}

// The entropy is nearly linear in ln T, with cp for its slope.
double TComposition::TGasps(Basis unit, double p, double s) {
  KALVOR_ROUTINE("TComposition.TGasps");
  constexpr double kLnHotStart = 7.1493;
  constexpr double kFirstChord = 10.0;     // K
  constexpr double kShortestChord = 1e-4;  // K
  // kJ/(kmol K). It is tight because the isentropic exponent is a difference quotient of this inverse.
  constexpr double kTolerance = 1e-7;
  constexpr std::string_view kLimitMessage = "Too many iterations in TGasps.";

  const double sum = SelfNormalise();
  const double target = ToPerKmol(*this, unit, s);
  const auto excess = [&](double t) { return SGas(Basis::PerKmol, p, t) - target; };
  const auto excessAtLog = [&](double lnT) { return excess(Celsius(Expon(lnT))); };

  const double coldest = ColdestGas(*this, p);
  const auto bySecant = [&] {
    const double start = kLnHotStart - DivDbl(excess(kHotStart), IdealHeatCapacity(*this, p, kHotStart));
    Secant secant(excessAtLog, start, ELog(Expon(start) + kFirstChord));
    int pass = 0;
    do {
      CheckStepCount(kLimitMessage, ++pass, kMaxPasses);
      secant.MoveTo(secant.Proposal());
      // A secant that leaves the states of the gas is given up for the bisection over them.
      if (coldest > kMinMixtureTemperature && Celsius(Expon(secant.X())) < coldest) {
        CheckStepCount(kLimitMessage, kMaxPasses + 1, kMaxPasses);
      }
      if (secant.Step() * Expon(secant.X()) > kShortestChord) secant.RenewSlope();
    } while (!(std::abs(secant.F()) < kTolerance));
    return Celsius(Expon(secant.X()));
  };
  // Steam with little else near the critical pressure of water has a cp many times that of the ideal gas, and its
  // entropy falls steeply beyond the water's saturation line: the secant, set out along the ideal gas, can land there
  // and be thrown out of range. The entropy rises with the temperature, so bisection in ln T over the range of the
  // mixtures finds it.
  const std::optional<double> found = Attempt(bySecant);
  const double t = found ? *found : BisectOnLogTemperature(excessAtLog, *this, p, coldest, kTolerance, kLimitMessage);
  ScaleComposition(sum);
  return t;
}

double TComposition::HGasps(Basis unit, double p, double s) {
  KALVOR_ROUTINE("TComposition.HGasps");
  return HGas(unit, p, TGasps(unit, p, s));
}

double TComposition::SGasph(Basis unit, double p, double h) {
  KALVOR_ROUTINE("TComposition.SGasph");
  return SGas(unit, p, TGasph(unit, p, h));
}

double TComposition::VGasph(Basis unit, double p, double h) {
  KALVOR_ROUTINE("TComposition.VGasph");
  return VGas(unit, p, TGasph(unit, p, h));
}

}  // namespace kalvor
