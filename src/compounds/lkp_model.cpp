/*
 * Computes volumes, departures from the ideal gas, saturation pressure and pressure at a given
 * volume for a pure compound. Volumes and departures solve the Lee-Kesler equation for a simple
 * and a reference fluid at the compound's reduced state, then interpolate between the two with
 * OmegaLK. Phase holds the two roots and is built anew for each request. Saturation pressure comes
 * instead from a correlation, an estimate or equal fugacities in a Redlich-Kwong type cubic.
 * FluidPressure uses that pressure to tell liquid, two-phase and gas apart before it inverts the
 * volume calculation.
 */
#include "compounds/lkp_model.h"

#include <algorithm>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/lee_kesler.h"
#include "compounds/registry.h"
#include "compounds/secant.h"
#include "compounds/switches.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

using lee_kesler::Isotherm;

constexpr int kMaxSteps = 50;
constexpr std::string_view kVolumeNotFound = "Too many iterations. No of iterations:";
constexpr double kVolumeTolerance = 1.0e-12;  // relative

/// A compound's state in reduced terms.
struct ReducedState {
  // p is in bar and T in kelvin. The pascals per bar bring Vref to m3/kmol.
  ReducedState(const TCompound& compound, double p, double T)
      : Tr(DivDbl(T, compound.GetTCrit())),
        pr(DivDbl(p, compound.GetpCrit())),
        Vref(kGasConstant * compound.GetTCrit() / (compound.GetpCrit() * kPascalPerBar)) {}

  // The ideal-gas volume divided by Vref: Tr = 0.9 and pr = 0.5 give 1.8.
  double IdealVr() const { return DivDbl(Tr, pr); }

  double Tr, pr;
  double Vref;  ///< R Tc / pc, m3/kmol
};

/// A solution of the Lee-Kesler equation for one of its two fluids.
struct Root {
  double Vr, Z;
};

/// The equation is too flat to be solved around the critical point; there both fluids take the compound's own Zc.
Root CriticalRoot(const TCompound& compound, const ReducedState& state) {
  // A Zc of 0.27 gives Z = 0.2727. Vr is then derived from Z, so the pair satisfies p V = Z R T.
  const double Z = 1.01 * compound.Zc;
  return {Z * state.IdealVr(), Z};
}

/// How the gas and the liquid differ in their secant search for the density.
struct DensitySearch {
  double second_point;      ///< as a multiple of the first
  double largest_step;      ///< relative
  double keep_slope_below;  ///< a step, kmol/m3
  int max_steps;
  bool must_converge;
};

// The gas search accepts its last estimate after 21 steps. The liquid search takes smaller steps
// and has to meet the tolerance.
constexpr DensitySearch kGasSearch = {0.99, 0.1, 1.0e-6, 21, false};
constexpr DensitySearch kLiquidSearch = {1.001, 0.05, 1.0e-8, kMaxSteps, true};

/// Solves p V / (R T) = Z(V / shift) from `Vr_start`. Just below the critical point the equation's own two-phase loop
/// is narrower than the compound's, and a shift other than 1 moves the root outwards.
Root SolveDensity(const Isotherm& isotherm, const ReducedState& state, double Vr_start, double shift,
                  const DensitySearch& rules) {
  // The unknown is the reduced density 1 / Vr, so p V / (R T) becomes ideal_density / density.
  const double ideal_density = DivDbl(1.0, state.IdealVr());
  double Z = 0.0;
  const auto residual = [&](double density) {
    // Z is captured by reference and keeps the value of the latest evaluation, which is what the
    // return statement hands out.
    Z = isotherm.ZAtDensity(density * shift);
    return ideal_density / density - Z;
  };

  const double start = DivDbl(1.0, Vr_start);
  Secant search(residual, start, rules.second_point * start);
  // Without must_converge the loop simply ends after max_steps. With it the condition stays true,
  // and the limit is left to CheckStepCount.
  for (int step = 1; step <= rules.max_steps || rules.must_converge; ++step) {
    CheckStepCount(kVolumeNotFound, step, rules.max_steps);
    search.MoveWithinFactors(1.0 - rules.largest_step, 1.0 + rules.largest_step);
    if (search.Step() < kVolumeTolerance * search.X()) break;
    // Very small steps keep the old slope, because a difference quotient over them would be mostly
    // rounding error. Vref turns the limit from kmol/m3 into a reduced density.
    if (search.Step() > rules.keep_slope_below * state.Vref) search.RenewSlope();
  }
  return {1.0 / search.X(), Z};
}

