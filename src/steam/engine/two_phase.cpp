#include "steam/engine/two_phase.h"

#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "steam/engine/boundaries.h"
#include "steam/engine/members.h"
#include "steam/engine/regions.h"
#include "steam/engine/root_search.h"
#include "steam/engine/state_inverse.h"

namespace kalvor::steam {
namespace {

using enum SteamPropertyCode;

double Region1Or2Saturated(SteamPropertyCode code, Side side, double p, double ts) {
  return side == Side::Liquid ? Region1Property(code, p, ts - kSaturationOffset)
                              : Region2Property(code, p, ts + kSaturationOffset);
}

double Region3Saturated(SteamPropertyCode code, Side side, const Region3Equilibrium& phases) {
  return Region3Property(code, 1.0 / (side == Side::Liquid ? phases.vL : phases.vV), phases.tSat);
}

/// The saturation class of wet steam at t. Liquid and vapour meet at the triple point too, where the saturated states
/// by temperature begin, though the class of its temperature lies below the range.
SaturationClass WetSteamClass(double t) {
  if (!(t == kTripleTemperature)) return TemperatureClass(t);
  SteamErrorFlag = false;
  return SaturationClass::Regions1And2;
}

/// K. How far regions 1 and 2 still serve the saturated states beyond the start of region 3.
constexpr double kSaturatedOverlap = 1.0;

bool InRegion3Equilibrium(SaturationClass saturation, double ts, double overlap) {
  return saturation == SaturationClass::Region3 && std::abs(ts - kRegion3Temperature) >= overlap;
}

WithTemperature SaturatedAtPressure(SteamPropertyCode code, Side side, double p, double overlap = kSaturatedOverlap) {
  const SaturationClass saturation = PressureClass(p);
  if (Failed(saturation)) return {CodeOf(saturation)};
  const double ts = SatTemperature(p);
  if (InRegion3Equilibrium(saturation, ts, overlap))
    return {Region3Saturated(code, side, SatRegion3Volumes(p, ts)), ts};
  return {Region1Or2Saturated(code, side, p, ts), ts};
}

WithPressure SaturatedAtTemperature(SteamPropertyCode code, Side side, double t) {
  const double p = pSatSub(t);
  return {p < 0.0 ? p : SaturatedAtPressure(code, side, p).value, p};
}

double LeverRule(SteamPropertyCode code, SaturationClass saturation, double ps, double ts, double quality) {
  const double x = ClampBetween(0.0, 1.0, quality);
  if (saturation == SaturationClass::Region3) {
    const Region3Equilibrium phases = SatRegion3Volumes(ps, ts);
    return (1.0 - x) * Region3Saturated(code, Side::Liquid, phases) + x * Region3Saturated(code, Side::Vapour, phases);
  }
  return (1.0 - x) * Region1Or2Saturated(code, Side::Liquid, ps, ts) +
         x * Region1Or2Saturated(code, Side::Vapour, ps, ts);
}

/// Whether v, the vapour's volume that region 3's search found at (p, t), has the pressure p on the branch where the
/// vapour is mechanically stable. Cooled below its saturation temperature, the vapour of region 3 reaches the end of
/// that branch before the line of 5 % moisture from about 175 bar up; past it the search ends on a volume of another
/// pressure, and gave the vapour more enthalpy than the saturated vapour.
bool OnVapourBranch(double p, double t, double v) {
  constexpr double kTolerance = 1e-5;  // relative, in p
  const double rho = 1.0 / v;
  return std::abs(Region3Property(Pressure, rho, t) / p - 1.0) < kTolerance && Region3Property(DvDp, rho, t) < 0.0;
}

/// Whether vapour of enthalpy h at p is no wetter than the line of 5 % equilibrium moisture, the end of the metastable
/// vapour of IAPWS-IF97, which at p has the enthalpy of that wet steam.
bool DrierThanItsEnd(double p, double h) {
  constexpr double kMoisture = 0.05;
  return h >= LeverRule(Enthalpy, PressureClass(p), p, SatTemperature(p), 1.0 - kMoisture);
}

/// Whether the vapour cooled from saturation at p, above the pressure of region 3's coolest saturated state, is still a
/// state where region 2's equation takes it over from region 3's below 350 C. Where region 3's vapour has ended before,
/// region 2's, up to 1.8 kJ/kg higher there, would answer again beyond the end. Nor does region 2's take it over where
/// the two equations' vapours part there by more than they part anywhere on their common boundary, 0.134 kJ/kg at
/// 604 bar: both carry the vapour beyond their own ranges, region 2's past the boundary and region 3's below 350 C, and
/// their metastable vapours part the more the higher p, from 0.04 kJ/kg at 165.3 bar to 1.8 at 169.4, where h would
/// step as the vapour passes from one to the other.
bool ReachesRegion2(double p) {
  constexpr double kCoolestRegion3 = kRegion3Temperature - kPhaseMargin;
  constexpr double kWidestPartOnTheirBoundary = 0.134;  // kJ/kg
  const double v = Region3PhaseProperty(Volume, Side::Vapour, p, kCoolestRegion3);
  const double h = Region3Property(Enthalpy, 1.0 / v, kCoolestRegion3);
  return OnVapourBranch(p, kCoolestRegion3, v) && DrierThanItsEnd(p, h) &&
         std::abs(Region2Property(Enthalpy, p, kCoolestRegion3) - h) <= kWidestPartOnTheirBoundary;
}

/// Whether the phase `side` at (p, t), taken past its saturation line, still describes a state. The liquid does up to
/// 350 C, the end of region 1, while its equation gives it a positive heat capacity, a positive compressibility and a
/// real speed of sound: at 1 bar the speed of sound is 508 m/s at 320 C and imaginary from 340 C. The vapour does down
/// to where it first leaves its own branch in region 3 or passes the line of 5 % moisture. Above the critical pressure
/// no saturation line lies between the two; region 5 has no liquid of its own to judge.
bool DescribesAState(Side side, double p, double t) {
  // C. The liquid's equation turns unstable no cooler than 337.4 C, which it reaches at the lowest pressures; below
  // this it is stable at every pressure, and the test would cost two thirds of the call.
  constexpr double kSurelyStableLiquid = 330.0;
  const Location found = IF97Region(p, t);
  if (Failed(found.region) || found.region == Region::HighTemperature) return true;
  if (found.side == side || p >= kCriticalPressure) return true;
  if (side == Side::Liquid) {
    if (t < kSurelyStableLiquid) return true;
    if (t > kRegion3Temperature) return LiquidNotPastItsLine(p, t);
    return Region1Property(Cp, p, t) > 0.0 && Region1Property(DvDp, p, t) < 0.0 && Region1Property(Kappa, p, t) > 0.0;
  }
  const double h = UntestedProperty(Enthalpy, Side::Vapour, p, t);
  if (SteamErrorFlag) return false;
  // Below this pressure the vapour's run from saturation meets no region 3.
  if (p > kRegion3Pressure) {
    const Region region = EquationRegion(Side::Vapour, p, t);
    if (region == Region::NearCritical && !OnVapourBranch(p, t, UntestedProperty(Volume, Side::Vapour, p, t)))
      return false;
    if (region == Region::Vapour && !ReachesRegion2(p)) return false;
  }
  return DrierThanItsEnd(p, h);
}

Side SideOf(double x) { return x < 0.5 ? Side::Liquid : Side::Vapour; }

/// The phase error of a phase asked for where it describes no state.
double Refused(Side side) {
  SteamErrorFlag = true;
  return side == Side::Liquid ? kLiquidExpected : kVapourExpected;
}

}  // namespace

Region3Equilibrium SatRegion3Volumes(double p, double t) {
  constexpr int kMaxPasses = 200;
  constexpr double kLongestStep = 0.5;      // K
  constexpr double kShortestChord = 0.001;  // K
  constexpr double kTolerance = 1e-8;       // J/kg

  Region3Equilibrium phases{};
  const auto gibbsDifference = [&phases, p](double T) {
    auto& [vL, vV, tSat] = phases;
    tSat = Celsius(T);
    vV = UntestedProperty(Volume, Side::Vapour, p, tSat);
    vL = UntestedProperty(Volume, Side::Liquid, p, tSat);
    const double helmholtz = Region3Property(Helmholtz, 1.0 / vL, tSat) - Region3Property(Helmholtz, 1.0 / vV, tSat);
    return p * kPascalPerBar * (vV - vL) - 1000.0 * helmholtz;
  };
  auto secant = Secant<decltype(gibbsDifference)>::Through(gibbsDifference, Kelvin(t), 1.0001 * Kelvin(t));
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    secant.MoveTo(ClampBetween(secant.x() - kLongestStep, secant.x() + kLongestStep, secant.Estimate()),
                  kShortestChord);
    if (std::abs(secant.residual()) < kTolerance) break;
  }
  return phases;
}

