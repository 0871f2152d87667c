#include "compounds/eos/lkp_model.h"

#include <algorithm>
#include <limits>

#include "compounds/compound.h"
#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/gas_constant.h"
#include "compounds/registry.h"
#include "compounds/secant.h"
#include "compounds/switches.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

std::unique_ptr<TPC_LKP_EOSModel> LKPModel;

namespace {

using lee_kesler::Isotherm;
using lee_kesler::kMaxSteps;
using lee_kesler::ReducedState;
using lee_kesler::Root;

ReducedState Reduce(const TCompound& compound, double p, double T) {
  return {p, T, compound.GetpCrit(), compound.GetTCrit()};
}

/// Around the critical point the isotherms are so flat that a secant does not converge; there the root is bracketed.
/// The box spans these reduced temperatures, and reduced pressures within a margin of 1, wider for the gas.
constexpr double kCriticalBoxLowestTr = 0.99;
constexpr double kCriticalBoxHighestTr = 1.01;
constexpr double kGasBoxPrMargin = 0.02;
constexpr double kLiquidBoxPrMargin = 0.01;

constexpr bool InCriticalBox(double Tr, double pr, double prMargin) {
  return Tr > kCriticalBoxLowestTr && Tr < kCriticalBoxHighestTr && pr > 1.0 - prMargin && pr < 1.0 + prMargin;
}

// The saturation pressure comes from the cubic equation where it can, and from the Lee-Kesler estimate at low pressure,
// where the cubic's liquid root loses its digits, and near the critical point, where its roots merge. The two differ
// by up to a fifth at 0.1 bar and by 0.1 to 0.4 % at 0.995 Tc, so across a band at either end the one hands over to the
// other, linearly in ln p.
constexpr double kLowestSolvedEstimate = 0.1;  // bar
constexpr double kFullySolvedEstimate = 0.2;   // bar
constexpr double kFullySolvedTr = 0.99;
constexpr double kHighestSolvedTr = 0.995;

/// The share of the solved pressure in ln p at the reduced temperature Tr where the estimate is `estimate`, bar.
double SolvedShare(double Tr, double estimate) {
  const double fromBelow = ELog(estimate / kLowestSolvedEstimate) / ELog(kFullySolvedEstimate / kLowestSolvedEstimate);
  const double fromAbove = (kHighestSolvedTr - Tr) / (kHighestSolvedTr - kFullySolvedTr);
  return std::min({1.0, fromBelow, fromAbove});
}

/// The pressure above `lowest`, bar, at which the liquid, whose volume `volumeAt(p)` falls with p, has the volume V,
/// which is smaller than that at `lowest`: bracketed by doubling the pressure, then bisected.
template <class Volume>
double BisectLiquidPressure(double V, const Volume& volumeAt, double lowest) {
  constexpr int kMostDoublings = 20;
  constexpr int kMostHalvings = 100;
  constexpr double kTolerance = 1.0e-14;  // relative
  double low = lowest, high = 2.0 * lowest;
  for (int doubling = 1; !(volumeAt(high) < V); ++doubling, high *= 2.0) {
    CheckStepCount(lee_kesler::kVolumeNotFound, doubling, kMostDoublings);
    low = high;
  }
  for (int halving = 1; !(high - low < kTolerance * high); ++halving) {
    CheckStepCount(lee_kesler::kVolumeNotFound, halving, kMostHalvings);
    const double middle = (low + high) / 2.0;
    (volumeAt(middle) < V ? high : low) = middle;
  }
  return (low + high) / 2.0;
}

Root GasRoot(const Isotherm& isotherm, const ReducedState& state, double zStart) {
  KALVOR_ROUTINE("TPC_LKP_EOSModel.Vptg.IterationLoop");
  if (NeedsVapourScan(state) || InCriticalBox(state.Tr, state.pr, kGasBoxPrMargin)) {
    const std::optional<Root> root = ScanForVapour(isotherm, state, lee_kesler::BeyondGasBranch::EndStandsIn);
    if (!root) CheckStepCount(lee_kesler::kVolumeNotFound, kMaxSteps + 1, kMaxSteps);
    return *root;
  }
  const Root root = SolveGasDensity(isotherm, state, zStart * state.IdealVr(), 0.99);
  // Above Tc the isotherm has one root, but near pc it is so flat that the secant, which keeps its slope once its
  // steps are short, may run out of steps on its way there. It starts again from where it stopped, with a slope taken
  // there; should that not converge either, the root is bracketed, as in the critical box.
  if (root.converged || state.Tr < 1.0) return root;
  constexpr double kRestartDensity = 1.0001;  // of the first point, for the second
  if (const Root again = SolveGasDensity(isotherm, state, root.Vr, kRestartDensity); again.converged) return again;
  const std::optional<Root> bracketed = ScanForVapour(isotherm, state);
  return bracketed ? *bracketed : root;
}

/// The liquid root from the Rackett volume for the compressibility factor `ZRA`.
Root LiquidRoot(const TCompound& compound, const Isotherm& isotherm, const ReducedState& state, double ZRA) {
  KALVOR_ROUTINE("TPC_LKP_EOSModel.Vptl.IterationLoop");
  double pr = state.pr;
  if (state.Tr > 0.98) {  // Further down the saturation pressure does not matter.
    pr = std::max(pr, lee_kesler::pSatLeeKeslerRed(state.Tr, compound.Estimates().OmegaLK));
    if (InCriticalBox(state.Tr, pr, kLiquidBoxPrMargin)) return ScanForLiquid(isotherm, state, ZRA, pr);
  }
  return SolveLiquidDensity(isotherm, state, ZRA, pr);
}

/// The roots of both fluids for one phase of a compound, from which its volume and departures are interpolated.
class Phase {
 public:
  static Phase Gas(const TCompound& compound, double p, double T, double zStart) {
    KALVOR_ROUTINE("TPC_LKP_EOSModel.Vptg");
    Phase gas(compound, Reduce(compound, p, T));
    gas.simple_root_ = GasRoot(gas.simple_, gas.state_, zStart);
    gas.reference_root_ = GasRoot(gas.reference_, gas.state_, zStart);
    return gas;
  }

