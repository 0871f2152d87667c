#include "steam/engine/single_phase.h"

#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "steam/engine/boundaries.h"
#include "steam/engine/regions.h"
#include "steam/engine/root_search.h"

namespace kalvor::steam {
namespace {

void Indicate(Side side) { SteamPhaseIndicator = side == Side::Vapour ? 1.000000001 : -1e-9; }

/// Region 3 is explicit in density, so a volume at (p, t) has to be searched. Below the critical temperature the
/// isotherm has a loop, and each phase approaches its own root from its own side. No search reports failure.
class Region3Volume {
 public:
  Region3Volume(double p, double t) : pascal_(p * kPascalPerBar), RT_(kGasConstantSI * Kelvin(t)), factor_(Kelvin(t)) {}

  double Liquid() const {
    constexpr double kStart = 0.002;  // m3/kg
    constexpr Limits kLimits{.shrink = 0.95, .grow = 1.05, .shortestChord = 1e-7, .tolerance = 1e-9, .passes = 51};
    return Search(kStart, 0.99 * kStart, kLimits);
  }

  double Vapour() const {
    constexpr Limits kLimits{.shrink = 0.5, .grow = 2.0, .shortestChord = 1e-6, .tolerance = 1e-6, .passes = 201};
    return Search(IdealGas(), 1.001 * IdealGas(), kLimits);
  }

  double CompressedLiquid() const {
    constexpr int kMaxPasses = 101;
    constexpr double kTolerance = 1e-4;  // relative, in p
    const auto residual = [this](double v) { return pascal_ / Pressure(v) - 1.0; };
    const double start = 0.5 * IdealGas();
    auto secant = Secant<decltype(residual)>::Through(residual, start, 1.001 * start);
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
      const double v = ClampBetween(0.5 * secant.x(), 2.0 * secant.x(), secant.Estimate());
      secant.MoveTo(v, 0.001 * v);
      if (std::abs(secant.residual()) < kTolerance) break;
    }
    return secant.x();
  }

  /// The isotherms are too flat near the critical point for a secant. Halving brings the volume within 1e-7 m3/kg, up
  /// to 1e-4 of it, which away from the critical point leaves the pressure 0.04 % and h 0.03 kJ/kg off, and has h
  /// step along t, down as well as up. Across the last bracket the isotherm is all but straight, and chords close on
  /// its root.
  double Supercritical() const {
    constexpr double kSmallest = 0.0013;  // m3/kg
    constexpr double kTolerance = 1e-7;   // m3/kg
    constexpr int kMaxChords = 8;
    constexpr double kPressureTolerance = 1e-12;  // relative
    const auto residual = [this](double v) { return pascal_ - Pressure(v); };
    Bisection bisection(residual, kSmallest, 1.1 * IdealGas(), residual(kSmallest));
    while (bisection.Halve() >= kTolerance) continue;

    const double upper = bisection.upper();
    const double upperResidual = bisection.x() == upper ? bisection.residual() : residual(upper);
    if (!(bisection.lowerResidual() * upperResidual < 0.0)) return upper;
    RegulaFalsi chords(residual, bisection.lower(), bisection.lowerResidual(), upper, upperResidual);
    for (int chord = 1; chord <= kMaxChords; ++chord) {
      chords.Chord();
      if (!(std::abs(chords.residual()) > kPressureTolerance * pascal_)) break;
    }
    return chords.x();
  }

 private:
  struct Limits {
    double shrink, grow;   ///< factors by which one step may change the volume
    double shortestChord;  ///< m3/kg
    double tolerance;      ///< relative length of the last step
    int passes;
  };

  double IdealGas() const { return RT_ / pascal_; }
  double Pressure(double v) const { return RT_ * factor_(1.0 / v) / v; }

  double Search(double v0, double v1, const Limits& limits) const {
    const auto residual = [this](double v) { return RT_ * factor_(1.0 / v) - pascal_ * v; };
    auto secant = Secant<decltype(residual)>::Through(residual, v0, v1);
    for (int pass = 1; pass <= limits.passes; ++pass) {
      const double v = ClampBetween(limits.shrink * secant.x(), limits.grow * secant.x(), secant.Estimate());
      if (secant.MoveTo(v, limits.shortestChord) / v < limits.tolerance) break;
    }
    return secant.x();
  }

  double pascal_;
  double RT_;  ///< J/kg
  Region3PressureFactor factor_;
};

}  // namespace

double Region3PhaseProperty(SteamPropertyCode code, Side side, double p, double t) {
  constexpr double kCompressedLiquidPressure = 975.0;  // bar
  const Region3Volume volume(p, t);
  const double v = side == Side::Liquid ? (p < kCompressedLiquidPressure ? volume.Liquid() : volume.CompressedLiquid())
                                        : (p < kCriticalPressure ? volume.Vapour() : volume.Supercritical());
  return Region3Property(code, 1.0 / v, t);
}

