#include "steam/engine/temperature_inverse.h"

#include "foundation/units.h"
#include "steam/engine/backward.h"
#include "steam/engine/boundaries.h"
#include "steam/engine/members.h"
#include "steam/engine/regions.h"
#include "steam/engine/root_search.h"

namespace kalvor::steam {
namespace {

using enum SteamPropertyCode;

constexpr double kShortestChord = 1e-5;  // K

double SupercriticalQuality(double t) { return t < kCriticalTemperature ? 0.0 : 1.0; }

/// Where a search for the temperature in region 3 starts and how it may move, C and K.
struct Region3Path {
  double start, longestStep, lowest, highest;
};

/// The closer to the critical pressure, the steeper the isobar and the shorter the steps.
Region3Path SupercriticalPath(double p) {
  if (p < 223.0) return {374.0, 1.0, kRegion3Temperature, kMaxTemperature};
  if (p < 227.0) return {376.0, 1.0, kRegion3Temperature, kMaxTemperature};
  if (p < 240.0) return {379.0, 5.0, kRegion3Temperature, kMaxTemperature};
  return {380.0, 20.0, kRegion3Temperature, kMaxTemperature};
}

/// Finds the point of the isobar p at which the enthalpy or the entropy has the value y.
class IsobarSearch {
 public:
  IsobarSearch(SteamPropertyCode code, double p, double y) : code_(code), p_(p), y_(y) {}

  /// Up to the pressure at which region 3 begins.
  WithQuality BelowRegion3() const {
    const double ts = SatTemperature(p_);
    const double vapour = Region2Property(code_, p_, ts);
    if (y_ > vapour) {
      if (y_ <= Region2Property(code_, p_, kRegion5Temperature)) return {InRegion2(ts), 1.0};
      return {p_ <= kRegion5MaxPressure ? InRegion5() : kTemperatureOutOfRange, 1.0};
    }
    const double liquid = Region1Property(code_, p_, ts);
    if (y_ >= liquid) return Wet(ts, liquid, vapour);
    return {NotBelowFreezing() ? InRegion1(ts) : kTemperatureOutOfRange, 0.0};
  }

  IsobarState ThroughRegion3() const {
    // At no pressure does region 1 end below these values.
    const double surelyLiquid = ByProperty(1553.92, 3.3978);
    if (!NotBelowFreezing()) return {{kTemperatureOutOfRange, 0.0}};
    if (y_ <= surelyLiquid || y_ <= Region1Property(code_, p_, kRegion3Temperature)) {
      return {{InRegion1(kRegion3Temperature), 0.0}};
    }
    if (y_ > Region2Property(code_, p_, kRegion5Temperature)) return {{kTemperatureOutOfRange, 1.0}};
    const double b23 = B23Temperature(p_);
    if (y_ > Region2Property(code_, p_, b23)) return {{InRegion2(b23), 1.0}};
    return p_ <= kCriticalPressure ? InSubcriticalRegion3() : IsobarState{InSupercriticalRegion3()};
  }

 private:
  /// The end of a secant search in region 3.
  struct Attempt {
    WithQuality state;
    bool converged;
  };

  double ByProperty(double forEnthalpy, double forEntropy) const { return code_ == Entropy ? forEntropy : forEnthalpy; }

  /// Slope of a residual y - y(t): dh = cp dT and ds = cp dT / T.
  double ResidualSlope(double cp, double t) const { return -ByProperty(cp, cp / Kelvin(t)); }

  /// The backward equations and the search of region 5 come within some hundredths of a kelvin of their region's basic
  /// equation, enough for a saturated liquid to come back warmer than its saturation temperature. Newton's method on
  /// the basic equation closes the rest. Over so short a step cp hardly changes, so the slope of the start serves
  /// throughout: each pass shrinks the error by the same factor, about 1e-5, which two steps measure.
  /// The answer stays within the region's temperatures, from `lowest` to `highest`: a trace beyond its end would be
  /// evaluated on the next region's equation, which there differs from this one's by up to 0.02 kJ/kg.
  template <class Equation>
  double Polished(Equation equation, double t, double lowest, double highest) const {
    constexpr int kMaxPasses = 8;
    constexpr double kTolerance = 1e-8;  // K, which gives s to 1e-9 kJ/(kg K) where cp is 40 kJ/(kg K)
    const double slope = ResidualSlope(equation(Cp, p_, t), t);
    double previous = 0.0;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
      const double step = (y_ - equation(code_, p_, t)) / slope;
      t -= step;
      const double left = pass == 1 ? std::abs(step) : std::abs(step * step / previous);
      if (!(left >= kTolerance)) break;
      previous = step;
    }
    return ClampBetween(lowest, highest, t);
  }