  static Phase Liquid(const TCompound& compound, double p, double T) {
    KALVOR_ROUTINE("TPC_LKP_EOSModel.Vptl");
    ReducedState state = Reduce(compound, p, T);
    // Below pc there is no liquid beyond; the last one stands in. Above pc the isotherm has one root, which the liquid
    // shares with the gas from Tc on.
    if (state.Tr >= 0.99999 && !(state.pr > 1.0)) state.Tr = 0.99998;
    Phase liquid(compound, state);
    const double ZRA = compound.Estimates().ZRA;
    liquid.simple_root_ = LiquidRoot(compound, liquid.simple_, state, ZRA);
    // Methane and everything more volatile is a simple fluid as a liquid, but for the approach to Tc above pc. Its
    // reference fluid's root is sought from that fluid's own volume: from the Rackett volume of hydrogen or neon the
    // search does not find it.
    const bool light = !(compound.GetTCrit() > Compound(id::kCH4).GetTCrit());
    if (light) liquid.reference_share_ = lee_kesler::LightLiquidReferenceShare(state.pr, state.Tr);
    if (liquid.reference_share_ > 0.0) {
      liquid.reference_root_ = LiquidRoot(compound, liquid.reference_, state, light ? lee_kesler::kReferenceZc : ZRA);
    }
    return liquid;
  }

  /// The phase to which the departures refer.
  static Phase Of(const TCompound& compound, FluidSide side, double p, double T) {
    return side == FluidSide::Gas ? Gas(compound, p, T, 1.0) : Liquid(compound, p, T);
  }

  double Volume() const {
    return state_.Vref * state_.IdealVr() * Interpolate([](const Isotherm&, Root root) { return root.Z; });
  }
  /// (H ideal - H) / (R Tc).
  double Enthalpy() const {
    return Interpolate([](const Isotherm& fluid, Root root) { return fluid.HFunc(root.Vr, root.Z); });
  }
  /// (S ideal - S) / R.
  double Entropy() const {
    return Interpolate([](const Isotherm& fluid, Root root) { return fluid.SFunc(root.Vr, root.Z); });
  }
  /// (G ideal - G) / (R Tc).
  double GibbsEnergy() const { return Enthalpy() - state_.Tr * Entropy(); }

