/*
 * Gives the kernel compounds their table data and computes their ideal-gas properties from
 * heat-capacity coefficients in two ranges that meet at 298.15 K. InitStoech loads the tables,
 * after which CalcIntegrationCoefs turns the heat-capacity sets into the enthalpy and entropy sets
 * that the property methods evaluate. Gas conductivity is a dilute value plus a dense-gas excess.
 * The electrolyte class builds solid properties from the same integrals, with the formation values
 * and one constant molar volume.
 */
#include "compounds/kinds/kernel_compound.h"

#include "compounds/database/kernel_data.h"
#include "compounds/gas_constant.h"
#include "compounds/kinds/heat_capacity.h"
#include "compounds/registry.h"
#include "compounds/switches.h"
#include "compounds/transport/gas_transport.h"
#include "foundation/pile.h"

namespace kalvor {
namespace {

KALVOR_UNIT("COMPLIB0");

// Adds to what the sum already holds, so the caller must start it from zero or from a partial sum.
void AddTo(CoefficientSet& sum, const CoefficientSet& term) {
  for (size_t i = 0; i < sum.size(); ++i) sum[i] += term[i];
}

}  // namespace

// Exactly 298.15 K belongs to the warm set. Both integrals start at that temperature, so they are
// continuous across the change of set.
const CoefficientSet& TwoRangeCoefs::At(double T) const { return T >= kStandardTemperature ? warm : cold; }

// TCpDataCompound

void TCpDataCompound::AssignCompound(const TGenCompound& source) {
  TCompound::AssignCompound(source);
  if (const auto* other = dynamic_cast<const TCpDataCompound*>(&source)) {
    CpCoefs = other->CpCoefs;
    HCoefs = other->HCoefs;
    SCoefs = other->SCoefs;
    LiquidMolarVolume = other->LiquidMolarVolume;
  }
}

// Must run again after a change to CpCoefs, since HCoefs and SCoefs are stored results. A cp
// coefficient B of 0.02 gives 0.01 for T^2 in the enthalpy and 0.02 for T in the entropy.
void TCpDataCompound::CalcIntegrationCoefs() {
  HCoefs = {EnthalpyCoefs(CpCoefs.warm), EnthalpyCoefs(CpCoefs.cold)};
  SCoefs = {EntropyCoefs(CpCoefs.warm), EntropyCoefs(CpCoefs.cold)};
}

CoefficientSet TCpDataCompound::CpCoefsAt(double T) const { return CpCoefs.At(T); }

// The range follows the global CpRangeSelector, in C, and not the temperature of a state.
// Compounds added to one sum must see the same selector, or warm and cold coefficients get mixed.
void TCpDataCompound::SetCpCoefs(CoefficientSet& sum) const { AddTo(sum, CpCoefs.At(Kelvin(CpRangeSelector))); }
void TCpDataCompound::SetHCoefs(CoefficientSet& sum) const { AddTo(sum, HCoefs.At(Kelvin(CpRangeSelector))); }
void TCpDataCompound::SetSCoefs(CoefficientSet& sum) const { AddTo(sum, SCoefs.At(Kelvin(CpRangeSelector))); }

double TCpDataCompound::CpGasId(double T) const {
  KALVOR_ROUTINE("TKernelCompound.CpGasId");
  const CoefficientSet& cp = CpCoefs.At(T);
  // The shared cubic stops at D T^3, so the term E / T^2 is added here.
  return CubicHeatCapacityAt(cp, T) + cp[4] * DivDbl(1.0, T * T);
}

double TCpDataCompound::HGasId(double T) const {
  KALVOR_ROUTINE("TKernelCompound.HGasId");
  constexpr double kStandardInverse = 0.00335401643468053;
  const CoefficientSet& coefs = HCoefs.At(T);
  // The constant is 1 / 298.15, which makes the E term vanish at the standard temperature like the
  // others.
  const double h = SensibleEnthalpy(coefs, T, kExactPowers) + coefs[4] * (DivDbl(1.0, T) - kStandardInverse);
  return FormationEnthalpyBasis ? h + Hf + HRefCorrection - RefEnthalpy : h;
}

double TCpDataCompound::SGasId(double p, double T) const {
  KALVOR_ROUTINE("TKernelCompound.SGasId");
  constexpr double kStandardInverseSquare = 1.12494262441071e-5;
  const CoefficientSet& coefs = SCoefs.At(T);
  double s = SensibleEntropy(coefs, T);
  s += coefs[4] * (DivDbl(1.0, T * T) - kStandardInverseSquare);
  s += PressureEntropy(p);
  return FormationEnthalpyBasis ? s + Sf + SRefCorrection - RefEntropy : s;
}

double TCpDataCompound::GGasId(double p, double T) const {
  KALVOR_ROUTINE("TKernelCompound.GGasId");
  return TCompound::GGasId(p, T);
}

// TKernelCompound

void TKernelCompound::InitStoech(int id, std::string_view name, std::span<const std::uint8_t> elements,
                                 std::span<const int> counts) {
  TCpDataCompound::InitStoech(id, name, elements, counts);

  const FixedPoints points = Comp_CritData(id);
  const MolecularConstants molecule = Comp_ZcOmegaDipole(id);
  SetCriticalData(points.Tb, points.Tc, points.pc, molecule.Zc, molecule.omega, molecule.dipole);

  const FormationData formation = Comp_FormationData(id);
  Combustible = formation.combustible;
  Hf = formation.Hf;
  Sf = formation.Sf;
  HRefCorrection = formation.HCorr;
  SRefCorrection = formation.SCorr;

  // Any temperature on the proper side of 298.15 K would select the set. The order, warm then
  // cold, is that of the members of TwoRangeCoefs.
  constexpr double kInWarmRange = 299.0, kInColdRange = 297.0;
  CpCoefs = {Comp_CpCoef(id, kInWarmRange), Comp_CpCoef(id, kInColdRange)};
  // Needs the CpCoefs assigned just above.
  CalcIntegrationCoefs();
  CalcHeatingValues();

  SolubleGas = SolubleGasByID(id);
  Volatile = VolatileByID(id);
  Electrolyte = ElectrolyteByID(id);
  LiquidMolarVolume = Comp_VLiq(id);
  SetVapourPressure(*this, Comp_VapPresCoef(id), Comp_VapPresRange(id));
  LoadTransportData();
  PlaceInFlowsheet(*this, id);
}

// Looks its tables up by the member ID, so ID must be set before the call.
void TKernelCompound::LoadTransportData() {
  SetViscosityCoefs(LiquidViscosity, Comp_LiqViscCoef(ID));
  SetViscosityRange(LiquidViscosity, Comp_LiqViscRange(ID));
  const KernelGasConductivity gas = Comp_GasLambdaData(ID);
  GasConductivity.Method = gas.method;
  GasConductivity.TMax = gas.bound;
  GasConductivity.C = {gas.L0, gas.A, gas.B, gas.C, 0.0};
  LiquidConductivity = Comp_LiqLambdaData(ID);
}

// The two compounds tested first have fixed cubics in kelvin and ignore the loaded
// GasConductivity. For SO3 at 300 K the cubic gives about 0.0131 W/(m K).
double TKernelCompound::DiluteGasConductivity(double t) const {
  const double T = Kelvin(t);
  if (ID == id::kSO3) return CubicPolynomial(T, -0.006683, 7.077e-5, -1.968e-8, 1.256e-11);
  if (ID == id::kNO2) return CubicPolynomial(T, -0.01404, 1.108e-4, -3.162e-8, 4.485e-12);
  if (GasConductivity.Method == GasConductivityMethod::Polynomial) return PolynomialConductivity(GasConductivity, T);

  // The kernel's power law has its exponent in t, and its leading factor in units of 1e-4 W/(m K).
  const auto& c = GasConductivity.C;
  // The limit holds for the exponent alone. With TMax at 1000 and t at 1200, m is 1000 while the
  // base still uses 1473.15 K. Below 0 C, m is 0 and the exponent is c[1].
  const double m = LimitToRange(0.0, GasConductivity.TMax, t);
  return 1e-4 * c[0] * Power(T / kZeroCelsius, c[1] + m * (c[2] + m * c[3]));
}

double TKernelCompound::Lambdaptg(double p, double t) const {
  KALVOR_ROUTINE("TKernelCompound.Lambdaptg");
  constexpr StielThodosFactors kKernelFactors{0.0122, 0.0114, 0.0026};
  CheckState(p, t);
  const double dilute = DiluteGasConductivity(t);
  // The excess depends on the molar volume at the actual pressure, while the dilute part depends
  // on temperature alone.
  return dilute + DenseGasExcess(*this, Vptg(Basis::PerKmol, p, t), kKernelFactors);
}

// TKernelElectrolyte

double TKernelElectrolyte::InBasis(Basis basis, double perKmol) const {
  return basis == Basis::PerKg ? DivDbl(perKmol, GetMW()) : perKmol;
}

double TKernelElectrolyte::Gpts(Basis basis, double p, double t) const { return InBasis(basis, GSolid(p, t)); }

double TKernelElectrolyte::Hpts(Basis basis, double p, double t) const { return InBasis(basis, HSolid(p, t)); }

double TKernelElectrolyte::GSolid(double p, double t) const {
  KALVOR_ROUTINE("TKernelElectrolyte.GSolid");
  return HSolid(p, t) - Kelvin(t) * SSolid(p, t);
}

double TKernelElectrolyte::HSolid(double p, double t) const {
  KALVOR_ROUTINE("TKernelElectrolyte.HSolid");
  const double T = Kelvin(t);
  // The last term is the work of compressing a solid of constant volume: at 0.02 m3/kmol and 10
  // bar above atmospheric it adds 20 kJ/kmol. RefEnthalpy is not subtracted here, unlike in
  // HGasId.
  return SensibleEnthalpy(HCoefs.At(T), T, kRoundedPowers) + Hf + HRefCorrection +
         kKJPerBarM3 * LiquidMolarVolume * (p - kAtmosphere);
}

// The solid does not expand, so its entropy does not depend on the pressure.
double TKernelElectrolyte::SSolid(double /*p*/, double t) const {
  KALVOR_ROUTINE("TKernelElectrolyte.SSolid");
  const double T = Kelvin(t);
  return SensibleEntropy(SCoefs.At(T), T) + Sf + SRefCorrection;
}

double TKernelElectrolyte::VSolid(double /*p*/, double /*t*/) const { return LiquidMolarVolume; }

}  // namespace kalvor
