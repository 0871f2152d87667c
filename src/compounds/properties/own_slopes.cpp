// The derivatives of a compound's stable phase next to the critical point, and its speed of sound and exponent along
// the isentrope of its s and v, held against the slopes of its own h, s and v.
#include "compounds/properties/own_slopes.h"

#include <algorithm>
#include <cmath>

#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/properties/root_shifts.h"
#include "compounds/properties/saturation_shifts.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

// Within this reduced distance of Tc, from 0.98 to 1.025 pc, the fluid's own differences can miss the slopes of its
// h, s and v: cp changes by up to a fifth over a hundredth of a kelvin, so that the heat capacity over that step next
// to the dew line, and the Joule-Thomson coefficient's over a tenth, lie up to half off; h rises by a kJ/kg over a
// millikelvin just above pc, where the speed of sound comes out up to twice the slopes' just above Tc; and above pc,
// from 0.5 to 1 % below Tc, the liquid's exponent over a compression by a tenth is handed over to the slopes' and lies
// up to 5 % above them. Measured on isobars from 0.975 to 1.05 pc, 3 K either side of Tc: beyond the band each
// derivative kept to the slopes within 2 %, but for the liquid's exponent, which is that over its compression by a
// tenth throughout.
constexpr double kNearTc = 0.01;
constexpr double kLowestPr = 0.98, kHighestPr = 1.025;
constexpr double kAgreement = 0.02;  // relative

// The liquid's root is shifted below 1.05 pc, and its h and v step at that edge. The liquid is read a little into its
// side, by kIntoLiquid on p but fading to nothing at Tc, so that the edge runs from 1.05 / kIntoLiquid pc at half a
// percent of Tc below Tc up to 1.05 pc at Tc. Where the fluid's own differences pass it, along a run a few tens of
// millikelvin wide from 2.8 K below Tc (toluene) just above 1.049 pc to within 0.01 K of Tc at 1.05 pc, the speed of
// sound came out at a tenth to twice the slopes' and the Joule-Thomson coefficient at up to 600 times theirs. Measured
// on isobars from 1.048 to 1.052 pc by 0.0001 pc, 3 K either side of Tc: away from the edge, and beyond half a percent
// of Tc, each derivative kept to the slopes of its own side within 2 % but for the liquid's exponent over its
// compression by a tenth, as below 1.05 pc.
constexpr double kLowestEdgePr = lee_kesler::kShiftedLiquidPr / kIntoLiquid;
constexpr double kHighestEdgePr = lee_kesler::kShiftedLiquidPr;
constexpr double kNearTcAtTheEdge = 0.005;

/// The slope at `at` of a function of the stable phase along one argument: centrally over `step`, or on the state's own
/// side where the other end lies on another (in the other phase: the dew line, or Tc above pc; or past the edge of the
/// liquid's shift).
template <class Property, class SameSide>
double SlopeOnOwnSide(Property property, double at, double step, SameSide sameSide) {
  const WithQuality below = property(at - step), above = property(at + step);
  if (!sameSide(at - step, below)) return (above.value - property(at).value) / step;
  if (!sameSide(at + step, above)) return (property(at).value - below.value) / step;
  return (above.value - below.value) / (2.0 * step);
}

/// Whether the liquid's root is shifted at (pr, Tr), where it is read.
bool LiquidShifted(double pr, double Tr) {
  return lee_kesler::LiquidRootIsShifted(Tr, SidePressureFactor(kIntoLiquid, Tr, pr) * pr);
}

bool NearCriticalPoint(const TCompound& c, double p, double t) {
  const double pr = p / c.GetpCrit(), Tr = Kelvin(t) / c.GetTCrit();
  const bool nearPc = pr >= kLowestPr && pr <= kHighestPr;
  const bool atTheEdge = pr >= kLowestEdgePr && pr <= kHighestEdgePr;
  return std::abs(Tr - 1.0) < (nearPc ? kNearTc : atTheEdge ? kNearTcAtTheEdge : 0.0);
}

