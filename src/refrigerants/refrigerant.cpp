#include "refrigerants/refrigerant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "compounds/gas_constant.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/transport/liquid_into_gas.h"
#include "compounds/transport/liquid_transport.h"
#include "foundation/guarded_math.h"
#include "foundation/interpolation.h"
#include "foundation/pile.h"
#include "foundation/units.h"
#include "refrigerants/density.h"
#include "refrigerants/refrigerant_data.h"

namespace kalvor {

KALVOR_UNIT("COOLLB1");

/// The properties per kg of one phase.
class TRefrigerant::Phase {
 public:
  Phase(const HelmholtzState& state, const RefrigerantData& data, double t)
      : state_(state), rho_(state.delta * data.CritDensity), R_(kGasConstantKJ / data.M), T_(Kelvin(t)) {}

  double Z() const { return state_.ZFunc(); }
  double U() const { return state_.UFunc() * R_ * T_; }
  double H() const { return state_.HFunc() * R_ * T_; }
  double S() const { return state_.SFunc() * R_; }
  double Cv() const { return state_.CvFunc() * R_; }
  double Cp() const { return state_.CpFunc() * R_; }
  double W() const { return SqrRoot(state_.W2Func() * 1000.0 * R_ * T_); }
  double Kappa() const { return DivDbl(state_.W2Func(), Z()); }
  double JTCoef() const { return kKJPerBarM3 * state_.JTCoefFunc() / (R_ * rho_); }