 private:
  Phase(const TCompound& compound, const ReducedState& state)
      : state_(state),
        omega_(compound.Estimates().OmegaLK),
        simple_(lee_kesler::kSimpleFluid, state.Tr),
        reference_(lee_kesler::kReferenceFluid, state.Tr) {}

  template <class Property>
  double Interpolate(Property property) const {
    const double simple = property(simple_, simple_root_);
    if (reference_share_ == 0.0) return simple;
    const double both = lee_kesler::Interpolate(simple, property(reference_, reference_root_), omega_);
    return reference_share_ == 1.0 ? both : simple + reference_share_ * (both - simple);
  }

  ReducedState state_;
  double omega_;
  Isotherm simple_, reference_;
  Root simple_root_{}, reference_root_{};
  double reference_share_ = 1.0;
};

}  // namespace

CubicSolution TPC_LKP_EOSModel::FluidVolume(const TCompound& compound, double p, double T) const {
  constexpr double kTwo27ths = 0.074074074;
  const double RT = kGasConstant * T;
  const double idealVolume = DivDbl(RT, p * kPascalPerBar);
  const double a = SoaveAlpha(DivDbl(T, compound.GetTCrit()), compound.Omega) * compound.SRKac;
  const double A = DivDbl(a, RT * idealVolume);
  const double B = compound.RKb / idealVolume;
  const CubicRoots roots = SolveRedlichKwong(A, B, kTwo27ths);
  return {A, B, roots, roots.Zl * idealVolume, roots.Zv * idealVolume};
}

VapourAndLiquid TPC_LKP_EOSModel::LnFug(const CubicSolution& cubic) const {
  const auto lnPhi = [&](double Z) {
    return Z - 1.0 - ELog(Z - cubic.B) - DivDbl(cubic.A, cubic.B) * ELog(1.0 + cubic.B / Z);
  };
  return {lnPhi(cubic.roots.Zv), cubic.roots.Zl > 0.0 ? lnPhi(cubic.roots.Zl) : 0.0};
}

/// The saturation pressure of the cubic equation, where the fugacities of its liquid and vapour roots agree, from the
/// estimate `start`; as its logarithm.
double TPC_LKP_EOSModel::EqualFugacityLnP(const TCompound& compound, double T, double start) const {
  constexpr double kTolerance = 1.0e-6;
  constexpr double kKeepSlopeBelow = 0.001;
  constexpr double kSameRoot = 1.0e-6;

  // Where the cubic has a single root, liquid and vapour coincide and their fugacities agree trivially. Such a pressure
  // is no solution: the search steps back towards the last one at which both phases exist.
  bool singleRoot = false;
  const auto fugacityGap = [&](double lnP) {
    const CubicSolution cubic = FluidVolume(compound, Expon(lnP), T);
    singleRoot = !(std::abs(cubic.roots.Zv - cubic.roots.Zl) >= kSameRoot);
    const VapourAndLiquid lnPhi = LnFug(cubic);
    return lnPhi.liquid - lnPhi.vapour;
  };
  const double lnStart = ELog(start);
  const double atStart = fugacityGap(lnStart);
  if (singleRoot) return lnStart;
  Secant search(fugacityGap, lnStart, atStart, ELog(0.99 * start));
  for (int step = 1;; ++step) {
    CheckStepCount("Too many iteration in saturation pressure calculation", step, kMaxSteps);
    const bool retreat = singleRoot;
    if (retreat) {
      search.Retreat((search.X() + search.PreviousX()) / 2.0);
    } else {
      search.MoveTo(search.Proposal());
    }
    if (singleRoot) continue;
    if (std::abs(search.F()) < kTolerance) return search.X();
    if (retreat || search.Step() > kKeepSlopeBelow) search.RenewSlope();
  }
}