WithTemperature PropertypSatgSub(SteamPropertyCode code, double p) {
  return SaturatedAtPressure(code, Side::Vapour, p);
}
WithTemperature PropertypSatlSub(SteamPropertyCode code, double p) {
  return SaturatedAtPressure(code, Side::Liquid, p);
}
WithPressure PropertytSatgSub(SteamPropertyCode code, double t) {
  return SaturatedAtTemperature(code, Side::Vapour, t);
}
WithPressure PropertytSatlSub(SteamPropertyCode code, double t) {
  return SaturatedAtTemperature(code, Side::Liquid, t);
}
SaturatedPhases SaturatedPhasesSub(SteamPropertyCode code, double p) {
  const SaturationClass saturation = PressureClass(p);
  if (Failed(saturation)) return {CodeOf(saturation), CodeOf(saturation)};
  const double ts = SatTemperature(p);
  if (InRegion3Equilibrium(saturation, ts, kSaturatedOverlap)) {
    const Region3Equilibrium phases = SatRegion3Volumes(p, ts);
    return {Region3Saturated(code, Side::Liquid, phases), Region3Saturated(code, Side::Vapour, phases)};
  }
  return {Region1Or2Saturated(code, Side::Liquid, p, ts), Region1Or2Saturated(code, Side::Vapour, p, ts)};
}

