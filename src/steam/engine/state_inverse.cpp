#include "steam/engine/state_inverse.h"

#include <limits>
#include <optional>

#include "foundation/error.h"
#include "steam/engine/boundaries.h"
#include "steam/engine/members.h"
#include "steam/engine/regions.h"
#include "steam/engine/root_search.h"
#include "steam/engine/temperature_inverse.h"

namespace kalvor::steam {
namespace {

using enum SteamPropertyCode;

/// bar. The searches at given (v, t) above the critical temperature keep just clear of the triple pressure.
constexpr double kLowestPressure = 0.00612657;

/// The saturated phase that x names at p, as the saturated-state routines give it: its volume is region 3's from 350 C,
/// its other properties from 351 C.
double SaturatedPhase(SteamPropertyCode code, double p, double x) {
  const bool liquid = x < 0.5;
  if (code == Volume) return (liquid ? VpSatlSub(p) : VpSatgSub(p)).value;
  return (liquid ? PropertypSatlSub(code, p) : PropertypSatgSub(code, p)).value;
}

/// A property of the state that a temperature inverse found at p. A failure is flagged, since an entropy can be
/// negative. At the ends of region 3's lever, where the quality reads as one phase, the state is the saturated phase.
WithTemperatureAndQuality AtStateFound(SteamPropertyCode code, double p, IsobarState state) {
  const auto [t, x] = state.found;
  if (IsFailureCode(t)) {
    SteamErrorFlag = true;
    return {t, t, x};
  }
  const bool saturated = state.onRegion3Lever && !IsWet(x);
  return {saturated ? SaturatedPhase(code, p, x) : PropertymptxSub(code, p, t, x), t, x};
}

/// The largest volume of water at t in the searches at given (v, t). Below the critical temperature the vapour reaches
/// down to the triple pressure, at the triple point itself only to its saturated vapour; above it the searches keep
/// just clear of that pressure. ps is the saturation pressure at t, and is not read above the critical temperature.
double LargestVolumeAt(double t, double ps) {
  if (t > kCriticalTemperature) return VptSub(kLowestPressure, t).value;
  return ps > kTriplePressure ? VptSub(kTriplePressure, t).value : VptgSub(ps, t + kSaturationOffset);
}

/// Whether v lies between the densest liquid and the thinnest vapour of the tables.
bool WithinVolumeRange(double v) {
  return v >= VptlSub(kMaxPressure, kTripleTemperature) && v <= VptgSub(kLowestPressure, 1999.9);
}

double HighestPressure(double t) { return t > kRegion5Temperature ? kRegion5MaxPressure : kMaxPressure; }

constexpr double kShortestChord = 0.001;  // bar

/// The residual is weighted with p, which makes it linear for an ideal gas. A step that ends on the saturation line,
/// which counts as liquid, takes the saturated vapour's volume vV.
double VapourPressureAt(double v, double t, double ps, double vV) {
  constexpr int kMaxPasses = 21;
  constexpr double kTolerance = 1e-4;  // bar
  const auto residual = [=](double p) { return p * kPascalPerBar * (v - (p < ps ? VptSub(p, t).value : vV)); };
  // Just above the triple point, 0.999 ps lies below the triple pressure.
  const double start = std::max(0.999 * ps, kTriplePressure);
  const double next = start > kTriplePressure ? std::max(0.9 * start, kTriplePressure) : ps;
  auto secant = Secant<decltype(residual)>::Through(residual, start, next);
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    const double p = ClampBetween(0.2 * secant.x(), 5.0 * secant.x(), secant.Estimate());
    if (secant.MoveTo(ClampBetween(kTriplePressure, ps, p), kShortestChord) < kTolerance) break;
  }
  return secant.x();
}

double LiquidPressureAt(double v, double t, double ps) {
  constexpr int kMaxPasses = 26;
  constexpr double kTolerance = 1e-6;  // bar
  const auto residual = [v, t](double p) { return v - VptSub(p, t).value; };
  const double start = 1.001 * ps;
  auto secant = Secant<decltype(residual)>::Through(residual, start, 2.0 * start);
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    if (secant.MoveTo(ClampBetween(ps, kMaxPressure, secant.Estimate()), kShortestChord) < kTolerance) break;
  }
  return secant.x();
}

