// The state of a mixture taken as water, or as one liquid phase of the equation of state.

#include <algorithm>
#include <cmath>

#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/standard_mixtures.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/state/property_family.h"
#include "steam/steam.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

constexpr int kMaxPasses = 50;
// In the unit of the call.
constexpr double kEnthalpyTolerance = 0.01;
constexpr double kEntropyTolerance = 1e-5;
constexpr double kRelativeVolumeTolerance = 0.001;

struct Point {
  double t;
  double y;
};

double Chord(const Point& a, const Point& b) { return DivDbl(b.y - a.y, b.t - a.t); }

/// A secant on the temperature whose steps stay between two bounds.
struct BoundedSecant {
  double lowest = -HUGE_VAL;
  double highest = HUGE_VAL;
  double shortestChord;  ///< K; a shorter step keeps the slope
  double tolerance;
  std::string_view limitMessage;
  /// A step colder than this, where the phase's model may have no state, or one whose property does not lie under
  /// that of the warmer point it came from, is taken here instead.
  double coldestState = -HUGE_VAL;

  template <class Property>
  double Solve(Property property, double target, Point point, double slope) const {
    const auto at = [&](double t, const Point& from) -> Point {
      if (!(t < coldestState)) return {t, property(t)};
      const auto y = Attempt([&] { return property(t); });
      if (y && (!(t < from.t) || *y < from.y)) return {t, *y};
      return {coldestState, property(coldestState)};
    };
    int pass = 0;
    do {
      CheckStepCount(limitMessage, ++pass, kMaxPasses);
      const double t = LimitToRange(lowest, highest, point.t + DivDbl(target - point.y, slope));
      const Point previous = std::exchange(point, at(t, point));
      if (std::abs(point.t - previous.t) > shortestChord) slope = Chord(previous, point);
    } while (!(std::abs(target - point.y) < tolerance));
    return point.t;
  }
};

// ---- Water ----

struct WaterSearch {
  const PropertyFamily& family;
  /// The property of the liquid (x = 0) or of the vapour (x = 1).
  double (*ofPhase)(TComposition&, Basis, double p, double t, double x);
  double tolerance;
  std::string_view limitMessage;
};

/// Water alone is steam of the steam tables, as its enthalpy at (p, t) is; the vapour of the water in a mixture is
/// steam on the scale of the other compounds, which lies 0.1 kJ/kg higher.
double HptxChem(TComposition& water, Basis unit, double p, double t, double x) {
  KALVOR_ROUTINE("TComposition.TLiqph.HptxChem");
  if (x <= 0.0) return water.HLiq(unit, Speciation::Determine, p, t);
  return water.IsPureWater() ? water.HGas(unit, p, t) : water.HVapour(unit, p, t);
}

double SptxChem(TComposition& water, Basis unit, double p, double t, double x) {
  KALVOR_ROUTINE("TComposition.TLiqps.SptxChem");
  return x > 0.0 ? water.SVapour(unit, p, t) : water.SLiq(unit, Speciation::Determine, p, t);
}

MixState StateOfWater(const WaterSearch& search, TComposition& mixture, Basis unit, double p, double y) {
  constexpr double kHottestSteam = 799.9;  // degrees Celsius
  constexpr double kShortestChord = 0.01;  // K
  const PropertyFamily& family = search.family;
  const TCompound& water = Compound(id::kH2O);
  const auto point = [&](double t, double x) { return Point{t, search.ofPhase(mixture, unit, p, t, x)}; };

  const double tBoil = water.TSat(p);
  const Point liquid = point(tBoil, 0.0);
  const Point vapour = point(tBoil, 1.0);
  const double x = DivDbl(y - liquid.y, vapour.y - liquid.y);
  if (x >= 0.0 && x <= 1.0) return {p, tBoil, x};

  const auto solve = [&](const Point& start, const Point& end, double side) {
    const BoundedSecant secant{start.t, end.t, kShortestChord, search.tolerance, search.limitMessage};
    return MixState{p, secant.Solve([&](double t) { return point(t, side).y; }, y, start, Chord(start, end)), side};
  };
  if (x > 1.0) return solve(vapour, point(kHottestSteam, 1.0), 1.0);

  const double tMelt = steam::tMelt(p);
  const double ice = (water.*family.ice)(unit, p, tMelt - kBesideMeltingPoint);
  const double melt = (SteamVapour->*family.liquid)(unit, Speciation::Determine, p, tMelt + kBesideMeltingPoint);
  if (y >= ice && y <= melt) return {p, tMelt, 0.0, DivDbl(y - melt, ice - melt)};
  return solve(liquid, {tMelt, melt}, 0.0);
}

