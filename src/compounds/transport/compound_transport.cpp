// The viscosity, the thermal conductivity and the surface tension of a compound.
#include <algorithm>

#include "compounds/compound.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/transport/gas_transport.h"
#include "compounds/transport/liquid_into_gas.h"
#include "compounds/transport/liquid_transport.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/interpolation.h"
#include "foundation/units.h"

namespace kalvor {
namespace {

KALVOR_UNIT("COMPLIB0");

/// The lowest pressure at which a saturated transport property is given, bar.
constexpr double kLowestSaturationPressure = 0.01;

// Takes p in bar and T in kelvin and reduces them by the critical constants; Viscptg uses the
// result both as a viscosity and as a pressure correction.
double LucasViscosityOf(const TCompound& gas, double p, double T) {
  const double Tc = gas.GetTCrit(), pc = gas.GetpCrit();
  return LucasViscosity(DivDbl(T, Tc), DivDbl(p, pc), LucasInverseViscosity(Tc, pc, gas.GetMW()),
                        LucasFactorsOf(gas, T));
}

/// Linear between the points of the table, and along its first or last two points beyond them, W/(m K).
double TabulatedConductivity(const GasConductivityData& table, double T) {
  GeneralIntRangeCheck("Points of the gas conductivity", table.PointCount, 2, GasConductivityData::kMaxPoints);
  // The right end of the segment: with points at 300, 400, 500 and 600 K, 450 K stops at the third
  // and uses 400 to 500, while 700 K stops at the last and extends 500 to 600.
  size_t upper = 1;
  while (upper + 1 < static_cast<size_t>(table.PointCount) && T > table.T[upper]) ++upper;
  return 0.001 * LinInterpol(T, table.T[upper - 1], table.T[upper], table.Lambda[upper - 1], table.Lambda[upper]);
}

double DiluteConductivity(const GasConductivityData& data, double T) {
  switch (data.Method) {
    case GasConductivityMethod::PowerLaw: {
      // Only the exponent is held at its value for TMax; the base below still follows the true T.
      // At T = kZeroCelsius the base is 1 and the result is C[0].
      const double u = LimitToRange(0.0, data.TMax, T) / kZeroCelsius;
      return data.C[0] * Power(T / kZeroCelsius, CubicPolynomial(u, data.C[1], data.C[2], data.C[3], data.C[4]));
    }
    case GasConductivityMethod::Table: return TabulatedConductivity(data, T);
    case GasConductivityMethod::Polynomial: return PolynomialConductivity(data, T);
  }
  return 0.0;
}

}  // namespace

// Viscosity

double TCompound::Viscptg(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Viscptg");
  CheckPhase(FluidSide::Gas, p, t);
  const double T = Kelvin(t);
  switch (GasViscosity.Method) {
    case GasViscosityMethod::Lucas: return LucasViscosityOf(*this, p, T);
    case GasViscosityMethod::Polynomial: {
      const auto& A = GasViscosity.A;
      // The fit is a cubic in the root of T / 1000 and gives 1e-6 Pa s; at 250 K its argument is
      // 0.5.
      const double atOneBar = 1e-6 * CubicPolynomial(SqrRoot(T / 1000.0), A[0], A[1], A[2], A[3]);
      // The fit for R22 passes through zero at -110 C.
      if (!(atOneBar > 0.0)) RaiseCompoundError(CompoundError::TemperatureOutOfRange, {t});
      // The fit knows no pressure, so Lucas supplies only the ratio to its own value at 1 bar; at
      // p = 1 that ratio is 1 and the fit stands unchanged.
      return atOneBar * DivDbl(LucasViscosityOf(*this, p, T), LucasViscosityOf(*this, 1.0, T));
    }
  }
  return 0.0;
}

double TCompound::Viscptl(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Viscptl");
  CheckPhase(FluidSide::Liquid, p, t);
  // With Tc at 400 K and p above both pc and the vapour pressure, 396 K lies halfway from 392 K to
  // Tc and gives the mean of the liquid at 392 K and the gas just above Tc.
  return LiquidIntoGas(
      *this, p, t, [&](double tLiquid) { return LiquidViscosityOf(*this, p, tLiquid); },
      [&](double tGas) { return Viscptg(p, tGas); });
}

WithQuality TCompound::Viscpt(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Viscpt");
  // The second value is the vapour quality, 0 for the liquid and 1 for the gas.
  return LiquidIsStable(p, t) ? WithQuality{Viscptl(p, t), 0.0} : WithQuality{Viscptg(p, t), 1.0};
}

double TCompound::ViscpSatg(double p) const {
  KALVOR_ROUTINE("TCompound.ViscpSatg");
  CheckSaturationPressure(p, kLowestSaturationPressure);
  return Viscptg(p, TSat(p));
}

double TCompound::ViscpSatl(double p) const {
  KALVOR_ROUTINE("TCompound.ViscpSatl");
  CheckSaturationPressure(p, kLowestSaturationPressure);
  return Viscptl(p, TSat(p));
}

double TCompound::VisctSatg(double t) const {
  KALVOR_ROUTINE("TCompound.VisctSatg");
  return Viscptg(CheckedPSat(t), t);
}

double TCompound::VisctSatl(double t) const {
  KALVOR_ROUTINE("TCompound.VisctSatl");
  return Viscptl(CheckedPSat(t), t);
}

// Thermal conductivity

double TCompound::Lambdaptg(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Lambdaptg");
  // No phase is asked for here, unlike in Viscptg: up to Tc the pressure for the density is capped
  // instead. With a vapour pressure of 10 bar, 50 bar becomes 9.9 and 5 bar stays.
  CheckState(p, t);
  const double dilute = DiluteConductivity(GasConductivity, Kelvin(t));
  // The density is taken where the gas still exists.
  const double pGas = t <= Celsius(GetTCrit()) ? std::min(0.99 * pSat(t), p) : p;
  // The dilute part depends on T alone; pressure enters only through this volume, which
  // DenseGasExcess needs in m3/kmol.
  return dilute + DenseGasExcess(*this, Vptg(Basis::PerKmol, pGas, t));
}

double TCompound::Lambdaptl(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Lambdaptl");
  CheckPhase(FluidSide::Liquid, p, t);
  // The liquid's correlation takes no pressure; p decides only whether the run onto the gas
  // applies and what the gas gives at its end.
  return LiquidIntoGas(
      *this, p, t, [&](double tLiquid) { return LiquidConductivityOf(*this, tLiquid); },
      [&](double tGas) { return Lambdaptg(p, tGas); });
}

WithQuality TCompound::Lambdapt(double p, double t) const {
  KALVOR_ROUTINE("TCompound.Lambdapt");
  return LiquidIsStable(p, t) ? WithQuality{Lambdaptl(p, t), 0.0} : WithQuality{Lambdaptg(p, t), 1.0};
}

WithTemperature TCompound::LambdapSatg(double p) const {
  KALVOR_ROUTINE("TCompound.LambdapSatg");
  CheckSaturationPressure(p, kLowestSaturationPressure);
  const double t = TSat(p);
  // Only the pressure is scaled; t stays the saturation temperature of p itself and is returned
  // with the conductivity.
  return {Lambdaptg(kJustGas * p, t), t};
}

WithTemperature TCompound::LambdapSatl(double p) const {
  KALVOR_ROUTINE("TComound.LambdapSatl");
  CheckSaturationPressure(p, kLowestSaturationPressure);
  const double t = TSat(p);
  return {Lambdaptl(kIntoLiquid * p, t), t};
}

WithPressure TCompound::LambdatSatg(double t) const {
  KALVOR_ROUTINE("TCompound.LambdatSatg");
  const double p = CheckedPSat(t);
  return {Lambdaptg(p, t), p};
}

WithPressure TCompound::LambdatSatl(double t) const {
  KALVOR_ROUTINE("TComound.LambdatSatl");
  const double p = CheckedPSat(t);
  return {Lambdaptl(p, t), p};
}

// Surface tension

double TCompound::Sigmapx(double p, double /*x*/) const {
  KALVOR_ROUTINE("TCompound.Sigmapx");
  CheckSaturationPressure(p, kLowestSaturationPressure);
  // The quality is ignored, as the tension follows from the saturation temperature alone; it falls
  // to zero at Tc.
  return SurfaceTensionOf(*this, TSat(p));
}

}  // namespace kalvor
