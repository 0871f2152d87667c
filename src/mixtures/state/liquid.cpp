// The properties of a whole mixture as a liquid: a solution in water on the aqueous routes, else by the liquid model.

#include "compounds/gas_constant.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/standard_mixtures.h"

namespace kalvor {

// Computes the enthalpy, Gibbs energy and volume of a mixture as liquid at p and t, and derives
// entropy, internal energy and heat capacity from them. The first three share one helper that
// checks the state, chooses the route and converts the unit. The derived ones call those three, so
// each such call repeats the checks and the choice of route.
KALVOR_UNIT("PROPLB0");

namespace {

using SolutionProperty = double (TComposition::*)(Basis, Speciation, double, double);

double LiquidProperty(TComposition& liquid, MixProperty property, SolutionProperty ofSolution, Basis unit,
                      Speciation speciation, double p, double t) {
  const DisallowEmptyFuelOnExit emptyFuel;
  TComposition::CheckTemperature(t, p);
  // Must stand before OnAqueousRoute() is asked, and stays in scope until the property has been
  // computed.
  const RouteChoice route(liquid, RouteChoice::kNestedCallsChooseAgain);
  const double M = liquid.MW();
  double perKmol;
  if (OnAqueousRoute()) {
    perKmol = (liquid.*ofSolution)(Basis::PerKmol, speciation, p, t);
  } else {
    TComposition::CheckPressure(p, t);
    perKmol = liquid.FluidProp(MixPhase::Liquid, property, p, t, Basis::PerKmol);
  }
  // Both routes deliver per kmol, so one division by the molar mass serves both: 1800 kJ/kmol at
  // 18 kg/kmol gives 100 kJ/kg.
  return unit == Basis::PerKg ? DivDbl(perKmol, M) : perKmol;
}

}  // namespace

double TComposition::HLiq(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TComposition.HLiq");
  return LiquidProperty(*this, MixProperty::H, &TComposition::HSolution, unit, speciation, p, t);
}

double TComposition::GLiq(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TComposition.GLiq");
  return LiquidProperty(*this, MixProperty::G, &TComposition::GSolution, unit, speciation, p, t);
}

double TComposition::VLiq(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TComposition.VLiq");
  return LiquidProperty(*this, MixProperty::V, &TComposition::VSolution, unit, speciation, p, t);
}

double TComposition::SLiq(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TComposition.SLiq");
  const double h = HLiq(unit, speciation, p, t);  // First, because the Gibbs energy takes its species.
  // From g = h - T s, with T in kelvin: h = 100, g = 70 and T = 300 K give s = 0.1.
  return DivDbl(h - GLiq(unit, speciation, p, t), Kelvin(t));
}

double TComposition::ULiq(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TComposition.ULiq");
  const double v = VLiq(unit, Speciation::Held, p, t);
  // u = h - p v; the factor turns bar m3 into the kJ of h.
  return HLiq(unit, speciation, p, t) - kKJPerBarM3 * p * v;
}

double TComposition::CpLiq(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.CpLiq");
  constexpr double dT = 0.1;
  const double h = HLiq(unit, Speciation::Determine, p, t);
  // A backward difference, so the temperature check must also pass at t - 0.1: enthalpies of
  // 420.00 and 419.58 give cp = 4.2.
  return (h - HLiq(unit, Speciation::Determine, p, t - dT)) / dT;
}

}  // namespace kalvor