 private:
  HelmholtzState state_;
  double rho_;  ///< kg/m3
  double R_;    ///< kJ/(kg K)
  double T_;
};

/// One phase has the same density in both fields.
struct TRefrigerant::Contents {
  double p, x;
  double rhoLiquid, rhoVapour;  ///< kg/m3
};

TRefrigerant::TRefrigerant(const RefrigerantData& data) : data_(data) {
  constexpr double kInsideRange = 0.01;  // K
  constexpr double kMolarMassOfCO2 = 44.016;

  const auto& [id, name, formula] = data.identity;
  TCompound::InitStoech(id, name, formula.Elements(), formula.Counts());
  SetMW(data.M);
  pLow = data.pLow;
  pHigh = data.pHigh;
  tLow = data.tLow;
  tHigh = data.tHigh;
  SolverTMin = tLow + kInsideRange;
  SolverTMax = tHigh - kInsideRange;

  const double criticalZ = data.pc * kPascalPerBar * data.M / (data.CritDensity * kGasConstant * data.Tc);
  SetCriticalData(data.Tb, data.Tc, data.pc, criticalZ, data.omega, data.dipole);
  // omega = -1 - log10(pSat / pc) at 0.7 Tc.
  constexpr double kReducedTemperatureOfOmega = 0.7;
  soaveOmega_ =
      data.omega != 0.0
          ? data.omega
          : -1.0 - std::log10(data.CritPressureEOS * Dimless_pSat(1.0 - kReducedTemperatureOfOmega) / data.pc);

  GasViscosity = data.gasViscosity;
  LiquidViscosity = data.liquidViscosity;
  GasConductivity = data.gasConductivity;
  LiquidConductivity = data.liquidConductivity;

  // HasGWP stays off: a refrigerant is no part of a flue gas's emission.
  GWP = data.GWP;
  MolarGWP = data.GWP * data.M / kMolarMassOfCO2;
}

HelmholtzIsotherm TRefrigerant::IsothermAt(double t) const { return {data_.equation, DivDbl(data_.Tc, Kelvin(t))}; }

HelmholtzState TRefrigerant::StateAtDensity(double rho, double t) const {
  return IsothermAt(t).At(rho / data_.CritDensity);
}

// With the gas constant of the fluid's own properties, so that these are the limits of its gas at zero density.
TRefrigerant::IdealGas TRefrigerant::IdealGasAt(double T) const {
  const double inRange = std::clamp(T, Kelvin(data_.tLow), Kelvin(data_.tHigh));
  const ReducedIdealGas reduced = IdealGasAtCriticalDensity(data_.equation.ideal, data_.Tc / inRange);
  const double delta = kAtmosphere * kPascalPerBar * data_.M / (kGasConstant * inRange * data_.CritDensity);
  const double cp = kGasConstantKJ * reduced.cp;
  return {kGasConstantKJ * inRange * reduced.h + cp * (T - inRange),
          kGasConstantKJ * (reduced.s - ELog(delta)) + cp * ELog(DivDbl(T, inRange)), cp};
}

double TRefrigerant::CpGasId(double T) const {
  KALVOR_ROUTINE("TRefrigerant.CpGasId");
  return IdealGasAt(T).cp;
}

double TRefrigerant::HGasId(double T) const {
  KALVOR_ROUTINE("TRefrigerant.HGasId");
  return IdealGasAt(T).h;
}

double TRefrigerant::SGasId(double p, double T) const {
  KALVOR_ROUTINE("TRefrigerant.SGasId");
  return IdealGasAt(T).s - kGasConstantKJ * ELog(p / kAtmosphere);
}

// The saturation line.

double TRefrigerant::Theta(double t) const {
  const double theta = 1.0 - Kelvin(t) / data_.Tc;
  // At the critical temperature itself rounding may leave it just below 0.
  return t <= Celsius(data_.Tc) ? std::max(theta, 0.0) : theta;
}

double TRefrigerant::Dimless_pSat(double theta) const {
  return Expon(DivDbl(PowerSum(data_.saturation.pressure, theta), 1.0 - theta));
}

double TRefrigerant::Dimless_RhoSatl(double theta) const {
  return (data_.saturation.densityAtTc + PowerSum(data_.saturation.density, theta)) / data_.CritDensity;
}

double TRefrigerant::pSat(double t) const {
  KALVOR_ROUTINE("TRefrigerant.pSat");
  CheckBounds(CompoundError::SupercriticalTemperature, t, ColdestSaturation(), Celsius(data_.Tc));
  return data_.CritPressureEOS * Dimless_pSat(Theta(t));
}

// One phase at (p, t).

double TRefrigerant::Density(FluidSide side, const HelmholtzIsotherm& isotherm, double p, double t) const {
  const DensitySearch search{isotherm, data_.CritDensity, kGasConstant / data_.M * Kelvin(t), p * kPascalPerBar};
  const bool gas = side == FluidSide::Gas;
  // Here the two sides are as good as one, and the inverse functions need a saturated state right up to pc.
  constexpr double kNearCritical = 0.001;
  const bool nearCritical = Theta(t) < kNearCritical;
  auto rho =
      gas ? search.Gas(p / data_.pc) : search.Liquid(data_.CritDensity * Dimless_RhoSatl(Theta(t)), nearCritical);
  if (!rho && nearCritical) rho = search.NearCritical();
  if (!rho) RaiseCompoundError(gas ? CompoundError::GasFound : CompoundError::LiquidFound, {p, t});
  return rho.value();
}

TRefrigerant::Phase TRefrigerant::PhaseAt(FluidSide side, double p, double t) const {
  CheckPhase(side, p, t);
  const HelmholtzIsotherm isotherm = IsothermAt(t);
  return {isotherm.At(Density(side, isotherm, p, t) / data_.CritDensity), data_, t};
}

// Below its critical point the fluid's sides are placed against its own vapour pressure, as its side functions place
// them, not against the vapour-pressure correlation of the phase model that the compounds share, which for R134a
// reaches 3.37 bar near -17.5 C rather than at 2.5 C: a liquid of R134a with a trace of helium at -15 C was said to
// have no liquid of R134a's own, and its h stepped down by 390 kJ/kg onto the phase model's. Out of the fluid's range
// it has no side of its own. Nothing here is checked or raised, so that the range checks of the property asked next
// are not marked as done.
bool TRefrigerant::HasSide(FluidSide side, double p, double t) const {
  if (!(p >= pLow && p <= pHigh && t >= tLow && t <= tHigh)) return false;
  if (!(Kelvin(t) < data_.Tc && p < data_.pc)) return TCompound::HasSide(side, p, t);
  return RegionFound::AgainstSaturation(p, data_.CritPressureEOS * Dimless_pSat(Theta(t))).Admits(side);
}

double TRefrigerant::Zptg(double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Zptg");
  return PhaseAt(FluidSide::Gas, p, t).Z();
}

double TRefrigerant::Zptl(double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Zptl");
  return PhaseAt(FluidSide::Liquid, p, t).Z();
}

double TRefrigerant::Hptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Hptg");
  return PhaseAt(FluidSide::Gas, p, t).H() * MassBasisFactor(basis);
}