/// Finds the vapour root where a secant would jump to the liquid's: down from the ideal-gas volume, then by bisection.
Root ScanForVapour(const Isotherm& isotherm, const ReducedState& state) {
  constexpr double kScanStep = 0.05;
  constexpr int kScanSteps = 19;  // one more would reach zero volume
  const double shift = state.Tr > 0.96 ? 0.98 : 1.0;
  const double ideal = state.IdealVr();
  double Z = 0.0;
  const auto residual = [&](double Vr) {
    Z = isotherm.ZFunc(Vr / shift);
    return Vr / ideal - Z;
  };

  double high = ideal;
  double low = ideal;
  // The sign at the ideal-gas volume is the reference; the first sample with another sign closes
  // the bracket.
  const int first_sign = Sign(residual(ideal));
  // Each step goes down by 5 % of the ideal volume. A change of sign at step 4 leaves the root
  // between 0.80 and 0.85 of it. Coming from above, the scan meets the largest root first,
  // provided that two roots do not fall within one step.
  for (int step = 1;; ++step) {
    CheckStepCount(kVolumeNotFound, step, kScanSteps);
    high = low;
    low = (1.0 - kScanStep * step) * ideal;
    if (Sign(residual(low)) != first_sign) break;
  }
  // The comparison is negated so that a NaN keeps the loop going until the step check, instead of
  // passing for convergence.
  for (int step = 1; !(high - low < kVolumeTolerance * high); ++step) {
    CheckStepCount(kVolumeNotFound, step, kMaxSteps);
    const double middle = (high + low) / 2.0;
    (residual(middle) > 0.0 ? high : low) = middle;
  }
  return {high, Z};
}

// The order of the tests matters. The scan takes all states with Tr from 0.95 to below 1 and pr
// from 0.5 up, so CriticalRoot is left with Tr from 1 to below 1.01. The shift of 0.985 then
// applies below pr = 0.5, for example at Tr = 0.97 and pr = 0.3. z_start, a guess for Z, matters
// in the secant search alone.
Root GasRoot(const TCompound& compound, const Isotherm& isotherm, const ReducedState& state, double z_start) {
  KALVOR_ROUTINE("TPC_LKP_EOSModel.Vptg.IterationLoop");
  const double Tr = state.Tr;
  const double pr = state.pr;
  if (Tr >= 0.95 && Tr < 1.0 && pr >= 0.5) return ScanForVapour(isotherm, state);
  if (Tr > 0.99 && Tr < 1.01 && pr > 0.98 && pr < 1.02) return CriticalRoot(compound, state);
  const double shift = pr < 1.05 && Tr > 0.96 && Tr < 1.0 ? 0.985 : 1.0;
  return SolveDensity(isotherm, state, z_start * state.IdealVr(), shift, kGasSearch);
}

Root LiquidRoot(const TCompound& compound, const Isotherm& isotherm, const ReducedState& state, double rackett_Vr) {
  KALVOR_ROUTINE("TPC_LKP_EOSModel.Vptl.IterationLoop");
  double shift = 1.0;
  if (state.Tr > 0.98) {
    // A liquid below its vapour pressure is judged as if it were at saturation, so that a low pr
    // does not hide its nearness to the critical point. This pr merely selects the case; the
    // equation is still solved at state.pr.
    const double pr = std::max(state.pr, lee_kesler::ReducedVapourPressure(state.Tr, compound.Estimates().OmegaLK));
    if (state.Tr > 0.99 && pr > 0.99 && pr < 1.01) return CriticalRoot(compound, state);
    if (pr < 1.05) shift = 1.015;
  }
  return SolveDensity(isotherm, state, rackett_Vr, shift, kLiquidSearch);
}

/// The roots of both fluids for one phase of a compound, from which its volume and departures are interpolated.
class Phase {
 public:
  static Phase Gas(const TCompound& compound, double p, double T, double z_start) {
    KALVOR_ROUTINE("TPC_LKP_EOSModel.Vptg");
    Phase gas(compound, ReducedState(compound, p, T));
    gas.simple_root_ = GasRoot(compound, gas.simple_, gas.state_, z_start);
    gas.reference_root_ = GasRoot(compound, gas.reference_, gas.state_, z_start);
    return gas;
  }