double SupercriticalPressureAt(double v, double t) {
  constexpr int kMaxPasses = 200;
  constexpr double kTolerance = 1e-5;  // relative, in v
  const auto residual = [v, t](double p) { return v - VptSub(p, t).value; };
  Bisection bisection(residual, kLowestPressure, HighestPressure(t), residual(kLowestPressure));
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    bisection.Halve();
    if (std::abs(bisection.residual() / v) < kTolerance) return bisection.x();
  }
  // Where regions 2 and 3 meet, their volumes differ by up to 1e-6 m3/kg, and v may lie between them: it has the
  // pressure of their boundary.
  constexpr double kBoundaryStep = 1e-6;  // m3/kg
  if (!(std::abs(bisection.residual()) < kBoundaryStep)) {
    GeneralRangeCheck("Too many Iterations in pvt_ function.", kMaxPasses + 1, 1, kMaxPasses);
  }
  return bisection.x();
}

WithPressureAndQuality PropertyvtSub(SteamPropertyCode code, double v, double t) {
  const auto [p, x] = pvtSub(v, t);
  if (p < 0.0) return {p, p, x};
  if (x > 1e-7 && x < 0.9999999) return {PropertypxSub(code, p, x).value, p, x};
  // Region 3 takes the given volume itself, free of the tolerance of the pressure search.
  if (IF97Region(p, t).region == Region::NearCritical) return {Region3Property(code, 1.0 / v, t), p, x};
  return {PropertymptxSub(code, p, t, x), p, x};
}

/// The isochore v, on which the temperature is sought where the internal energy is u. u rises with t along it, in two
/// phases too. Where (v, t) has no pressure in the range, the residual takes the sign of the side: too cold where the
/// pressure would lie below the lowest, too hot where above the highest.
class Isochore {
 public:
  struct Point {
    double t;
    WithPressureAndQuality state;  ///< u, p and x
    double residual;               ///< u(t) - u; for want of a state, -1 or 1
    bool found;
  };

  Isochore(double v, double u) : v_(v), u_(u) {}

  Point At(double t) const {
    const WithPressureAndQuality state = UvtSub(v_, t);
    if (!IsFailureCode(state.p) && !IsFailureCode(state.value)) return {t, state, state.value - u_, true};
    const double ps = t > kCriticalTemperature ? 0.0 : SatPressure(t);
    return {t, state, v_ > LargestVolumeAt(t, ps) ? -1.0 : 1.0, false};
  }

 private:
  double v_, u_;
};

/// kJ/(kg K). The entropy that a pressure from (h, s) must give back: near the critical point the temperature at
/// (p, h) is found to 1e-4 kJ/kg in h, which leaves s up to 2e-7 off.
constexpr double kIsenthalpEntropyTolerance = 1e-6;

/// The isenthalp h, on which the pressure is sought where the entropy is s. Along it ds = -v dp / T, in two phases
/// too, so that s falls as p rises, and nearly as -R ln p in a gas: Newton's method on ln p closes on the root.
class Isenthalp {
 public:
  struct Point {
    double p = 0.0;
    WithQuality state;      ///< t and x at (p, h)
    double residual = 0.0;  ///< s - s(p, h), which rises with p
    bool valid = false;     ///< whether h has a state at p; where it has none, p lies above the root
  };

  Isenthalp(double h, double s) : h_(h), s_(s) {}

  /// The state at (p, h) as the search for the temperature finds it, and the residual of its entropy.
  Point At(double p) const {
    const WithQuality state = TphSub(p, h_);
    const double entropy = SmptxSub(p, state.value, state.x);
    return {p, state, s_ - entropy, !IsFailureCode(state.value) && !SteamErrorFlag};
  }

  /// The point with wet steam's entropy taken on the line of the lever rule between the saturated phases through h.
  /// The search for the temperature weighs the phases at the saturation temperature itself, which puts s up to
  /// 1.5e-7 kJ/(kg K) off where a phase appears: at low pressures, where a liquid's s hardly changes with p, that is a
  /// root a few per cent off. In region 3 it takes as wet some states beyond the saturated phases, for which the line
  /// runs on.
  Point OnLeverRule(Point point) const {
    const double p = point.p;
    if (IsFailureCode(point.state.value) || !(point.state.x > 0.0 && point.state.x < 1.0)) return point;
    point.valid = true;
    const double hL = HpxSub(p, 0.0).value;
    const double sL = SpxSub(p, 0.0).value;
    point.residual = s_ - (sL + (h_ - hL) * (SpxSub(p, 1.0).value - sL) / (HpxSub(p, 1.0).value - hL));
    return point;
  }

