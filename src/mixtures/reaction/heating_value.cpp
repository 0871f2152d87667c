// The heating values of a gas. Those of the compounds hold at 25 C; Kirchhoff's law moves them to 15 C.
#include "compounds/compound.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/composition/standard_mixtures.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

constexpr double kReferencePressure = 1.013;    // bar
constexpr double kReferenceTemperature = 15.0;  // C
constexpr double kDataTemperature = 25.0;       // C

/// How an enthalpy, a function of t, changes from 25 to 15 C.
template <class Enthalpy>
double Cooling(Enthalpy h) {
  // The value at 15 C less that at 25 C, so it is negative for an enthalpy that rises with t. The
  // callers add it with that sign.
  return h(kReferenceTemperature) - h(kDataTemperature);
}

double GasCooling(const TComposition& gas) {
  // HGasid takes kelvins, so t is converted here; Hptl in the condensed case below takes t in C.
  return Cooling([&gas](double t) { return gas.HGasid(kReferencePressure, Kelvin(t)); });
}

/// The same for an amount of flue gas, kmol, whose water has condensed.
double CondensedFlueCooling(TComposition& flue, double nFlue) {
  // Read before the fraction is zeroed below. The flue gas of the caller is changed for good and
  // holds no water afterwards.
  const double xWater = flue[id::kH2O];
  const TCompound& water = Compound(id::kH2O);
  double change = xWater * Cooling([&water](double t) { return water.Hptl(Basis::PerKmol, kReferencePressure, t); });
  flue[id::kH2O] = 0.0;
  // Dividing by the sum makes up for the missing water: with xWater = 0.2 the rest sums to 0.8,
  // and the factor is 0.8 / 0.8 = 1. A fuel of pure hydrogen leaves nothing but water, so the
  // check avoids a division by a zero sum.
  if (!flue.EmptyComposition()) change += (1.0 - xWater) / SumOfFractions(flue) * GasCooling(flue);
  return nFlue * change;
}

/// kJ/kmol at 25 C.
double CompoundHeatingValues(const TComposition& fuel, HeatingValueKind kind) {
  return fuel.MolarMean([kind](const TCompound& compound) {
    return kind == HeatingValueKind::Higher ? compound.HHVC(Basis::PerKmol) : compound.LHVC(Basis::PerKmol);
  });
}

/// kJ/kmol at 15 C.
double CorrectedHeatingValue(const TComposition& fuel, HeatingValueKind kind) {
  if (!fuel.HasCombustibles()) return 0.0;
  const auto [flue, nO2, nFlue] = fuel.CompleteCombustionFlue();
  const TCompound& oxygen = Compound(id::kO2);
  // Per kmol of fuel. O2 that the fuel brings along is already in GasCooling(fuel), and nO2 leaves
  // it out. Methane takes nO2 = (2 + 4 / 2) / 2 = 2 and gives nFlue = 1 CO2 + 2 H2O = 3.
  const double reactants = GasCooling(fuel) + nO2 * Cooling([&oxygen](double t) { return oxygen.HGasId(Kelvin(t)); });
  const double products =
      kind == HeatingValueKind::Higher ? CondensedFlueCooling(*flue, nFlue) : nFlue * GasCooling(*flue);
  // The heating value is the enthalpy of the reactants less that of the products, so the change of
  // each side enters with the same signs.
  return CompoundHeatingValues(fuel, kind) + reactants - products;
}

}  // namespace

double TComposition::LHVC(Basis unit) const {
  KALVOR_ROUTINE("TComposition.LHVC");
  return InUnit(unit, CorrectedHeatingValue(*this, HeatingValueKind::Lower));
}

double TComposition::HHVC(Basis unit) const {
  KALVOR_ROUTINE("TComposition.HHVC");
  return InUnit(unit, CorrectedHeatingValue(*this, HeatingValueKind::Higher));
}

double TComposition::HeatingValue(Basis unit, HeatingValueKind kind, double t) const {
  KALVOR_ROUTINE("TComposition.HeatingValue");
  const DisallowEmptyFuelOnExit guard;
  CheckTemperature(t);
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  TComposition fuel(PhaseModels);
  fuel.Normalise(*this);
  // Sensible heat counts from 15 C: it is zero at t = 15 and turns negative for a colder gas.
  const double sensible = fuel.HGas(Basis::PerKmol, kReferencePressure, t) -
                          fuel.HGas(Basis::PerKmol, kReferencePressure, kReferenceTemperature);
  // The conversion is that of the normalised copy, the same mixture for which the sum per kmol was
  // formed.
  return fuel.InUnit(unit, CompoundHeatingValues(fuel, kind) + sensible);
}

double TComposition::HigherHeatingValue(Basis unit, double t) const {
  KALVOR_ROUTINE("TComposition.HigherHeatingValue");
  return HeatingValue(unit, HeatingValueKind::Higher, t);
}

double TComposition::LowerHeatingValue(Basis unit, double t) const {
  KALVOR_ROUTINE("TComposition.LowerHeatingValue");
  return HeatingValue(unit, HeatingValueKind::Lower, t);
}

double TComposition::WobbeIndex(HeatingValueKind kind) const {
  KALVOR_ROUTINE("TComposition.WobbeIndex");
  CheckComposition(IsoAir, "IsoAir", "WobbeIndex");
  const double relativeDensity = DivDbl(MW(), IsoAir->MW());
  const double heatingValue = kind == HeatingValueKind::Higher ? HHVC(Basis::PerKmol) : LHVC(Basis::PerKmol);
  // Relative density is the ratio of the molar masses, as for ideal gases. A gas of 16 kg/kmol
  // against air of 29 gives 0.552, and its heating value per Nm3 is divided by the root, 0.743.
  return DivDbl(heatingValue / kNm3PerKmol, SqrRoot(relativeDensity));
}

}  // namespace kalvor