  /// Liquid no warmer than `highest`, the saturation temperature or the end of region 1.
  double InRegion1(double highest) const {
    return Polished(Region1Property, Region1Backward(code_, p_, y_), kTripleTemperature, highest);
  }
  /// Vapour no colder than `lowest`, the saturation temperature or the boundary with region 3.
  double InRegion2(double lowest) const {
    return Polished(Region2Property, Region2Backward(code_, p_, y_), lowest, kRegion5Temperature);
  }

  /// The liquid at the triple point's temperature is the coldest that the tables give, and is given here too.
  bool NotBelowFreezing() const { return y_ >= Region1Property(code_, p_, kTripleTemperature); }

  WithQuality Wet(double ts, double liquid, double vapour) const {
    return {ts, y_ == liquid ? 0.0 : (y_ - liquid) / (vapour - liquid)};
  }

  double Region3Residual(double v, double t) const { return y_ - Region3Property(code_, 1.0 / v, t); }

  /// The saturated phases are those of the saturated-state routines, so that each comes back at the saturation
  /// temperature, though their equilibrium lies some thousandths of a kelvin off it. A state well clear of them, by
  /// the phases at the saturation temperature itself, needs no search for that equilibrium.
  IsobarState InSubcriticalRegion3() const {
    constexpr double kClear = 0.05;  // of the difference between the phases
    const double ts = SatTemperature(p_);
    double liquid = Region3Property(code_, 1.0 / VptlSub(p_, ts), ts);
    double vapour = Region3Property(code_, 1.0 / VptgSub(p_, ts), ts);
    const double clearance = kClear * (vapour - liquid);
    if (!(y_ < liquid - clearance || y_ > vapour + clearance)) {
      const SaturatedPhases saturated = SaturatedPhasesSub(code_, p_);
      liquid = saturated.liquid;
      vapour = saturated.vapour;
    }
    if (y_ >= liquid && y_ <= vapour) return {Wet(ts, liquid, vapour), true};

    const Side side = y_ < liquid ? Side::Liquid : Side::Vapour;
    const Region3Path path = side == Side::Liquid ? Region3Path{ts - 0.1, 10.0, kRegion3Temperature, ts}
                                                  : Region3Path{ts + 0.1, 10.0, ts, 400.0};
    if (const Attempt attempt = Region3Secant(path); attempt.converged) return {attempt.state};
    const auto volume = [&](double t) { return UntestedProperty(Volume, side, p_, t); };
    return {{Region3Bisection(volume, path.lowest, path.highest), QualityOf(side)}};
  }

  WithQuality InSupercriticalRegion3() const {
    const Attempt attempt = Region3Secant(SupercriticalPath(p_));
    const auto volume = [this](double t) { return VptSub(p_, t).value; };
    const double t =
        attempt.converged ? attempt.state.value : Region3Bisection(volume, kRegion3Temperature, B23Temperature(p_));
    return {t, SupercriticalQuality(t)};
  }

  /// |y - y(t)|, kJ/kg or kJ/(kg K), at which a search of region 3 ends.
  double Region3Tolerance() const { return ByProperty(1e-4, 1e-8); }

  /// The secant ends where it meets the tolerance, or where its step no longer changes t: near the critical point cp
  /// reaches thousands of kJ/(kg K), and a step of a thousandth of a kelvin still moves h by whole kJ/kg. Only a secant
  /// that meets the tolerance has converged.
  Attempt Region3Secant(const Region3Path& path) const {
    constexpr int kMaxPasses = 101;
    constexpr double kShortestStep = 1e-9;  // K
    const double tolerance = Region3Tolerance();

    double x = 0.0;
    const auto residual = [&](double t) {
      const WithQuality volume = VptSub(p_, t);
      x = volume.x;
      return Region3Residual(volume.value, t);
    };
    Secant secant(residual, path.start,
                  ResidualSlope(Region3Property(Cp, 1.0 / VptSub(p_, path.start).value, path.start), path.start));
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
      const double t = ClampBetween(secant.x() - path.longestStep, secant.x() + path.longestStep, secant.Estimate());
      const double step = secant.MoveTo(ClampBetween(path.lowest, path.highest, t), kShortestChord);
      if (std::abs(secant.residual()) < tolerance || step < kShortestStep) break;
    }
    return {{secant.x(), x}, std::abs(secant.residual()) < tolerance};
  }

