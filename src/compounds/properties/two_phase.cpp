// The properties of a compound's liquid and vapour together, and the operations that choose between one phase and two.
#include <algorithm>

#include "compounds/compound.h"
#include "compounds/properties/saturation_shifts.h"
#include "foundation/guarded_math.h"
#include "foundation/interpolation.h"
#include "foundation/pile.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

/// Stands for the infinite heat capacity of a boiling fluid.
constexpr double kTwoPhaseCp = 1.0e19;

WithTemperature LeverRule(WithTemperature vapour, WithTemperature liquid, double x) {
  x = LimitToRange(0.0, 1.0, x);
  return {x * vapour.value + (1.0 - x) * liquid.value, liquid.t};
}

/// A vapour fraction that stays inside the two-phase region through a small isentropic change.
double WellInside(double x) { return LimitToRange(0.0006, 0.9994, x); }

/// The volume at p and s by the lever rule, carried on beyond the saturation line if need be.
double LeverVolume(const TCompound& c, Basis basis, double p, double s) {
  return LinInterpol(s, c.SpSatl(basis, p), c.SpSatg(basis, p), c.VpSatl(basis, p), c.VpSatg(basis, p));
}

/// -(v / p) (dp/dv) along the isentrope through the wet state, by a difference over that share of p to either side.
double WetIsentropicExponent(const TCompound& c, Basis basis, double p, double x, double share) {
  const double s = c.Spx(basis, p, x);
  const double v = c.Vpx(basis, p, x);
  const double p1 = (1.0 - share) * p;
  const double p2 = (1.0 + share) * p;
  const auto exponent = [&](double dv) { return -v / p * DivDbl(p2 - p1, dv); };
  const auto isWet = [](double quality) { return kDriestLiquid <= quality && quality <= kWettestGas; };
  const auto [v1, x1] = c.Vps(basis, p1, s);
  const auto [v2, x2] = c.Vps(basis, p2, s);
  if ((isWet(x1) && isWet(x2)) || p2 > c.GetpCrit()) return exponent(v2 - v1);

  // Towards the critical point even this small step may end in one phase, whose exponent is not the wet one: the step
  // then follows the lever rule carried on past the saturation line.
  return exponent(LeverVolume(c, basis, p2, s) - LeverVolume(c, basis, p1, s));
}

/// The property of the liquid, the two phases or the gas, as x chooses. `basis` is empty for a property without one.
template <class OnePhase, class TwoPhases, class... OptionalBasis>
double ByQuality(const TCompound& c, OnePhase liquid, TwoPhases mixed, OnePhase gas, double p, double t, double x,
                 OptionalBasis... basis) {
  if (x < kDriestLiquid) return (c.*liquid)(basis..., kIntoLiquid * p, t);
  if (x <= kWettestGas) return (c.*mixed)(basis..., p, x);
  return (c.*gas)(basis..., kIntoGas * p, t);
}

/// The property of the two phases at (p, x) or of the stable phase at (p, t), as the mode chooses.
template <class TwoPhases, class StablePhase>
WithTemperatureAndQuality ByMode(const TCompound& c, TwoPhases mixed, StablePhase stable, Basis basis, PtxMode mode,
                                 double p, double t, double x) {
  c.CheckPressure(p);
  c.CheckTemperature(t);
  if (mode == PtxMode::PressureQuality) {
    const auto [value, tSaturation] = (c.*mixed)(basis, p, x);
    return {value, tSaturation, x};
  }
  if (mode == PtxMode::PressureTemperature) {
    const auto [value, xFound] = (c.*stable)(basis, p, t);
    return {value, t, xFound};
  }
  return {0.0, t, x};
}

}  // namespace

// Two phases at p.

WithTemperature TCompound::Zpx(double p, double x) const {
  KALVOR_ROUTINE("TCompound.Zpx");
  CheckSaturationPressure(p, pLow);
  return LeverRule(ZpSatg(p), ZpSatl(p), x);
}

WithTemperature TCompound::Gpx(Basis basis, double p, double x) const {
  KALVOR_ROUTINE("TCompound.Gpx");
  CheckSaturationPressure(p, pLow);
  return LeverRule(GpSatg(basis, p), GpSatl(basis, p), x);
}

WithTemperature TCompound::Hpx(Basis basis, double p, double x) const {
  KALVOR_ROUTINE("TCompound.Hpx");
  CheckSaturationPressure(p, pLow);
  return LeverRule(HpSatg(basis, p), HpSatl(basis, p), x);
}

WithTemperature TCompound::Spx(Basis basis, double p, double x) const {
  KALVOR_ROUTINE("TCompound.Spx");
  CheckSaturationPressure(p, pLow);
  return LeverRule(SpSatg(basis, p), SpSatl(basis, p), x);
}

WithTemperature TCompound::Vpx(Basis basis, double p, double x) const {
  KALVOR_ROUTINE("TCompound.Vpx");
  CheckSaturationPressure(p, pLow);
  return LeverRule(VpSatg(basis, p), VpSatl(basis, p), x);
}

WithTemperature TCompound::Cppx(Basis /*basis*/, double p, double /*x*/) const {
  KALVOR_ROUTINE("TCompound.Cppx");
  return {kTwoPhaseCp, CheckedTSat(p)};
}

WithTemperature TCompound::Wpx(double p, double x) const {
  KALVOR_ROUTINE("TCompound.Wpx");
  CheckSaturationPressure(p, pLow);
  const auto [v, t] = Vpx(Basis::PerKg, p, WellInside(x));
  return {SqrRoot(kPascalPerBar * p * Kappapx(p, x) * v), t};
}

