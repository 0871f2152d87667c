// Viscosity, thermal conductivity and surface tension of a liquid mixture. On the aqueous routes they are those of
// water.

#include "compounds/transport/gas_transport.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/route.h"
#include "mixtures/models/vapour_model.h"
#include "mixtures/transport/reduced_mixture.h"
#include "steam/steam.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

void CheckBelowBubblePoint(TComposition& liquid, double p, double t, CompositionFault fault) {
  const Temporary vapour(liquid);
  PositionVector K;
  const double tBubble = liquid.TBubbleSoave(p, vapour, K).t;
  if (!(t <= tBubble)) CompositionError(fault, {t, tBubble});
}

/// In mol/cm3, from a volume in m3/kmol.
double MolarDensity(double v) { return DivDbl(1.0, 1000.0 * v); }

/// The parachor from the normal boiling point, (mN/m)^(1/4) cm3/mol.
double Parachor(const TCompound& compound) {
  // By pressure, because Vtx stops at -180 C, above the boiling point of nitrogen.
  const double pBoil = compound.pSat(Celsius(compound.Tb));
  const double sigma = 1000.0 * compound.Sigmapx(kAtmosphere, 0.0);
  const double vapour = MolarDensity(compound.Vpx(Basis::PerKmol, pBoil, 1.0));
  const double liquid = MolarDensity(compound.Vpx(Basis::PerKmol, pBoil, 0.0));
  return DivDbl(Power(sigma, 0.25), liquid - vapour);
}

}  // namespace

// The logarithmic mixing rule of Arrhenius.
double TVapourModel::ViscLiq(TComposition& mix, double p, double t) const {
  KALVOR_ROUTINE("TVapourModel.ViscLiq");
  const RouteChoice route(mix);
  if (OnAqueousRoute()) return steam::Viscptl(p, t);
  if (Thermodynamics != Thermo::EquationOfState) return 0.0;

  CheckBelowBubblePoint(mix, p, t, CompositionFault::ViscosityAboveBubblePoint);
  const ReducedMixture liquid(
      mix, [](const TCompound& compound) { return compound.LiquidViscosity.Method == LiquidViscosityMethod::None; });
  const ScopedValue anyPhase(SuppressCompoundErrors, true);
  double lnViscosity = 0.0;
  for (const int i : liquid->Present()) lnViscosity += liquid[i] * ELog(CompoundAt(i).Viscptl(p, t));
  return Expon(lnViscosity);
}

// Li, AIChE J. 22 (1976) 927, with volume fractions from the critical volumes.
double TVapourModel::LambdaLiq(TComposition& mix, double p, double t) const {
  KALVOR_ROUTINE("TComposition.LambdaLiq");
  const RouteChoice route(mix);
  if (OnAqueousRoute()) return steam::Lambdaptl(p, t);
  if (Thermodynamics != Thermo::EquationOfState) return 0.0;

  CheckBelowBubblePoint(mix, p, t, CompositionFault::ConductivityAboveBubblePoint);
  const ReducedMixture liquid(
      mix, [](const TCompound& compound) { return compound.LiquidConductivity.Family == LatiniFamily::NoData; });
  const ScopedValue anyPhase(SuppressCompoundErrors, true);
  constexpr double kLowPressure = 0.1;  // bar
  PositionVector resistivity, volume;
  double totalVolume = 0.0;
  for (const int i : liquid->Present()) {
    resistivity[i] = DivDbl(1.0, CompoundAt(i).Lambdaptl(kLowPressure, t));
    volume[i] = liquid[i] * CriticalVolume(CompoundAt(i));
    totalVolume += volume[i];
  }
  double sum = 0.0;
  for (const int i : liquid->Present()) {
    for (const int j : liquid->Present()) sum += DivDbl(2.0 * volume[i] * volume[j], resistivity[i] + resistivity[j]);
  }
  return DivDbl(sum, Square(totalVolume));
}

// Macleod and Sugden.
double TComposition::SigmaMixpx(Basis unit, double p, double x) {
  KALVOR_ROUTINE("TComposition.SigmaMixpx");
  // Unless a caller has chosen the route, a mixture with water takes the equation of state too.
  const ScopedValue mode(Thermodynamics, ThermodynamicsChosen ? Thermodynamics : Thermo::EquationOfState);
  const RouteChoice route(*this);
  if (OnAqueousRoute()) return steam::Sigmat(steam::tSat(p));
  if (Thermodynamics != Thermo::EquationOfState) return 0.0;

  const TemporaryPhases split(*this);
  PositionVector K;
  const double t = CheckSaturationPoint(TpxSoave(unit, p, x, split.Vap, split.Liq, K)).t;
  const double vapourDensity = MolarDensity(split.Vap->VGas(Basis::PerKmol, p, t));
  const double liquidDensity = MolarDensity(split.Liq->VLiq(Basis::PerKmol, Speciation::Determine, p, t));

  const ScopedValue anyPhase(SuppressCompoundErrors, true);
  double root = 0.0;
  for (const int i : Present()) {
    root += Parachor(CompoundAt(i)) * (liquidDensity * split.Liq[i] - vapourDensity * split.Vap[i]);
  }
  return 0.001 * Square(Square(root));
}

double TComposition::Sigmapx(Basis unit, double p, double x) {
  KALVOR_ROUTINE("TComposition.Sigmapx");
  return SigmaMixpx(unit, p, x);
}

}  // namespace kalvor