double TRefrigerant::Hptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Hptl");
  return PhaseAt(FluidSide::Liquid, p, t).H() * MassBasisFactor(basis);
}

double TRefrigerant::Sptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Sptg");
  return PhaseAt(FluidSide::Gas, p, t).S() * MassBasisFactor(basis);
}

double TRefrigerant::Sptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Sptl");
  return PhaseAt(FluidSide::Liquid, p, t).S() * MassBasisFactor(basis);
}

double TRefrigerant::Vptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Vptg");
  CheckPhase(FluidSide::Gas, p, t);
  return MassBasisFactor(basis) / Density(FluidSide::Gas, IsothermAt(t), p, t);
}

double TRefrigerant::Vptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Vptl");
  CheckPhase(FluidSide::Liquid, p, t);
  return MassBasisFactor(basis) / Density(FluidSide::Liquid, IsothermAt(t), p, t);
}

double TRefrigerant::Cpptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Cpptg");
  return PhaseAt(FluidSide::Gas, p, t).Cp() * MassBasisFactor(basis);
}

double TRefrigerant::Cpptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Cpptl");
  return PhaseAt(FluidSide::Liquid, p, t).Cp() * MassBasisFactor(basis);
}

double TRefrigerant::Wptg(double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Wptg");
  return PhaseAt(FluidSide::Gas, p, t).W();
}

double TRefrigerant::Wptl(double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Wptl");
  return PhaseAt(FluidSide::Liquid, p, t).W();
}

double TRefrigerant::Kappaptg(double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Kappaptg");
  return PhaseAt(FluidSide::Gas, p, t).Kappa();
}

double TRefrigerant::Kappaptl(double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Kappaptl");
  return PhaseAt(FluidSide::Liquid, p, t).Kappa();
}

double TRefrigerant::JTCoefptg(double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.JTCoefptg");
  return PhaseAt(FluidSide::Gas, p, t).JTCoef();
}

double TRefrigerant::JTCoefptl(double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.JTCoefptl");
  return PhaseAt(FluidSide::Liquid, p, t).JTCoef();
}

WithQuality TRefrigerant::Cppt(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Cppt");
  return LiquidIsStable(p, t) ? WithQuality{Cpptl(basis, p, t), 0.0} : WithQuality{Cpptg(basis, p, t), 1.0};
}

// A refrigerant is never part of a mixture, so its gas need not continue into the liquid's region for one: there,
// far from the saturation line, the dilute-gas fits run away.
double TRefrigerant::Lambdaptg(double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Lambdaptg");
  CheckPhase(FluidSide::Gas, p, t);
  return TCompound::Lambdaptg(p, t);
}