WithTemperature VpSatgSub(double p) { return SaturatedAtPressure(Volume, Side::Vapour, p, 0.0); }
WithTemperature VpSatlSub(double p) { return SaturatedAtPressure(Volume, Side::Liquid, p, 0.0); }

double FugCoefSteamSub(double p) {
  if (p > 0.0 && p < kTriplePressure) return 1.0;
  const SaturationClass saturation = PressureClass(p);
  if (Failed(saturation)) return CodeOf(saturation);
  const double ts = SatTemperature(p);
  if (saturation == SaturationClass::Regions1And2) return Region2Property(FugacityCoefficient, p, ts);
  const double t = ts + 1e-4;
  return std::exp((GptgSub(p, t) - G0ptSub(p, t)) / (Kelvin(ts) * kGasConstant));
}

WithTemperature PropertypxSub(SteamPropertyCode code, double p, double x) {
  const SaturationClass saturation = PressureClass(p);
  if (Failed(saturation)) return {CodeOf(saturation)};
  const double ts = SatTemperature(p);
  return {LeverRule(code, saturation, p, ts, x), ts};
}

WithPressure PropertytxSub(SteamPropertyCode code, double t, double x) {
  const SaturationClass saturation = WetSteamClass(t);
  if (Failed(saturation)) return {CodeOf(saturation)};
  const double ps = SatPressure(t);
  return {LeverRule(code, saturation, ps, t, x), ps};
}

WithTemperature CppxSub(double p, double /*x*/) {
  const SaturationClass saturation = PressureClass(p);
  if (Failed(saturation)) return {CodeOf(saturation)};
  return {kTwoPhaseHeatCapacity, SatTemperature(p)};
}

WithPressure CptxSub(double t, double /*x*/) {
  const SaturationClass saturation = WetSteamClass(t);
  if (Failed(saturation)) return {CodeOf(saturation)};
  return {kTwoPhaseHeatCapacity, SatPressure(t)};
}

// kappa = -(v/p) (dp/dv) at constant s, by a central difference.
WithTemperature KappapxSub(double p, double x) {
  const auto [v, ts] = VpxSub(p, x);
  if (IsFailureCode(v)) return {v};
  const double s = SpxSub(p, x).value;
  const double p1 = 0.9995 * p;
  const double p2 = 1.0005 * p;
  const double v1 = VpsSub(p1, s).value;
  if (IsFailureCode(v1)) return {v1, ts};
  const double v2 = VpsSub(p2, s).value;
  if (IsFailureCode(v2)) return {v2, ts};
  return {-(v / p) * (p2 - p1) / (v2 - v1), ts};
}

WithTemperature WpxSub(double p, double x) {
  const auto [v, ts] = VpxSub(p, x);
  if (IsFailureCode(v)) return {v};
  const double kappa = KappapxSub(p, x).value;
  return {kappa > 0.0 ? std::sqrt(kappa * p * kPascalPerBar * v) : kPressureOutOfRange, ts};
}

double PropertymptxSub(SteamPropertyCode code, double p, double t, double x) {
  if (!IsWet(x)) {
    const Side side = SideOf(x);
    return DescribesAState(side, p, t) ? UntestedProperty(code, side, p, t) : Refused(side);
  }
  switch (code) {
    case Cp: return CppxSub(p, x).value;
    case SoundSpeed: return WpxSub(p, x).value;
    case Kappa: return KappapxSub(p, x).value;
    default: return PropertypxSub(code, p, x).value;
  }
}

double JouleThomsonmptxSub(double p, double t, double x) {
  const Side side = SideOf(x);
  if (!DescribesAState(side, p, t)) return Refused(side);
  const ScopedValue untested(SteamPhaseTest, false);
  return JouleThomsonSub(side, p, t);
}

WithTemperatureAndQuality PropertyptxSub(SteamPropertyCode code, double p, double t, double x, StateMode mode) {
  if (mode == StateMode::PressureTemperature) {
    const WithQuality found = PropertyPtSub(code, p, t);
    return {found.value, t, found.x};
  }
  if (mode == StateMode::PressureQuality) {
    const WithTemperature wet = PropertypxSub(code, p, x);
    return {wet.value, wet.t, x};
  }
  return {0.0, t, x};
}

}  // namespace kalvor::steam
