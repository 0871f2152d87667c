#include "compounds/eos/lee_kesler_roots.h"

namespace kalvor::lee_kesler {
namespace {

constexpr double kVolumeTolerance = 1.0e-12;  // relative

/// How the gas and the liquid differ in their secant search for the density.
struct DensitySearch {
  double secondPoint;     ///< as a multiple of the first
  double largestStep;     ///< relative
  double keepSlopeBelow;  ///< a step, kmol/m3
  int maxSteps;
  bool mustConverge;
};

/// Solves p V / (R T) = Z(V / shift) from `VrStart`. Just below the critical point the equation's own two-phase loop
/// is narrower than the real fluid's, and a shift other than 1 moves the root outwards.
Root SolveDensity(const Isotherm& isotherm, const ReducedState& state, double VrStart, double shift,
                  const DensitySearch& rules) {
  const double idealDensity = DivDbl(1.0, state.IdealVr());
  double Z = 0.0;
  const auto residual = [&](double density) {
    Z = isotherm.ZAtDensity(density * shift);
    return idealDensity / density - Z;
  };

  const double start = DivDbl(1.0, VrStart);
  Secant search(residual, start, rules.secondPoint * start);
  for (int step = 1; step <= rules.maxSteps || rules.mustConverge; ++step) {
    CheckStepCount(kVolumeNotFound, step, rules.maxSteps);
    search.MoveWithinFactors(1.0 - rules.largestStep, 1.0 + rules.largestStep);
    if (search.Step() < kVolumeTolerance * search.X()) return {1.0 / search.X(), Z};
    if (search.Step() > rules.keepSlopeBelow * state.Vref) search.RenewSlope();
  }
  return {1.0 / search.X(), Z, false};
}

/// Narrows [low, high], with the residual positive at `high` and not at `low`, to the tolerance and gives its upper
/// end. A bisection cannot leave the bracket, so it finds the root that the bracket holds however flat the isotherm is.
template <class Residual>
double Bisect(const Residual& residual, double low, double high) {
  for (int step = 1; !(high - low < kVolumeTolerance * high); ++step) {
    CheckStepCount(kVolumeNotFound, step, kMaxSteps);
    const double middle = (high + low) / 2.0;
    (residual(middle) > 0.0 ? high : low) = middle;
  }
  return high;
}

/// The shift of the liquid's root just below the critical point (see SolveDensity).
double LiquidShift(const ReducedState& state, double prLiquid) {
  constexpr double kFull = 1.015;
  if (!LiquidRootIsShifted(state.Tr, prLiquid)) return 1.0;
  const double share = LiquidShiftShare(state.Tr, state.pr);
  return share == 1.0 ? kFull : 1.0 + share * (kFull - 1.0);
}

/// The shift of the gas's root (see SolveDensity) whose full value is `full`.
double GasShift(double full, double Tr) {
  const double share = GasShiftShare(Tr);
  return share == 1.0 ? full : 1.0 - share * (1.0 - full);
}

double RackettVr(double Tr, double ZRA) { return Power(ZRA, 1.0 + Power(1.0 - Tr, 2.0 / 7.0)); }

/// Whether the pressure rises as the volume falls at Vr, where the residual of a vapour scan is `atVr`: that residual
/// over the volume has the sign of p - p(Vr), so there it falls with the volume.
template <class Residual>
bool PressureRisesInwards(const Residual& residual, double Vr, double atVr) {
  constexpr double kSlopeStep = 1.0e-7;  // relative
  const double smaller = (1.0 - kSlopeStep) * Vr;
  return residual(smaller) / smaller < atVr / Vr;
}

/// Where the search for a gas's root hidden next to the end of its branch ended.
struct EndOfGasBranch {
  double Vr;
  bool isRoot;  ///< or else the end of the branch, which reaches no root
};

/// The gas's root hidden between `low`, where the isotherm is unstable, and `high`, on the gas's branch, where the
/// residual is positive at both: next to the end of the gas's branch its root and the unstable one lie so close that a
/// scan's step may pass both. The residual is least at that end, where the pressure stops rising as the volume falls;
/// the bracket narrows on it until the residual falls below zero, or the end is found and it does not.
template <class Residual>
EndOfGasBranch FindHiddenGasRoot(const Residual& residual, double low, double high) {
  constexpr double kEndOfBranch = 1.0e-10;  // relative
  constexpr int kMostHalvings = 40;
  for (int halving = 1; halving <= kMostHalvings && !(high - low < kEndOfBranch * high); ++halving) {
    const double middle = (high + low) / 2.0;
    const double atMiddle = residual(middle);
    if (!(atMiddle > 0.0)) return {Bisect(residual, middle, high), true};
    (PressureRisesInwards(residual, middle, atMiddle) ? high : low) = middle;
  }
  return {high, false};
}

}  // namespace

std::optional<Root> ScanForVapour(const Isotherm& isotherm, const ReducedState& state, BeyondGasBranch beyondBranch) {
  constexpr double kScanStep = 0.05;
  constexpr int kScanSteps = 19;  // one more would reach zero volume
  const double shift = GasShift(0.98, state.Tr);
  const double ideal = state.IdealVr();
  double Z = 0.0;
  const auto residual = [&](double Vr) {
    Z = isotherm.ZFunc(Vr / shift);
    return Vr / ideal - Z;
  };

  double high = ideal;
  double low = 0.0;
  const int firstSign = Sign(residual(high));
  bool onGasBranch = true;
  for (int step = 1;; ++step) {
    if (step > kScanSteps) return std::nullopt;
    low = (1.0 - kScanStep * step) * ideal;
    const double atLow = residual(low);
    if (Sign(atLow) != firstSign) break;
    // The first step that lands where the isotherm is unstable has passed the end of the gas's branch, and may have
    // passed its root with it; further down lies only the liquid's.
    if (onGasBranch && firstSign > 0 && !PressureRisesInwards(residual, low, atLow)) {
      const EndOfGasBranch end = FindHiddenGasRoot(residual, low, high);
      if (end.isRoot) return Root{end.Vr, Z};
      if (beyondBranch == BeyondGasBranch::EndStandsIn) {
        residual(end.Vr);  // leaves Z at the end
        return Root{end.Vr, Z};
      }
      onGasBranch = false;
    }
    high = low;
  }
  return Root{Bisect(residual, low, high), Z};
}

Root ScanForLiquid(const Isotherm& isotherm, const ReducedState& state, double ZRA, double prLiquid) {
  constexpr double kScanStep = 0.01;  // relative
  constexpr double kCompressedStart = 0.8;
  // The root can lie far from the Rackett volume of a compound whose ZRA is small: that of the reference fluid of
  // hydrogen cyanide at 0.996 Tc and its critical pressure lies 1.87 times above the start, 63 steps up, so that with
  // the secant's 50 steps the scan gave up short of it and HCN had no liquid from 0.99 to 1.01 of pc there. The scan
  // stops where the liquid branch ends; its steps reach 7.3 times the start.
  constexpr int kMostScanSteps = 200;
  const double shift = LiquidShift(state, prLiquid);
  const double ideal = state.IdealVr();
  double Z = 0.0;
  // Vr / ideal - Z has the sign of p - p(Vr): negative where the fluid is compressed.
  const auto residual = [&](double Vr) {
    Z = isotherm.ZFunc(Vr / shift);
    return Vr / ideal - Z;
  };
  // p - p(Vr), reduced, which rises with the volume as long as the liquid is stable.
  const auto expansion = [&](double Vr, double r) { return r * state.Tr / Vr; };

  double low = kCompressedStart * RackettVr(state.Tr, ZRA);
  double atLow = residual(low);
  for (int step = 1; !(atLow < 0.0); ++step) {
    CheckStepCount(kVolumeNotFound, step, kMaxSteps);
    low *= kCompressedStart;
    atLow = residual(low);
  }
  for (int step = 1;; ++step) {
    CheckStepCount(kVolumeNotFound, step, kMostScanSteps);
    const double high = (1.0 + kScanStep) * low;
    const double atHigh = residual(high);
    if (atHigh > 0.0) return Root{Bisect(residual, low, high), Z};
    // Past the end of the liquid branch without reaching the pressure: the equation has no liquid here.
    if (!(expansion(high, atHigh) > expansion(low, atLow))) CheckStepCount(kVolumeNotFound, kMaxSteps + 1, kMaxSteps);
    low = high;
    atLow = atHigh;
  }
}

Root SolveGasDensity(const Isotherm& isotherm, const ReducedState& state, double VrStart, double secondDensity) {
  const double shift = state.pr < 1.05 ? GasShift(0.985, state.Tr) : 1.0;
  return SolveDensity(isotherm, state, VrStart, shift,
                      {.secondPoint = secondDensity,
                       .largestStep = 0.1,
                       .keepSlopeBelow = 1.0e-6,
                       .maxSteps = 21,
                       .mustConverge = false});
}

Root SolveLiquidDensity(const Isotherm& isotherm, const ReducedState& state, double ZRA, double prLiquid) {
  return SolveDensity(isotherm, state, RackettVr(state.Tr, ZRA), LiquidShift(state, prLiquid),
                      {.secondPoint = 1.001,
                       .largestStep = 0.05,
                       .keepSlopeBelow = 1.0e-8,
                       .maxSteps = kMaxSteps,
                       .mustConverge = true});
}

}  // namespace kalvor::lee_kesler
