// The searches on the Lee-Kesler equation that pure compounds and mixtures share.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "compounds/eos/lee_kesler.h"
#include "compounds/gas_constant.h"
#include "compounds/secant.h"
#include "foundation/units.h"

namespace kalvor::lee_kesler {

/// From this reduced temperature up to 1 the root of the gas is shifted outwards.
inline constexpr double kShiftedGasTr = 0.96;
constexpr bool GasRootIsShifted(double Tr) { return Tr > kShiftedGasTr && Tr < 1.0; }

/// From 0 at s = 0 to 1 at s = 1 with a level start and end, so that a share that follows it leaves no kink in what it
/// shares out.
constexpr double SmoothStep(double s) { return s * s * (3.0 - 2.0 * s); }

/// Over this span of reduced temperature above kShiftedGasTr the shift of the gas's root grows in.
inline constexpr double kGrowingGasBand = 0.02;
constexpr bool GasShiftGrows(double Tr) { return GasRootIsShifted(Tr) && (Tr - kShiftedGasTr) / kGrowingGasBand < 1.0; }

/// From this reduced temperature up to 1 the shift of the gas's root fades.
inline constexpr double kFadingGasTr = 0.99;

/// The share of the full shift of the gas's root at the reduced temperature Tr. It grows along a smooth step over the
/// fiftieth of Tc above 0.96 Tc, so that the gas's volume and enthalpy run on continuously, and so do their slopes;
/// grown faster, the shift would raise the saturated vapour's enthalpy towards Tc. It fades along a smooth step over
/// the hundredth of Tc below Tc, so that they run on there as well.
constexpr double GasShiftShare(double Tr) {
  if (!GasRootIsShifted(Tr)) return 0.0;
  const double growing = std::min(1.0, (Tr - kShiftedGasTr) / kGrowingGasBand);
  const double fading = std::min(1.0, (1.0 - Tr) / (1.0 - kFadingGasTr));
  return std::min(growing == 1.0 ? 1.0 : SmoothStep(growing), fading == 1.0 ? 1.0 : SmoothStep(fading));
}

/// Above this reduced temperature and below this reduced pressure (that of saturation if it is higher) the root of the
/// liquid is shifted outwards. Its properties jump at the edge in pressure; at that in temperature the shift grows in.
inline constexpr double kShiftedLiquidTr = 0.98;
inline constexpr double kShiftedLiquidPr = 1.05;
constexpr bool LiquidRootIsShifted(double Tr, double prLiquid) {
  return Tr > kShiftedLiquidTr && prLiquid < kShiftedLiquidPr;
}

/// Above pc the shift of the liquid's root fades below Tc over this band of reduced temperature, which narrows to
/// nothing within kLiquidFadeNarrowing of pc (reduced pressure above 1).
inline constexpr double kLiquidFadeBand = 0.005;
inline constexpr double kLiquidFadeNarrowing = 0.01;

/// The share of the full shift of the liquid's root at the reduced state (Tr, pr), where it is shifted. It grows along
/// a smooth step over the hundredth of Tc above 0.98 Tc, so that the liquid's volume and enthalpy run on, and so does
/// its heat capacity, which carries the growth. Above pc the liquid passes into the gas at Tc, and the gas's root is
/// not shifted there: the shift fades along a smooth step over the two-hundredth of Tc below Tc, so that the liquid's
/// volume and enthalpy run on into the gas's. Within the hundredth of pc above pc the band narrows to nothing, so that
/// the liquid also runs on into that below pc.
constexpr double LiquidShiftShare(double Tr, double pr) {
  constexpr double kGrowingBand = 0.01;  // of Tc
  const double growing = std::min(1.0, (Tr - kShiftedLiquidTr) / kGrowingBand);
  const double grown = growing == 1.0 ? 1.0 : SmoothStep(std::max(0.0, growing));
  if (!(pr > 1.0)) return grown;
  const double band = kLiquidFadeBand * std::min(1.0, (pr - 1.0) / kLiquidFadeNarrowing);
  return std::min(grown, SmoothStep(std::clamp((1.0 - Tr) / band, 0.0, 1.0)));
}

inline constexpr int kMaxSteps = 50;
inline constexpr std::string_view kVolumeNotFound = "Too many iterations. No of iterations:";

/// The state (p, T) of a fluid with the critical point (pc, Tc), in reduced terms; bar and K.
struct ReducedState {
  ReducedState(double p, double T, double pc, double Tc)
      : Tr(DivDbl(T, Tc)), pr(DivDbl(p, pc)), Vref(kGasConstant * Tc / (pc * kPascalPerBar)) {}

  double IdealVr() const { return DivDbl(Tr, pr); }

