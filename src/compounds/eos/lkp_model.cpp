#include "compounds/eos/lkp_model.h"

#include <algorithm>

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
constexpr bool InCriticalBox(double Tr, double pr, double prMargin) {
  return Tr > 0.99 && Tr < 1.01 && pr > 1.0 - prMargin && pr < 1.0 + prMargin;
}

Root GasRoot(const Isotherm& isotherm, const ReducedState& state, double zStart) {
  KALVOR_ROUTINE("TPC_LKP_EOSModel.Vptg.IterationLoop");
  if (NeedsVapourScan(state) || InCriticalBox(state.Tr, state.pr, 0.02)) {
    const std::optional<Root> root = ScanForVapour(isotherm, state);
    if (!root) CheckStepCount(lee_kesler::kVolumeNotFound, kMaxSteps + 1, kMaxSteps);
    return *root;
  }
  return SolveGasDensity(isotherm, state, zStart * state.IdealVr(), 0.99);
}

Root LiquidRoot(const TCompound& compound, const Isotherm& isotherm, const ReducedState& state) {
  KALVOR_ROUTINE("TPC_LKP_EOSModel.Vptl.IterationLoop");
  const double ZRA = compound.Estimates().ZRA;
  double pr = state.pr;
  if (state.Tr > 0.98) {  // Further down the saturation pressure does not matter.
    pr = std::max(pr, lee_kesler::pSatLeeKeslerRed(state.Tr, compound.Estimates().OmegaLK));
    if (InCriticalBox(state.Tr, pr, 0.01)) return ScanForLiquid(isotherm, state, ZRA, pr);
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
    if (state.Tr >= 0.99999) state.Tr = 0.99998;  // There is no liquid beyond; the last one stands in.
    Phase liquid(compound, state);
    liquid.simple_root_ = LiquidRoot(compound, liquid.simple_, state);
    // Methane and everything more volatile is a simple fluid as a liquid.
    liquid.simple_only_ = !(compound.GetTCrit() > Compound(id::kCH4).GetTCrit());
    if (!liquid.simple_only_) liquid.reference_root_ = LiquidRoot(compound, liquid.reference_, state);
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
    return simple_only_ ? simple : lee_kesler::Interpolate(simple, property(reference_, reference_root_), omega_);
  }

  ReducedState state_;
  double omega_;
  Isotherm simple_, reference_;
  Root simple_root_{}, reference_root_{};
  bool simple_only_ = false;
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

double TPC_LKP_EOSModel::pSat(const TCompound& compound, double T) const {
  KALVOR_ROUTINE("TPC_LKP.EOSModel.pSat");
  constexpr double kTolerance = 1.0e-6;
  constexpr double kKeepSlopeBelow = 0.001;

  if (compound.HasVPCorrelation) return TPC_PhaseModel::pSat(compound, T);
  const double Tr = DivDbl(T, compound.GetTCrit());
  const double estimate = pSatEstimate(compound, Tr);
  // Near the critical point the cubic's roots merge, and at low pressure its liquid root loses its digits.
  if (QuickPSat || Tr > 0.995 || Tr < 0.45 || estimate < 0.1) return estimate;

  const auto fugacityGap = [&](double lnP) {
    const VapourAndLiquid lnPhi = LnFug(FluidVolume(compound, Expon(lnP), T));
    return lnPhi.liquid - lnPhi.vapour;
  };
  Secant search(fugacityGap, ELog(estimate), ELog(0.99 * estimate));
  for (int step = 1;; ++step) {
    CheckStepCount("Too many iteration in saturation pressure calculation", step, kMaxSteps);
    search.MoveTo(search.Proposal());
    if (std::abs(search.F()) < kTolerance) return Expon(search.X());
    if (search.Step() > kKeepSlopeBelow) search.RenewSlope();
  }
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
      return {FluidPressureSinglePhase(compound, FluidSide::Liquid, V, T), 0.0, FluidRegion::Liquid};
    }
    if (V <= Vv) return {pSaturation, DivDbl(V - Vl, Vv - Vl), FluidRegion::TwoPhase};
  }
  return {FluidPressureSinglePhase(compound, FluidSide::Gas, V, T), 1.0, FluidRegion::Gas};
}

double TPC_LKP_EOSModel::FluidPressureSinglePhase(const TCompound& compound, FluidSide side, double V, double T) const {
  KALVOR_ROUTINE("TCompound.FluidProp.FluidPressure.FluidPressureSinglePhase");
  return lee_kesler::SolvePressure(V, T, [&](double p) { return DepartureVolume(compound, side, p, T); });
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
