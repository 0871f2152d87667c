/*
 * Decides which phase a pure compound has at (p, T), and supplies the vapour pressure that this
 * decision rests on. DetRegion tests the critical temperature, then the critical pressure, and
 * only below both compares p with pSat; as pSat is virtual, a model that overrides it also moves
 * the boundary. The pSat given here picks a correlation by the compound's type and lets Extended
 * continue it beyond its range. UExcess is built from HExcess and DepartureVolume, so a model has
 * to supply those two together.
 */
#include "compounds/eos/pure_phase_model.h"

#include "compounds/compound.h"
#include "compounds/eos/lee_kesler.h"
#include "compounds/gas_constant.h"
#include "compounds/secant.h"
#include "compounds/switches.h"
#include "foundation/interpolation.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

/// ln(p / pc) after Wagner.
double Wagner(const TCompound& c, double T) {
  // At the critical temperature tau is 0 and the result ln 1, so the curve ends at pc. Above it
  // tau is negative and its power 1.5 has no real value; DetRegion settles such temperatures
  // before it asks for pSat.
  const double tau = 1.0 - DivDbl(T, c.GetTCrit());
  const double tau3 = tau * tau * tau;
  return DivDbl(c.VPA * tau + c.VPB * SqrRoot(tau3) + c.VPC * tau3 + c.VPD * tau3 * tau3, 1.0 - tau);
}

/// ln p after Frost and Kalkwarf, whose equation is implicit in p.
double FrostKalkwarf(const TCompound& c, double T) {
  constexpr int kMaxSteps = 100;
  constexpr double kLargestStep = 2.0;
  constexpr double kTolerance = 1.0e-9;
  constexpr double kKeepSlopeBelow = 1.0e-6;

  const double explicitPart = c.VPA - DivDbl(c.VPB, T) + c.VPC * ELog(T);
  const double pressureFactor = c.VPD / (T * T);
  // The unknown is ln p, which keeps p positive. With a positive VPD the residual rises only up to
  // p = T^2 / VPD and can have two zeros, so the start, at a tenth of the critical pressure,
  // matters.
  Secant search([=](double lnP) { return lnP - pressureFactor * Expon(lnP) - explicitPart; }, ELog(0.1 * c.GetpCrit()),
                ELog(0.11 * c.GetpCrit()));
  for (int step = 1;; ++step) {
    CheckStepCount("Too many iterations in TKernelCompound.psat. ", step, kMaxSteps);
    search.MoveWithinDistance(kLargestStep);
    if (std::abs(search.F()) < kTolerance) return search.X();
    if (std::abs(search.F()) > kKeepSlopeBelow) search.RenewSlope();
  }
}

/// ln p after Antoine.
double Antoine(const TCompound& c, double T) { return c.VPA - DivDbl(c.VPB, T + c.VPC); }

using Correlation = double (*)(const TCompound&, double T);

/// The correlation inside its range, and outside it the line over 1 / T through the last kelvin of the range.
double Extended(Correlation correlation, const TCompound& c, double T, bool hasUpperBound) {
  // Without an upper bound VPTMax is ignored, as for Wagner, whose curve runs to the critical
  // point.
  const bool below = T < c.VPTMin;
  const bool above = hasUpperBound && T > c.VPTMax;
  if (!below && !above) return correlation(c, T);
  const double bound = below ? c.VPTMin : c.VPTMax;
  // The second point lies inside the range, so the line meets the curve at the bound. For VPTMin =
  // 250 and T = 240 the correlation is evaluated at 250 and 251, never at 240.
  const double inside = below ? bound + 1.0 : bound - 1.0;
  return LinInterpol(DivDbl(1.0, T), DivDbl(1.0, bound), DivDbl(1.0, inside), correlation(c, bound),
                     correlation(c, inside));
}

}  // namespace