  /// Closes on the root from `point` inside the range, each point narrowing the bracket from one too low to one too
  /// high; a Newton step that would leave it halves it on ln p instead, but for one that would leave the range, which
  /// tries its end first: where that lies on the same side, no pressure has s. Where s lies within a step between the
  /// equations of two regions, the bracket closes on the step, and its nearer side is the state.
  std::optional<Point> Closed(Point point) const {
    constexpr int kMaxPasses = 60;
    constexpr double kTolerance = 1e-10;  // in ln p
    constexpr double kAcrossStep = 1e-9;  // in ln p, a bracket narrow enough to hold only a step
    // The search for the temperature starts above the triple pressure.
    constexpr double kLowestPoint = kTriplePressure * (1.0 + 1e-12);
    Point below{kTriplePressure, {}, 0.0, false};
    Point above{kMaxPressure, {}, 0.0, false};
    Point best = point;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
      if (point.valid && (!best.valid || std::abs(point.residual) < std::abs(best.residual))) best = point;
      (point.valid && point.residual < 0.0 ? below : above) = point;
      double next = std::sqrt(below.p * above.p);
      if (const double slope = point.valid ? Slope(point) : 0.0; slope > 0.0) {
        const double newton = point.p * std::exp(-point.residual / slope);
        if (newton > below.p && newton < above.p) {
          next = newton;
        } else if (!below.valid && !(newton > below.p)) {
          next = kLowestPoint;
        } else if (above.p == kMaxPressure && !(newton < above.p)) {
          next = kMaxPressure;
        }
      }
      if (!(std::abs(std::log(next / point.p)) >= kTolerance)) break;
      point = OnLeverRule(At(next));
    }
    if (best.valid && std::abs(best.residual) <= kIsenthalpEntropyTolerance) return best;
    if (below.valid && above.valid && std::log(above.p / below.p) < kAcrossStep) {
      return std::abs(below.residual) < std::abs(above.residual) ? below : above;
    }
    return std::nullopt;
  }

 private:
  /// d(s - s(p, h)) / d ln p = p v / T.
  static double Slope(const Point& point) {
    constexpr double kKJPerM3Bar = 100.0;
    const auto [t, x] = point.state;
    return kKJPerM3Bar * point.p * VmptxSub(point.p, t, x) / Kelvin(t);
  }

  double h_, s_;
};

}  // namespace

WithTemperatureAndQuality SphSub(double p, double h) { return AtStateFound(Entropy, p, StateOnIsobar(Enthalpy, p, h)); }
WithTemperatureAndQuality VphSub(double p, double h) { return AtStateFound(Volume, p, StateOnIsobar(Enthalpy, p, h)); }
WithTemperatureAndQuality HpsSub(double p, double s) { return AtStateFound(Enthalpy, p, StateOnIsobar(Entropy, p, s)); }
WithTemperatureAndQuality VpsSub(double p, double s) { return AtStateFound(Volume, p, StateOnIsobar(Entropy, p, s)); }

WithTemperatureAndQuality phsSub(double h, double s) {
  constexpr double kLowest = 0.00621657;  // bar
  constexpr double kHighest = 999.999;    // bar
  constexpr double kTolerance = 0.001;    // bar
  constexpr int kMaxPasses = 201;

  const Isenthalp isenthalp(h, s);
  Isenthalp::Point last;
  const auto residual = [&](double p) {
    last = isenthalp.At(p);
    return last.residual;
  };
  Bisection bisection(residual, kLowest, kHighest, residual(kLowest));
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    if (bisection.Halve() < kTolerance) break;
  }

  // The halving ends on a grid of 0.002 bar, a third of the lowest pressures, and meets no root beyond its bounds.
  const std::optional<Isenthalp::Point> found = isenthalp.Closed(isenthalp.OnLeverRule(last));
  if (!found) return {kPressureOutOfRange, last.state.value, last.state.x};
  const auto [t, x] = found->state;
  return {found->p <= HighestPressure(t) ? found->p : kPressureOutOfRange, t, x};
}