  /// Near the critical point the isobar is nearly a step, on which the secant can stall or circle. There cp reaches
  /// thousands of kJ/(kg K), so that the bracket is narrowed on until the value is met.
  template <class VolumeAt>
  double Region3Bisection(VolumeAt volume, double lowest, double highest) const {
    constexpr int kMaxHalvings = 80;
    constexpr double kNarrowest = 1e-10;  // K
    // h and s rise with t, so the residual is positive below the root.
    Bisection bisection([&](double t) { return Region3Residual(volume(t), t); }, lowest, highest, 1.0);
    for (int halving = 1; halving <= kMaxHalvings; ++halving) {
      bisection.Halve();
      if (!(std::abs(bisection.residual()) >= Region3Tolerance() && bisection.width() >= kNarrowest)) break;
    }
    return bisection.x();
  }

  double InRegion5() const {
    constexpr int kMaxPasses = 51;
    constexpr double kStart = 1400.0;       // C
    constexpr double kLongestStep = 600.0;  // K
    const double tolerance = ByProperty(1e-4, 1e-6);

    const auto residual = [this](double t) { return y_ - Region5Property(code_, p_, t); };
    if (residual(kMaxTemperature) > 0.0) return kTemperatureOutOfRange;
    Secant secant(residual, kStart, ResidualSlope(Region5Property(Cp, p_, kStart), kStart));
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
      secant.MoveTo(ClampBetween(secant.x() - kLongestStep, secant.x() + kLongestStep, secant.Estimate()),
                    kShortestChord);
      if (std::abs(secant.residual()) < tolerance) break;
    }
    return Polished(Region5Property, secant.x(), kRegion5Temperature, kMaxTemperature);
  }

  SteamPropertyCode code_;
  double p_;
  double y_;
};

/// Whether v is no larger than the liquid's volume at p at the triple point's temperature. Water is densest near 4 C:
/// up to 189 bar its volume falls as it warms from the triple point, so that it has each such volume at two
/// temperatures, the warmer up to 8.13 C; below 0.0108 bar, where it boils colder than that, the warmer is its
/// saturation temperature, as wet steam with a trace of vapour. Neither temperature is the answer. Where the liquid
/// only expands as it warms, no state has a smaller volume.
bool HasTwoTemperatures(double p, double v) {
  constexpr double kAboveEveryColdLiquid = 1.001e-3;  // m3/kg; the triple point's liquid has 1.0002e-3
  return v < kAboveEveryColdLiquid && !(v > Region1Property(Volume, p, kTripleTemperature));
}

}  // namespace

IsobarState StateOnIsobar(SteamPropertyCode code, double p, double y) {
  if (!(p > kTriplePressure && p <= kMaxPressure)) return {{kPressureOutOfRange}};
  const IsobarSearch search(code, p, y);
  return p <= kRegion3Pressure ? IsobarState{search.BelowRegion3()} : search.ThroughRegion3();
}

WithQuality TpySub(SteamPropertyCode code, double p, double y) { return StateOnIsobar(code, p, y).found; }

WithQuality TpvSub(double p, double v) {
  constexpr double kLowest = 0.011;    // C
  constexpr double kTolerance = 1e-4;  // K
  if (!(p >= kTriplePressure && p <= kMaxPressure)) return {kPressureOutOfRange};

  const bool subcritical = p <= kCriticalPressure;
  double x = 0.0;
  if (subcritical) {
    const double ts = SatTemperature(p);
    const double vL = VptlSub(p, ts);
    const double vV = VptgSub(p, ts);
    if (v > vL && v < vV) {
      return HasTwoTemperatures(p, v) ? WithQuality{kTemperatureOutOfRange, 0.0}
                                      : WithQuality{ts, (v - vL) / (vV - vL)};
    }
    x = v > vL ? 1.0 : 0.0;
  }

  const double highest = p > kRegion5MaxPressure ? kRegion5Temperature : kMaxTemperature;
  const auto residual = [p, v](double t) { return v - VptSub(p, t).value; };
  const double lowestResidual = residual(kLowest);
  if (lowestResidual < 0.0 || residual(highest) > 0.0 || HasTwoTemperatures(p, v)) {
    return {kTemperatureOutOfRange, x};
  }
  Bisection bisection(residual, kLowest, highest, lowestResidual);
  bisection.NarrowTo(kTolerance);
  return {bisection.upper(), subcritical ? x : SupercriticalQuality(bisection.upper())};
}

}  // namespace kalvor::steam