double TCompound::Kappapx(double p, double x) const {
  KALVOR_ROUTINE("TCompound.Kappapx");
  CheckSaturationPressure(p, pLow);
  const double exponent = WetIsentropicExponent(*this, Basis::PerKg, p, WellInside(x), 0.0005);
  // At a few pressures the step straddles a jump of the saturated volumes.
  if (!(exponent > 0.0)) RaiseCompoundError(CompoundError::PressureOutOfRange, {p});
  return exponent;
}

// A throttled two-phase fluid follows the saturation line.
WithTemperature TCompound::JTCoefpx(double p, double /*x*/) const {
  KALVOR_ROUTINE("TCompound.Kappapx");
  const double t = CheckedTSat(p);
  const double p2 = 0.9999 * p;
  return {DivDbl(TSat(p2) - t, p2 - p), t};
}

// Two phases at t.

double TCompound::CheckedTwoPhasePressure(double t) const {
  constexpr double kColdest = -180.0;
  CheckTemperature(t);
  CheckBounds(CompoundError::SupercriticalTemperature, t, kColdest, HottestTwoPhaseTemperature());
  return pSat(t);
}

WithPressure TCompound::Ztx(double t, double x) const {
  KALVOR_ROUTINE("TCompound.Ztx");
  const double p = CheckedTwoPhasePressure(t);
  return {Zpx(p, x), p};
}

WithPressure TCompound::Gtx(Basis basis, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Gtx");
  const double p = CheckedTwoPhasePressure(t);
  return {Gpx(basis, p, x), p};
}

WithPressure TCompound::Htx(Basis basis, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Htx");
  const double p = CheckedTwoPhasePressure(t);
  return {Hpx(basis, p, x), p};
}

WithPressure TCompound::Stx(Basis basis, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Stx");
  const double p = CheckedTwoPhasePressure(t);
  return {Spx(basis, p, x), p};
}

WithPressure TCompound::Vtx(Basis basis, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Vtx");
  const double p = CheckedTwoPhasePressure(t);
  return {Vpx(basis, p, x), p};
}

WithPressure TCompound::Wtx(double t, double x) const {
  KALVOR_ROUTINE("TCompound.Wtx");
  const double p = CheckedTwoPhasePressure(t);
  return {Wpx(p, x), p};
}

WithPressure TCompound::Kappatx(double t, double x) const {
  KALVOR_ROUTINE("TCompound.Kappatx");
  const double p = CheckedTwoPhasePressure(t);
  return {Kappapx(p, x), p};
}

WithPressure TCompound::Cptx(Basis /*basis*/, double t, double /*x*/) const {
  KALVOR_ROUTINE("TCompound.Cptx");
  return {kTwoPhaseCp, CheckedTwoPhasePressure(t)};
}

// The phase that x chooses.

double TCompound::Zmptx(double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Zmptx");
  return ByQuality(*this, &TCompound::Zptl, &TCompound::Zpx, &TCompound::Zptg, p, t, x);
}

double TCompound::Gmptx(Basis basis, double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Gmptx");
  return ByQuality(*this, &TCompound::Gptl, &TCompound::Gpx, &TCompound::Gptg, p, t, x, basis);
}

double TCompound::Hmptx(Basis basis, double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Hmptx");
  return ByQuality(*this, &TCompound::Hptl, &TCompound::Hpx, &TCompound::Hptg, p, t, x, basis);
}

double TCompound::Smptx(Basis basis, double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Smptx");
  return ByQuality(*this, &TCompound::Sptl, &TCompound::Spx, &TCompound::Sptg, p, t, x, basis);
}

double TCompound::Vmptx(Basis basis, double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Vmptx");
  return ByQuality(*this, &TCompound::Vptl, &TCompound::Vpx, &TCompound::Vptg, p, t, x, basis);
}

double TCompound::Cpmptx(Basis basis, double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Cpmptx");
  return ByQuality(*this, &TCompound::Cpptl, &TCompound::Cppx, &TCompound::Cpptg, p, t, x, basis);
}

double TCompound::Wmptx(double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Smptx");
  return ByQuality(*this, &TCompound::Wptl, &TCompound::Wpx, &TCompound::Wptg, p, t, x);
}

double TCompound::Kappamptx(double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Vmptx");
  return ByQuality(*this, &TCompound::Kappaptl, &TCompound::Kappapx, &TCompound::Kappaptg, p, t, x);
}

double TCompound::JTCoefmptx(double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Cpmptx");
  return ByQuality(*this, &TCompound::JTCoefptl, &TCompound::JTCoefpx, &TCompound::JTCoefptg, p, t, x);
}

double TCompound::Kappaptx(double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Kappaptx");
  CheckState(p, t);
  return x > 0.0 && x < 1.0 ? WetIsentropicExponent(*this, Basis::PerKmol, p, x, 0.005) : Kappapt(p, t).value;
}

// The state that the mode chooses.

WithTemperatureAndQuality TCompound::Gptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Gptx");
  return ByMode(*this, &TCompound::Gpx, &TCompound::Gpt, basis, mode, p, t, x);
}

WithTemperatureAndQuality TCompound::Hptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Hptx");
  return ByMode(*this, &TCompound::Hpx, &TCompound::Hpt, basis, mode, p, t, x);
}

WithTemperatureAndQuality TCompound::Sptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Sptx");
  return ByMode(*this, &TCompound::Spx, &TCompound::Spt, basis, mode, p, t, x);
}

WithTemperatureAndQuality TCompound::Vptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Vptx");
  return ByMode(*this, &TCompound::Vpx, &TCompound::Vpt, basis, mode, p, t, x);
}

WithTemperatureAndQuality TCompound::Cpptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_ROUTINE("TCompound.Cpptx");
  return ByMode(*this, &TCompound::Cppx, &TCompound::Cppt, basis, mode, p, t, x);
}

}  // namespace kalvor