  static Phase Liquid(const TCompound& compound, double p, double T) {
    KALVOR_ROUTINE("TPC_LKP_EOSModel.Vptl");
    ReducedState state(compound, p, T);
    if (state.Tr >= 0.99999) state.Tr = 0.99998;  // There is no liquid beyond; the last one stands in.
    // Must follow the limit on Tr, because the constructor builds both isotherms from it. The
    // Rackett power below also needs 1 - Tr to be positive.
    Phase liquid(compound, state);
    // Rackett's saturated liquid volume in units of Vref, the start for both fluids: ZRA = 0.27 at
    // Tr = 0.7 gives about 0.107.
    const double rackett_Vr = Power(compound.Estimates().ZRA, 1.0 + Power(1.0 - state.Tr, 2.0 / 7.0));
    liquid.simple_root_ = LiquidRoot(compound, liquid.simple_, state, rackett_Vr);
    // Methane and everything more volatile is a simple fluid as a liquid.
    liquid.simple_only_ = !(compound.GetTCrit() > Compound(id::kCH4).GetTCrit());
    // When skipped, reference_root_ stays zero, and Interpolate must not evaluate the reference
    // fluid.
    if (!liquid.simple_only_) liquid.reference_root_ = LiquidRoot(compound, liquid.reference_, state, rackett_Vr);
    return liquid;
  }

  /// The phase to which the departures refer.
  static Phase Of(const TCompound& compound, FluidSide side, double p, double T) {
    return side == FluidSide::Gas ? Gas(compound, p, T, 1.0) : Liquid(compound, p, T);
  }