double TRefrigerant::Lambdaptl(double p, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Lambdaptl");
  constexpr double kHotLiquid = 95.0;  // C
  CheckPhase(FluidSide::Liquid, p, t);
  const auto& line = data_.hotLiquidConductivity;
  // The line takes over from the correlation where the latter's value lies, and the difference fades out along it.
  const auto liquidAt = [&](double tLiquid) {
    if (!line || tLiquid < kHotLiquid) return LiquidConductivityOf(*this, tLiquid);
    const auto onLine = [&](double tOn) { return LinInterpol(tOn, line->t0, line->t1, line->lambda0, line->lambda1); };
    const double offset = LiquidConductivityOf(*this, kHotLiquid) - onLine(kHotLiquid);
    const double fade = std::clamp((line->t1 - tLiquid) / (line->t1 - kHotLiquid), 0.0, 1.0);
    return onLine(tLiquid) + fade * offset;
  };
  return LiquidIntoGas(*this, p, t, liquidAt, [&](double tGas) { return Lambdaptg(p, tGas); });
}

// The state at (v, t).

TRefrigerant::Contents TRefrigerant::ContentsAt(Basis basis, double v, double t) const {
  CheckTemperature(t);
  CheckBounds(CompoundError::VolumeOutOfBounds, v, 0.0, std::numeric_limits<double>::max());
  const double vPerKg = DivDbl(v, MassBasisFactor(basis));
  const double rho = DivDbl(1.0, vPerKg);

  double x = 1.0;
  if (t <= HottestTwoPhaseTemperature()) {
    const double vLiquid = Vtx(Basis::PerKg, t, kDriestLiquid);
    const auto [vVapour, pSaturation] = Vtx(Basis::PerKg, t, kWettestGas);
    if (vLiquid <= vPerKg && vPerKg <= vVapour) {
      CheckPressure(pSaturation);
      return {pSaturation, DivDbl(vPerKg - vLiquid, vVapour - vLiquid), 1.0 / vLiquid, 1.0 / vVapour};
    }
    if (vPerKg < vLiquid) x = 0.0;
  }
  const double Z = IsothermAt(t).ZFunc(rho / data_.CritDensity);
  const double p = Z * kGasConstantKJ / data_.M * Kelvin(t) * rho / kKJPerBarM3;
  CheckPressure(p);
  return {p, x, rho, rho};
}

WithQuality TRefrigerant::pvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TRefrigerant.pvt");
  const Contents contents = ContentsAt(basis, v, t);
  return {contents.p, contents.x};
}

WithPressureAndQuality TRefrigerant::Uvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Uvt");
  const auto [p, x, rhoLiquid, rhoVapour] = ContentsAt(basis, v, t);
  // A wet state has the energy that the (t, x) operations give it. The equation's energy at the densities that bound
  // the wet volumes, which lie a millionth of the vapour's volume into the dome, is that of a stretched liquid, up to
  // 7 kJ/kg off at half Tc.
  if (rhoVapour != rhoLiquid) return {Htx(basis, t, x).value - kKJPerBarM3 * p * v, p, x};
  return {Phase(StateAtDensity(rhoLiquid, t), data_, t).U() * MassBasisFactor(basis), p, x};
}

double TRefrigerant::OnePhaseCv(FluidSide side, Basis basis, double v, double t) const {
  CheckTemperature(t);
  CheckPhase(side, pvt(basis, v, t), t);
  const double factor = MassBasisFactor(basis);
  return Phase(StateAtDensity(factor / v, t), data_, t).Cv() * factor;
}

double TRefrigerant::Cvvtl(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Cvvtl");
  return OnePhaseCv(FluidSide::Liquid, basis, v, t);
}

double TRefrigerant::Cvvtg(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Cvvtg");
  return OnePhaseCv(FluidSide::Gas, basis, v, t);
}

WithPressureAndQuality TRefrigerant::Cvvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TRefrigerant.Cvvt");
  constexpr double kAllLiquid = 1.0e-7, kAllVapour = 0.9999999;
  constexpr double kStep = 0.001;  // K
  const auto [p, x] = pvt(basis, v, t);
  if (x <= kAllLiquid) return {Cvvtl(basis, v, t), p, x};
  if (x >= kAllVapour) return {Cvvtg(basis, v, t), p, x};
  return {(Uvt(basis, v, t + kStep / 2.0) - Uvt(basis, v, t - kStep / 2.0)) / kStep, p, x};
}

}  // namespace kalvor