/// Whether the speed of sound at (p, t) is that of the isentrope of the fluid's s and v: above pc within 1 % of Tc,
/// and in the gas below pc where the shift of its root bends h away from v.
bool AlongIsentropeOfEntropy(const TCompound& c, double p, double t, bool gas) {
  constexpr double kHandedOverNearTc = 0.01;
  const double Tr = Kelvin(t) / c.GetTCrit();
  if (p > c.GetpCrit()) return std::abs(Tr - 1.0) < kHandedOverNearTc;
  return gas && lee_kesler::GasRootIsShifted(Tr);
}

/// The exponent, or with `speedOfSound` the speed of sound, at p of a fluid of the volume `volume` (m3/kg) whose volume
/// falls along its isentrope by `dvdpAlong` (m3/(kg Pa)).
double AlongIsentrope(bool speedOfSound, double p, double volume, double dvdpAlong) {
  const double exponent = -volume / (kPascalPerBar * p * dvdpAlong);
  return speedOfSound ? std::sqrt(kPascalPerBar * p * volume * exponent) : exponent;
}

/// Whether `value` lies within 2 % of `expected`, or of `scale` where that is larger.
bool Agrees(double value, double expected, double scale = 0.0) {
  return std::abs(value - expected) <= kAgreement * std::max(std::abs(expected), scale);
}

/// Whether the speed of sound or exponent `value` of the stable phase at (p, t), that of the isentrope of s and v
/// beyond the band next to the critical point, keeps to the slopes of the phase's own h and v, through dh = v dp. The
/// slopes there bend gently enough to be taken over 0.1 mK and a millionth of p from the state itself, into its phase
/// (warmer for the gas, colder for the liquid above pc; lower for the gas below pc, higher above it), or the other
/// way where that would pass the edge of a shift of the root of the phase.
bool KeepsToSlopesOfEnthalpy(const TCompound& c, bool speedOfSound, double p, double t, WithQuality value) {
  constexpr double kStepT = 1.0e-4;  // K
  constexpr double kStepP = 1.0e-6;  // relative
  const bool gas = value.x == 1.0;
  const FluidSide side = gas ? FluidSide::Gas : FluidSide::Liquid;
  const auto h = [&](double pAt, double tAt) {
    return gas ? c.Hptg(Basis::PerKg, pAt, tAt) : c.Hptl(Basis::PerKg, pAt, tAt);
  };
  const auto v = [&](double pAt, double tAt) {
    return gas ? c.Vptg(Basis::PerKg, pAt, tAt) : c.Vptl(Basis::PerKg, pAt, tAt);
  };
  // An end taken the other way may leave the phase, or pass another edge; there is then no slope to hold the value
  // against.
  const auto clear = [&](double pAt, double tAt) { return !PassesShiftOfRoot(c, side, {p, t}, {pAt, tAt}); };
  const auto clearTheOtherWay = [&](double pAt, double tAt) {
    return clear(pAt, tAt) && c.Hpt(Basis::PerKg, pAt, tAt).x == value.x;
  };
  double dt = gas ? kStepT : -kStepT;
  if (!clear(p, t + dt) && !clearTheOtherWay(p, t - dt)) return true;
  if (!clear(p, t + dt)) dt = -dt;
  double dp = (p > c.GetpCrit() ? kStepP : -kStepP) * p;
  if (!clear(p + dp, t) && !clearTheOtherWay(p - dp, t)) return true;
  if (!clear(p + dp, t)) dp = -dp;
  const double h0 = h(p, t), volume = v(p, t);
  const double cp = 1000.0 * (h(p, t + dt) - h0) / dt;                      // J/(kg K)
  const double dhdp = 1000.0 * (h(p + dp, t) - h0) / (dp * kPascalPerBar);  // J/(kg Pa)
  const double dvdT = (v(p, t + dt) - volume) / dt, dvdp = (v(p + dp, t) - volume) / (dp * kPascalPerBar);
  return Agrees(value.value, AlongIsentrope(speedOfSound, p, volume, dvdp + dvdT * (volume - dhdp) / cp));
}

}  // namespace