double TPC_LKP_EOSModel::pSat(const TCompound& compound, double T) const {
  KALVOR_ROUTINE("TPC_LKP.EOSModel.pSat");
  if (compound.HasVPCorrelation) return TPC_PhaseModel::pSat(compound, T);
  const double Tr = DivDbl(T, compound.GetTCrit());
  const double estimate = pSatEstimate(compound, Tr);
  if (QuickPSat || Tr > kHighestSolvedTr || Tr < 0.45 || estimate < kLowestSolvedEstimate) return estimate;

  const double lnSolved = EqualFugacityLnP(compound, T, estimate);
  const double share = SolvedShare(Tr, estimate);
  if (share < 1.0) {
    const double lnEstimate = ELog(estimate);
    return Expon(lnEstimate + share * (lnSolved - lnEstimate));
  }
  return Expon(lnSolved);
}

double TPC_LKP_EOSModel::Vptg(const TCompound& compound, double p, double T, double zStart) const {
  return Phase::Gas(compound, p, T, zStart).Volume();
}

double TPC_LKP_EOSModel::Vptl(const TCompound& compound, double p, double T) const {
  return Phase::Liquid(compound, p, T).Volume();
}

double TPC_LKP_EOSModel::DepartureVolume(const TCompound& compound, FluidSide side, double p, double T) const {
  return Phase::Of(compound, side, p, T).Volume();
}

StateAtVolume TPC_LKP_EOSModel::FluidPressure(const TCompound& compound, double V, double T) const {
  KALVOR_ROUTINE("TCompound.FluidProp.FluidPressure");
  // The equation also has roots with a negative volume and pressure.
  if (!(V > 0.0)) compound.RaiseCompoundError(CompoundError::VolumeOutOfBounds, {V});
  if (!(T > compound.GetTCrit())) {
    const double pSaturation = pSat(compound, T);
    const double Vl = Vptl(compound, pSaturation, T);
    const double Vv = Vptg(compound, pSaturation, T, 1.0);
    if (V < Vl && V <= Vv) {
      return {FluidPressureSinglePhase(compound, FluidSide::Liquid, V, T, pSaturation), 0.0, FluidRegion::Liquid};
    }
    if (V <= Vv) return {pSaturation, DivDbl(V - Vl, Vv - Vl), FluidRegion::TwoPhase};
  }
  return {FluidPressureSinglePhase(compound, FluidSide::Gas, V, T), 1.0, FluidRegion::Gas};
}

double TPC_LKP_EOSModel::FluidPressureSinglePhase(const TCompound& compound, FluidSide side, double V, double T,
                                                  double lowest) const {
  KALVOR_ROUTINE("TCompound.FluidProp.FluidPressure.FluidPressureSinglePhase");
  const auto volumeAt = [&](double p) { return DepartureVolume(compound, side, p, T); };
  try {
    return lee_kesler::SolvePressure(V, T, volumeAt);
  } catch (const ESimError&) {
    // The secant, coming down from the ideal gas's pressure, may step past the end of the liquid's branch short of
    // the saturation pressure, or creep on with a slope that it keeps; there the pressure is bisected above it.
    // Nearer the critical temperature the liquid's volume need not fall with p, and a pressure so found may not be
    // the state's.
    if (!(lowest > 0.0) || !(T < kCriticalBoxLowestTr * compound.GetTCrit())) throw;
    return BisectLiquidPressure(V, volumeAt, lowest);
  }
}

double TPC_LKP_EOSModel::GExcess(const TCompound& compound, FluidSide side, double p, double T) const {
  KALVOR_ROUTINE("TPC_LKP_EOSModel_.GExcess");
  return kGasConstantKJ * compound.GetTCrit() * Phase::Of(compound, side, p, T).GibbsEnergy();
}

double TPC_LKP_EOSModel::HExcess(const TCompound& compound, FluidSide side, double p, double T) const {
  KALVOR_ROUTINE("TPC_LKP_EOSModel_.HExcess");
  return kGasConstantKJ * compound.GetTCrit() * Phase::Of(compound, side, p, T).Enthalpy();
}

double TPC_LKP_EOSModel::SExcess(const TCompound& compound, FluidSide side, double p, double T) const {
  KALVOR_ROUTINE("TPC_LKP_EOSModel_.SExcess");
  return kGasConstantKJ * Phase::Of(compound, side, p, T).Entropy();
}

}  // namespace kalvor