namespace {

/// A property of the phase `side` in the region found for it, on either side of the saturation line.
double PropertyInRegion(SteamPropertyCode code, Side side, const Location& found, double p, double t) {
  switch (found.region) {
    case Region::NearCritical: return Region3PhaseProperty(code, side, p, t);
    case Region::HighTemperature:
      if (side == Side::Vapour) return Region5Property(code, p, t);
      SteamErrorFlag = true;
      return kTemperatureOutOfRange;
    default: return side == Side::Liquid ? Region1Property(code, p, t) : Region2Property(code, p, t);
  }
}

int PhaseError(Side expected) {
  SteamErrorFlag = true;
  return expected == Side::Liquid ? kLiquidExpected : kVapourExpected;
}

/// Whether a phase taken beyond its saturation line, of enthalpy h at t, is still that phase. Only liquid colder than
/// the triple point has a negative enthalpy; the equation of either phase gives one deep in the other's region.
bool StillThatPhase(Side side, double t, double h) {
  return h >= 0.0 || (side == Side::Liquid && t < kTripleTemperature);
}

/// Where a phase that passed the test at `found` is evaluated. The margin serves the test alone: within it of the end
/// of a region, a state on its own side takes the equation of the region that holds it, as `PropertyPtSub` does, and
/// not the next one's, which there differs by up to 0.02 kJ/kg (vapour at 799.99 C is region 2's, not region 5's; the
/// liquid at its saturation temperature just above 350 C region 3's, not region 1's). Nor is a liquid evaluated beyond
/// 800 C, where region 5 holds no liquid.
Location Holding(Side side, const Location& found, double p, double t) {
  const Location at = IF97Region(p, t);
  SteamErrorFlag = false;
  if (Failed(at.region)) return found;
  const bool ownSide =
      at.side == side || (side == Side::Liquid && t > kRegion3Temperature && LiquidNotPastItsLine(p, t));
  return ownSide || at.region == Region::HighTemperature ? at : found;
}

/// Where the phase `side` at (p, t) is tested: the margin past (p, t) on its own side.
Location Tested(Side side, double p, double t) {
  const Location found = IF97Region(p, side == Side::Liquid ? t - kPhaseMargin : t + kPhaseMargin);
  // The vapour's margin can run past the hottest state of the range, 800 C above 100 bar and 2000 C, where no liquid
  // lies near.
  return Failed(found.region) ? IF97Region(p, t) : found;
}

double PhaseProperty(SteamPropertyCode code, Side side, double p, double t) {
  const Location found = Tested(side, p, t);
  if (Failed(found.region)) return CodeOf(found.region);
  if (const int refusal = TestPhase(side, found.side)) return refusal;

  const double value = PropertyInRegion(code, side, Holding(side, found, p, t), p, t);
  if (found.side == side || SteamErrorFlag) return value;
  const double h =
      code == SteamPropertyCode::Enthalpy ? value : PropertyInRegion(SteamPropertyCode::Enthalpy, side, found, p, t);
  return StillThatPhase(side, t, h) ? value : PhaseError(side);
}

}  // namespace

bool LiquidNotPastItsLine(double p, double t) { return p < kCriticalPressure && t <= SatTemperature(p); }

int TestPhase(Side expected, Side found) {
  if (found != expected && SteamPhaseTest) return PhaseError(expected);
  Indicate(expected);
  return 0;
}

double LiquidPropertySub(SteamPropertyCode code, double p, double t) { return PhaseProperty(code, Side::Liquid, p, t); }

double VapourPropertySub(SteamPropertyCode code, double p, double t) { return PhaseProperty(code, Side::Vapour, p, t); }

double UntestedProperty(SteamPropertyCode code, Side side, double p, double t) {
  const ScopedValue untested(SteamPhaseTest, false);
  return PhaseProperty(code, side, p, t);
}

double JouleThomsonSub(Side side, double p, double t) {
  const double v = PhaseProperty(SteamPropertyCode::Volume, side, p, t);
  if (SteamErrorFlag) return v;
  const double dvdp = PhaseProperty(SteamPropertyCode::DvDp, side, p, t);
  const double dpdt = PhaseProperty(SteamPropertyCode::DpDt, side, p, t);
  const double cp = PhaseProperty(SteamPropertyCode::Cp, side, p, t);
  constexpr double kKJPerM3Bar = 100.0;
  return -kKJPerM3Bar * (v + Kelvin(t) * dpdt * dvdp) / cp;
}

Region EquationRegion(Side side, double p, double t) {
  const Location found = Tested(side, p, t);
  if (Failed(found.region)) return found.region;
  const Region region = Holding(side, found, p, t).region;
  if (region == Region::NearCritical || region == Region::HighTemperature) return region;
  return side == Side::Liquid ? Region::Liquid : Region::Vapour;
}

bool NearCriticalSub(double p, double t) { return IF97Region(p, t).region == Region::NearCritical; }

WithQuality PropertyPtSub(SteamPropertyCode code, double p, double t) {
  const Location found = IF97Region(p, t);
  if (Failed(found.region)) return {CodeOf(found.region)};
  Indicate(found.side);

  const double x = QualityOf(found.side);
  switch (found.region) {
    case Region::Liquid: return {Region1Property(code, p, t), x};
    case Region::Vapour: return {Region2Property(code, p, t), x};
    case Region::HighTemperature: return {Region5Property(code, p, t), x};
    default: return {Region3Property(code, 1.0 / UntestedProperty(SteamPropertyCode::Volume, found.side, p, t), t), x};
  }
}

double XptSub(double p, double t) {
  const Location found = IF97Region(p, t);
  if (Failed(found.region)) return CodeOf(found.region);
  Indicate(found.side);
  return SteamPhaseIndicator;
}

double G0ptSub(double p, double t) { return Region2Property(SteamPropertyCode::IdealGasGibbs, p, t); }

}  // namespace kalvor::steam