WithQuality KeptToOwnSlopes(const TCompound& c, Derivative derivative, double p, double t, WithQuality value,
                            Basis basis) {
  if (!c.DerivativesFromDifferences()) return value;
  const bool exponent = derivative == Derivative::Exponent || derivative == Derivative::SpeedOfSound;
  const bool speedOfSound = derivative == Derivative::SpeedOfSound;
  const auto refuse = [&] { c.RaiseCompoundError(CompoundError::TemperatureOutOfRange, {t}); };
  if (!NearCriticalPoint(c, p, t)) {
    // Along the isentrope of s and v above pc the exponent is that of the slopes of h and v only where h follows v;
    // where it does not, neither is the heat that a machine takes up along it, and the exponent is refused. Below pc,
    // in the gas whose root is shifted, h follows v to within 1 % in the speed of sound on every isobar of these
    // fluids, and the slopes are not taken again.
    const bool gas = value.x == 1.0;
    if (exponent && p > c.GetpCrit() && AlongIsentropeOfEntropy(c, p, t, gas) &&
        !KeepsToSlopesOfEnthalpy(c, speedOfSound, p, t, value)) {
      refuse();
    }
    return value;
  }
  constexpr double kStepT = 1.0e-4;  // K
  constexpr double kStepP = 1.0e-6;  // relative
  // The phase at (p, t) itself: a heat capacity's difference may start in the other.
  const double x = c.Hpt(Basis::PerKg, p, t).x;
  const bool gas = x == 1.0;
  // The liquid's exponent below pc is that over a compression by a tenth, not a slope.
  if (exponent && !gas && !(p > c.GetpCrit())) return value;

  const auto alongT = [&](auto property) {
    return SlopeOnOwnSide([&](double tAt) { return property(p, tAt); }, t, kStepT,
                          [&](double, WithQuality end) { return end.x == x; });
  };
  const double pc = c.GetpCrit();
  const auto alongP = [&](auto property) {
    const double Tr = Kelvin(t) / c.GetTCrit();
    const auto sameSide = [&](double pAt, WithQuality end) {
      return end.x == x && (gas || LiquidShifted(pAt / pc, Tr) == LiquidShifted(p / pc, Tr));
    };
    return SlopeOnOwnSide([&](double pAt) { return property(pAt, t); }, p, kStepP * p, sameSide) / kPascalPerBar;
  };
  // `scale` is the least magnitude that the agreement is reckoned of.
  const auto refuseUnless = [&](double expected, double scale = 0.0) {
    // Where the slopes give no speed of sound, neither does the fluid.
    if (!Agrees(value.value, expected, scale)) refuse();
    return value;
  };
  if (derivative == Derivative::HeatCapacity) {
    return refuseUnless(alongT([&](double pAt, double tAt) { return c.Hpt(basis, pAt, tAt); }));
  }
  const auto h = [&](double pAt, double tAt) { return c.Hpt(Basis::PerKg, pAt, tAt); };
  const double cp = 1000.0 * alongT(h);    // J/(kg K)
  const double dhdp = 1000.0 * alongP(h);  // J/(kg Pa)
  // The Joule-Thomson coefficient passes through nothing where the fluid's inversion curve crosses the band, and is
  // held to 2 % of this many K/bar at the least.
  constexpr double kLeastCoefficient = 0.02;
  if (derivative == Derivative::JouleThomson) return refuseUnless(-kPascalPerBar * dhdp / cp, kLeastCoefficient);

  const auto v = [&](double pAt, double tAt) { return c.VptAnywhere(Basis::PerKg, pAt, tAt); };
  const double volume = c.VptAnywhere(Basis::PerKg, p, t).value, dvdT = alongT(v), dvdp = alongP(v);
  // (dv/dp) along the isentrope of h and v, through dh = v dp.
  const double byEnthalpy = AlongIsentrope(speedOfSound, p, volume, dvdp + dvdT * (volume - dhdp) / cp);
  if (!AlongIsentropeOfEntropy(c, p, t, gas)) return refuseUnless(byEnthalpy);
  // Along the isentrope of s and v, as the fluid takes it here, and as outside the band against the slopes of h and v
  // as well.
  const auto s = [&](double pAt, double tAt) { return c.Spt(Basis::PerKg, pAt, tAt); };
  refuseUnless(AlongIsentrope(speedOfSound, p, volume, dvdp - dvdT * alongP(s) / alongT(s)));
  return refuseUnless(byEnthalpy);
}

}  // namespace kalvor