  double Tr, pr;
  double Vref;  ///< R Tc / pc, m3/kmol
};

/// A solution of the equation for one of its two fluids.
struct Root {
  double Vr = 0.0, Z = 0.0;
  bool converged = true;  ///< false where a search that may stop short ran out of steps
};

/// The equation is too flat to be solved around the critical point; there both fluids take the Zc of the real one.
inline Root CriticalRoot(const ReducedState& state, double Zc) {
  const double Z = 1.01 * Zc;
  return {Z * state.IdealVr(), Z};
}

/// The region just below the critical point in which a secant would jump from the vapour's root to the liquid's. The
/// scan there damps the gas's shifted root by 0.98, where the secant below it damps it by 0.985, so that from 0.96 Tc
/// the gas's volume, enthalpy and entropy step at its lowest pressure.
inline constexpr double kVapourScanLowestTr = 0.95;
inline constexpr double kVapourScanLowestPr = 0.5;
constexpr bool VapourIsScanned(double Tr, double pr) {
  return Tr >= kVapourScanLowestTr && Tr < 1.0 && pr >= kVapourScanLowestPr;
}
inline bool NeedsVapourScan(const ReducedState& state) { return VapourIsScanned(state.Tr, state.pr); }

/// Whether the gas's root at Tr steps between the reduced pressures pr1 and pr2, where its search passes between the
/// secant and the scan: only where the root is shifted, as the two damp the shift differently.
constexpr bool GasRootStepsBetween(double Tr, double pr1, double pr2) {
  return GasRootIsShifted(Tr) && VapourIsScanned(Tr, pr1) != VapourIsScanned(Tr, pr2);
}

/// What a vapour scan takes where the gas's branch of the isotherm ends short of the pressure: the liquid's root
/// further down, or the end of the gas's branch, which runs on into the gas's root where that appears. A compound's
/// gas, and a mixture's, take the end however far short of the pressure it lies: just above the dew line from 0.96 Tc
/// and about 0.77 to 0.84 pc the equation's reference fluid has no gas root, and its end lies up to half a percent
/// short (argon at 40 bar). Its liquid root there would put argon's h 0.74 kJ/kg high, falling as the gas warms, and
/// oxygen's and methane's 5 kJ/kg low.
enum class BeyondGasBranch { LiquidRoot, EndStandsIn };

/// Finds the vapour root there: down from the ideal-gas volume, then by bisection. Empty when it meets none. Above the
/// critical temperature the isotherm has one root, and this finds it where a secant would not converge.
std::optional<Root> ScanForVapour(const Isotherm& isotherm, const ReducedState& state,
                                  BeyondGasBranch beyondBranch = BeyondGasBranch::LiquidRoot);

/// Finds the liquid root of SolveLiquidDensity where the isotherm is too flat for its secant: up from a compressed
/// volume in small steps, then by bisection, so that it cannot reach the vapour's root. Raises where the liquid branch
/// ends short of the pressure.
Root ScanForLiquid(const Isotherm& isotherm, const ReducedState& state, double ZRA, double prLiquid);

/// A secant on the density from `VrStart` and from `secondDensity` times its density. Where there is no gas root,
/// its last point stands in, marked as not converged.
Root SolveGasDensity(const Isotherm& isotherm, const ReducedState& state, double VrStart, double secondDensity);

/// The same for a liquid, from the Rackett volume for the compressibility factor `ZRA`; raises when it finds none.
/// `prLiquid` is the reduced pressure, but no less than that of saturation.
Root SolveLiquidDensity(const Isotherm& isotherm, const ReducedState& state, double ZRA, double prLiquid);

/// The pressure, bar, at which `volumeAt(p)` is V, m3/kmol: a secant from `estimate`, or else from the pressure of the
/// ideal gas at T. It tries no pressure above `highest`, such as that at which the gas would condense.
template <class Volume>
double SolvePressure(double V, double T, const Volume& volumeAt, std::optional<double> estimate = std::nullopt,
                     double highest = std::numeric_limits<double>::infinity()) {
  constexpr double kKeepSlopeBelow = 0.001;  // a relative step
  const double RT = kGasConstant * T;
  const double tolerance = 1.0e-15 * RT;  // m3/kmol

  const double start = std::min(estimate.value_or(DivDbl(RT, V) / kPascalPerBar), highest);
  Secant search([&](double p) { return V - volumeAt(p); }, start, 0.99 * start);
  for (int step = 1;; ++step) {
    CheckStepCount("Too many iteration in gas pressure calculation", step, kMaxSteps);
    search.MoveTo(std::min(LimitToRange(0.8 * search.X(), 1.25 * search.X(), search.Proposal()), highest));
    if (std::abs(search.F()) < tolerance) return search.X();
    if (search.Step() > kKeepSlopeBelow * search.X()) search.RenewSlope();
  }
}

}  // namespace kalvor::lee_kesler