  double Volume() const {
    // Vref times IdealVr is R T / p, so the interpolated quantity is Z.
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
    // Both fluids are evaluated at their own root, and the property values are interpolated, not
    // the roots.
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

// Solves the cubic with Soave's alpha, not the Lee-Kesler equation. Its consumer here is the
// fugacity balance in pSat.
CubicSolution TPC_LKP_EOSModel::FluidVolume(const TCompound& compound, double p, double T) const {
  constexpr double kTwo27ths = 0.074074074;
  const double RT = kGasConstant * T;
  const double ideal_volume = DivDbl(RT, p * kPascalPerBar);
  const double a = SoaveAlpha(DivDbl(T, compound.GetTCrit()), compound.Omega) * compound.SRKac;
  // RT times the ideal volume is (R T)^2 / p, which gives the usual A = a p / (R T)^2. Likewise B
  // is b p / (R T).
  const double A = DivDbl(a, RT * ideal_volume);
  const double B = compound.RKb / ideal_volume;
  const CubicRoots roots = SolveRedlichKwong(A, B, kTwo27ths);
  return {A, B, roots, roots.Zl * ideal_volume, roots.Zv * ideal_volume};
}

VapourAndLiquid TPC_LKP_EOSModel::LnFug(const CubicSolution& cubic) const {
  const auto ln_phi = [&](double Z) {
    return Z - 1.0 - ELog(Z - cubic.B) - DivDbl(cubic.A, cubic.B) * ELog(1.0 + cubic.B / Z);
  };
  // A liquid root of zero or less has no usable logarithm, so 0.0 takes its place.
  return {ln_phi(cubic.roots.Zv), cubic.roots.Zl > 0.0 ? ln_phi(cubic.roots.Zl) : 0.0};
}

double TPC_LKP_EOSModel::pSat(const TCompound& compound, double T) const {
  KALVOR_ROUTINE("TPC_LKP.EOSModel.pSat");
  constexpr double kTolerance = 1.0e-6;
  constexpr double kKeepSlopeBelow = 0.001;

  // A compound with its own vapour-pressure correlation never reaches the cubic.
  if (compound.HasVPCorrelation) return TPC_PhaseModel::pSat(compound, T);
  const double Tr = DivDbl(T, compound.GetTCrit());
  const double estimate = pSatEstimate(compound, Tr);
  // Near the critical point the cubic's roots merge, and at low pressure its liquid root loses its digits.
  if (QuickPSat || Tr > 0.995 || Tr < 0.45 || estimate < 0.1) return estimate;

  // At saturation both phases have the same fugacity, and at a common pressure that means equal ln
  // phi. Searching in ln p keeps every trial pressure positive.
  const auto fugacity_gap = [&](double ln_p) {
    const VapourAndLiquid ln_phi = LnFug(FluidVolume(compound, Expon(ln_p), T));
    return ln_phi.liquid - ln_phi.vapour;
  };
  Secant search(fugacity_gap, ELog(estimate), ELog(0.99 * estimate));
  for (int step = 1;; ++step) {
    CheckStepCount("Too many iteration in saturation pressure calculation", step, kMaxSteps);
    // The step is not limited by factors as in the other searches: ln p passes through zero at 1
    // bar and may be negative, where a multiple of it is no sensible bound.
    search.MoveTo(search.Proposal());
    if (std::abs(search.F()) < kTolerance) return Expon(search.X());
    // A step of 0.001 in ln p is about 0.1 % in pressure.
    if (search.Step() > kKeepSlopeBelow) search.RenewSlope();
  }
}

double TPC_LKP_EOSModel::Vptg(const TCompound& compound, double p, double T, double z_start) const {
  return Phase::Gas(compound, p, T, z_start).Volume();
}

double TPC_LKP_EOSModel::Vptl(const TCompound& compound, double p, double T) const {
  return Phase::Liquid(compound, p, T).Volume();
}

double TPC_LKP_EOSModel::DepartureVolume(const TCompound& compound, FluidSide side, double p, double T) const {
  return Phase::Of(compound, side, p, T).Volume();
}

// Above the critical temperature there is no saturation to test, and the gas branch serves every
// volume. Below it, Vl = 0.1, Vv = 2.1 and V = 0.6 give a vapour fraction of 0.25 at the
// saturation pressure.
StateAtVolume TPC_LKP_EOSModel::FluidPressure(const TCompound& compound, double V, double T) const {
  KALVOR_ROUTINE("TCompound.FluidProp.FluidPressure");
  if (!(T > compound.GetTCrit())) {
    const double p_sat = pSat(compound, T);
    const double Vl = Vptl(compound, p_sat, T);
    const double Vv = Vptg(compound, p_sat, T, 1.0);
    // The second condition matters if the computed Vl exceeds Vv: a volume between them then
    // counts as gas.
    if (V < Vl && V <= Vv)
      return {FluidPressureSinglePhase(compound, FluidSide::Liquid, V, T), 0.0, FluidRegion::Liquid};
    if (V <= Vv) return {p_sat, DivDbl(V - Vl, Vv - Vl), FluidRegion::TwoPhase};
  }
  return {FluidPressureSinglePhase(compound, FluidSide::Gas, V, T), 1.0, FluidRegion::Gas};
}

double TPC_LKP_EOSModel::FluidPressureSinglePhase(const TCompound& compound, FluidSide side, double V, double T) const {
  KALVOR_ROUTINE("TCompound.FluidProp.FluidPressure.FluidPressureSinglePhase");
  constexpr double kKeepSlopeBelow = 0.001;  // a relative step
  const double RT = kGasConstant * T;
  // At 300 K this is about 2.5e-9 m3/kmol.
  const double tolerance = 1.0e-15 * RT;  // m3/kmol

  const double ideal_pressure = DivDbl(RT, V) / kPascalPerBar;
  // Finds the pressure at which the chosen phase has volume V, starting from the ideal-gas
  // pressure. Each trial solves the Lee-Kesler roots afresh.
  Secant search([&](double p) { return V - DepartureVolume(compound, side, p, T); }, ideal_pressure,
                0.99 * ideal_pressure);
  for (int step = 1;; ++step) {
    CheckStepCount("Too many iteration in gas pressure calculation", step, kMaxSteps);
    // Bounding each move to between 0.8 and 1.25 times the last pressure keeps it positive, which
    // the division by p needs.
    search.MoveWithinFactors(0.8, 1.25);
    if (std::abs(search.F()) < tolerance) return search.X();
    if (search.Step() > kKeepSlopeBelow * search.X()) search.RenewSlope();
  }
}

// The result is ideal minus real, in kJ/kmol, so a positive value means that the real fluid lies
// below the ideal gas. The same sign holds for HExcess and SExcess.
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
  // Entropy is reduced by R alone, so the critical temperature does not appear as it does for G
  // and H.
  return kGasConstantKJ * Phase::Of(compound, side, p, T).Entropy();
}

}  // namespace kalvor