MixState TphChem(TComposition& mixture, Basis unit, double p, double h) {
  KALVOR_ROUTINE("TComposition.TLiqph.TphChem");
  return StateOfWater({kEnthalpy, HptxChem, kEnthalpyTolerance, "Too many iterations in TLiqph function."}, mixture,
                      unit, p, h);
}

MixState TpsChem(TComposition& mixture, Basis unit, double p, double s) {
  KALVOR_ROUTINE("TComposition.TLiqps.TpsChem");
  return StateOfWater({kEntropy, SptxChem, kEntropyTolerance, "Too many iterations in TLiqps function."}, mixture, unit,
                      p, s);
}

// ---- A liquid without water ----

struct LiquidSearch {
  MixProperty property;
  double tolerance;
  std::string_view limitMessage;
};

MixState StateOfLiquid(const LiquidSearch& search, TComposition& liquid, Basis unit, double p, double y,
                       std::optional<double> tBubble) {
  constexpr double kFirstChord = 1.0;      // K
  constexpr double kShortestChord = 1e-9;  // K
  const Temporary vapour(liquid);
  PositionVector K;
  const auto propertyAt = [&](double pressure, double t) {
    return liquid.FluidProp(MixPhase::Liquid, search.property, pressure, t, unit);
  };
  // A volume is that of the liquid at its own bubble pressure.
  const auto property = [&](double t) {
    return propertyAt(search.property == MixProperty::V ? liquid.pBubbleSoave(t, vapour, K).p : p, t);
  };

  const double t0 = tBubble ? *tBubble : liquid.TBubbleSoave(p, vapour, K).t;
  const Point bubble{t0, propertyAt(p, t0)};
  const Point start{t0 - kFirstChord, property(t0 - kFirstChord)};
  // A liquid's s rises by cp/T a kelvin, the more steeply the colder it is, so that the chord from the bubble point can
  // send a step far below the mixtures' states, where the liquid's volume has no root (LPG at 10 bar, -180 C: to
  // -250 C), or one that is no longer the liquid's (CH4 with 20 % C3H8 at 36 bar: s 131 kJ/(kg K) at -248 C).
  const BoundedSecant secant{.highest = search.property == MixProperty::H ? HUGE_VAL : t0,
                             .shortestChord = kShortestChord,
                             .tolerance = search.tolerance,
                             .limitMessage = search.limitMessage,
                             .coldestState = kMinMixtureTemperature};
  return {p, secant.Solve(property, y, start, Chord(bubble, start))};
}

}  // namespace

MixState TComposition::TLiqph(Basis unit, double p, double h, std::optional<double> tBubble) {
  KALVOR_ROUTINE("TComposition.TLiqph");
  if (OnAqueousRoute()) return TphChem(*this, unit, p, h);
  return StateOfLiquid(
      {MixProperty::H, kEnthalpyTolerance, "Too many iterations in TLiqph function (water free mixtures)."}, *this,
      unit, p, h, tBubble);
}

MixState TComposition::TLiqps(Basis unit, double p, double s, std::optional<double> tBubble) {
  KALVOR_ROUTINE("TComposition.TLiqps");
  if (OnAqueousRoute()) return TpsChem(*this, unit, p, s);
  return StateOfLiquid(
      {MixProperty::S, kEntropyTolerance, "Too many iterations in TLiqps function (water free mixtures)."}, *this, unit,
      p, s, tBubble);
}

MixState TComposition::TLiqpv(Basis unit, double p, double v, std::optional<double> tBubble) {
  KALVOR_ROUTINE("TComposition.TLiqpv");
  if (OnAqueousRoute()) {
    throw ESimError("ERROR IN TliqpV", {"TLiqpV not yet programmed for Thermodynamics=DefaultThermo,IdealGas."});
  }
  return StateOfLiquid({MixProperty::V, kRelativeVolumeTolerance * std::abs(v),
                        "Too many iterations in TLiqpv function (water free mixtures)."},
                       *this, unit, p, v, tBubble);
}

double TComposition::SLiqph(double p, double h) {
  KALVOR_ROUTINE("TComposition.SLiqph");
  const MixState state = TLiqph(Basis::PerKg, p, h);
  const double xLiquid = 1.0 - state.xVapour - state.xIce;
  double s = xLiquid > 0.0 ? xLiquid * SLiq(Basis::PerKg, Speciation::Determine, p, state.t) : 0.0;
  if (state.xVapour > 0.0) s += state.xVapour * SVapour(Basis::PerKg, p, state.t);
  if (state.xIce > 0.0) s += state.xIce * Compound(id::kH2O).Spts(Basis::PerKg, p, state.t);
  return s;
}

}  // namespace kalvor