RegionTest TPC_PhaseModel::DetRegion(const TCompound& compound, FluidSide side, double p, double T) const {
  KALVOR_ROUTINE("TPC_PhaseModel.DetRegion");
  const double t = Celsius(T);
  RegionTest test;
  // Records the error before raising it, so that with errors suppressed the caller still finds it
  // in the result. Each branch must assign test first, since that assignment clears the error.
  const auto refuse = [&](CompoundError error, std::initializer_list<double> values) {
    test.error = error;
    if (!SuppressCompoundErrors) compound.RaiseCompoundError(error, values);
  };

  // The comparisons are strict, so the critical point itself goes to the last branch. A side of
  // Any is refused nowhere.
  if (T > compound.GetTCrit()) {
    test = {{FluidRegion::Gas}};
    if (side == FluidSide::Liquid) refuse(CompoundError::SupercriticalTemperature, {t});
    if (side == FluidSide::Saturated) refuse(CompoundError::NoSaturationAtTemperature, {t});
  } else if (p > compound.GetpCrit()) {
    test = {{FluidRegion::CompressedLiquid}};
    if (side == FluidSide::Saturated) refuse(CompoundError::NoSaturationAtPressure, {p});
    // Away from the critical point there is not even a metastable gas here.
    if (side == FluidSide::Gas && !RegionFound::AgainstSaturation(p, pSat(compound, T)).nearSaturation) {
      refuse(CompoundError::LiquidFound, {p, t});
    }
  } else {
    // Within the 5 % band neither phase is refused: at p = 10 and pSat = 10.3 the gap 0.3 is below
    // 0.515, so liquid may be asked for although the region is gas.
    test = {RegionFound::AgainstSaturation(p, pSat(compound, T))};
    if (side == FluidSide::Gas && !test.Admits(side)) refuse(CompoundError::LiquidFound, {p, t});
    if (side == FluidSide::Liquid && !test.Admits(side)) refuse(CompoundError::GasFound, {p, t});
  }
  return test;
}

double TPC_PhaseModel::pSat(const TCompound& compound, double T) const {
  switch (compound.VPType) {
    // Wagner's equation yields ln(p / pc), the other two ln p, so only this case multiplies by the
    // critical pressure.
    case VapourPressureType::Wagner: return compound.GetpCrit() * Expon(Extended(Wagner, compound, T, false));
    case VapourPressureType::FrostKalkwarf: return Expon(Extended(FrostKalkwarf, compound, T, true));
    case VapourPressureType::Antoine: return Expon(Extended(Antoine, compound, T, true));
    // DetRegion takes this 0 as a saturation pressure, and so finds liquid at every positive
    // pressure up to the critical one.
    default: return 0.0;
  }
}

double TPC_PhaseModel::pSatEstimate(const TCompound& compound, double Tr) const {
  const EstimatedData& estimates = compound.Estimates();
  // An electrolyte has no estimates, and so no boiling point for the curve to pass through.
  if (compound.Electrolyte) GeneralRangeCheck("Boiling temperature", estimates.TbEstimate, 1.0, compound.GetTCrit());
  return compound.GetpCrit() * lee_kesler::pSatLeeKeslerRed(Tr, estimates.OmegaLK);
}

double TPC_PhaseModel::UExcess(const TCompound& compound, FluidSide side, double p, double T) const {
  const double enthalpy = HExcess(compound, side, p, T);
  // From U = H - p V, with p V = R T for the ideal gas. At 300 K and 1 bar a volume of 24.94
  // m3/kmol gives 2494 kJ/kmol, which cancels R T and leaves the enthalpy departure.
  return enthalpy + kKJPerBarM3 * p * DepartureVolume(compound, side, p, T) - kGasConstantKJ * T;
}

CubicSolution TPC_PhaseModel::FluidVolume(const TCompound&, double, double) const { return {}; }
VapourAndLiquid TPC_PhaseModel::LnFug(const CubicSolution&) const { return {}; }
StateAtVolume TPC_PhaseModel::FluidPressure(const TCompound&, double, double) const { return {}; }
double TPC_PhaseModel::Vptg(const TCompound&, double, double, double) const { return 0.0; }
double TPC_PhaseModel::Vptl(const TCompound&, double, double) const { return 0.0; }
CompressibilityAndDensity TPC_PhaseModel::Zpt(const TCompound&, FluidSide, double, double) const { return {}; }
double TPC_PhaseModel::lnFugCoef(const TCompound&, FluidSide, double, double) const { return 0.0; }
double TPC_PhaseModel::GExcess(const TCompound&, FluidSide, double, double) const { return 0.0; }
double TPC_PhaseModel::HExcess(const TCompound&, FluidSide, double, double) const { return 0.0; }
double TPC_PhaseModel::SExcess(const TCompound&, FluidSide, double, double) const { return 0.0; }
double TPC_PhaseModel::DepartureVolume(const TCompound&, FluidSide, double, double) const { return 0.0; }

}  // namespace kalvor