WithQuality pvtSub(double v, double t) {
  if (!(t >= kTripleTemperature && t <= kMaxTemperature)) return {kTemperatureOutOfRange};
  const double ps = t > kCriticalTemperature ? 0.0 : SatPressure(t);
  const bool covered = WithinVolumeRange(v) && v >= VptSub(HighestPressure(t), t).value && v <= LargestVolumeAt(t, ps);
  if (!covered) return {kPressureOutOfRange};
  if (t > kCriticalTemperature) return {SupercriticalPressureAt(v, t), 1.0};

  const double vV = VptgSub(ps, t + kSaturationOffset);
  const double vL = VptlSub(ps, t - kSaturationOffset);
  if (v >= vL && v <= vV) return {ps, (v - vL) / (vV - vL)};
  if (v > vV) return {VapourPressureAt(v, t, ps, vV), 1.0};
  return {LiquidPressureAt(v, t, ps), 0.0};
}

WithPressureAndQuality tvuSub(double v, double u) {
  constexpr int kMaxHalvings = 64;
  constexpr int kMaxChords = 60;
  constexpr double kChordsFrom = 5.0;     // K, the bracket in which chords take over from halving
  constexpr double kTolerance = 1e-9;     // K
  constexpr double kRegionStep = 0.05;    // kJ/kg, more than the equations of two regions differ by where they meet
  constexpr double kEndTolerance = 1e-5;  // kJ/kg

  if (!WithinVolumeRange(v)) return {kPressureOutOfRange, kPressureOutOfRange};
  const Isochore isochore(v, u);
  Isochore::Point lower = isochore.At(kTripleTemperature);
  Isochore::Point upper = isochore.At(kMaxTemperature);
  // At an end of the range u may lie a trace beyond, for the tolerance of the search for the pressure there.
  for (const Isochore::Point* end : {&lower, &upper}) {
    if (end->found && std::abs(end->residual) <= kEndTolerance) return {end->t, end->state.p, end->state.x};
  }
  if (!(lower.residual <= 0.0 && upper.residual >= 0.0)) return {kTemperatureOutOfRange, kTemperatureOutOfRange};

  const auto keep = [&](const Isochore::Point& point) { (point.residual < 0.0 ? lower : upper) = point; };
  for (int halving = 1; halving <= kMaxHalvings; ++halving) {
    if (lower.found && upper.found && upper.t - lower.t < kChordsFrom) break;
    if (!(upper.t - lower.t >= kTolerance)) break;
    keep(isochore.At(0.5 * (lower.t + upper.t)));
  }
  // Regula falsi, which halves the residual of an end that stays put (Illinois), since u bends where a phase appears.
  int kept = 0;
  for (int chord = 1; chord <= kMaxChords && lower.found && upper.found; ++chord) {
    if (!(upper.t - lower.t >= kTolerance) || lower.residual == 0.0 || upper.residual == 0.0) break;
    const double t = upper.t - upper.residual * (upper.t - lower.t) / (upper.residual - lower.residual);
    const Isochore::Point point = isochore.At(ClampBetween(lower.t, upper.t, t));
    if (!point.found) break;
    const int side = point.residual < 0.0 ? -1 : 1;
    keep(point);
    if (side == kept) (side < 0 ? upper : lower).residual *= 0.5;
    kept = side;
  }
  const auto miss = [u](const Isochore::Point& point) {
    return point.found ? std::abs(point.state.value - u) : std::numeric_limits<double>::infinity();
  };
  const Isochore::Point& best = miss(lower) <= miss(upper) ? lower : upper;
  if (!(miss(best) <= kRegionStep)) {
    return {kTemperatureOutOfRange, kTemperatureOutOfRange};
  }
  return {best.t, best.state.p, best.state.x};
}

WithPressureAndQuality UvtSub(double v, double t) { return PropertyvtSub(InternalEnergy, v, t); }
WithPressureAndQuality SvtSub(double v, double t) { return PropertyvtSub(Entropy, v, t); }
WithPressureAndQuality CvvtSub(double v, double t) { return PropertyvtSub(Cv, v, t); }

}  // namespace kalvor::steam
