// What a flue gas does to the stack and to the climate.
#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/standard_mixtures.h"
#include "mixtures/composition/temporary.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// The dew point of sulphuric acid, K, from the partial pressures in bar (Verhoff and Banchero, 1974).
double SulphuricAcidDewPoint(double pH2O, double pSO3) {
  const double water = Log10(pH2O);
  const double acid = Log10(pSO3);
  return DivDbl(1000.0, 1.7844 + 0.0269 * water - 0.1029 * acid + 0.0329 * water * acid);
}

}  // namespace

double TComposition::AcidDewpoint(double p) {
  KALVOR_ROUTINE("TComposition.AcidDewpoint");
  constexpr double kNoWater = 1e-4;  // bar
  constexpr double kNoAcid = 1e-9;   // bar
  const double pH2O = p * Fractions[id::kH2O];
  const double pSO3 = p * Fractions[id::kSO3];
  if (std::abs(pH2O) < kNoWater) return Celsius(0.0);
  if (std::abs(pSO3) < kNoAcid) {
    const Temporary liquid(*this);
    PositionVector K;
    return CheckSaturationPoint(TDewBasic(p, liquid, K)).t;
  }
  return std::max(Celsius(SulphuricAcidDewPoint(pH2O, pSO3)), Compound(id::kH2O).TSat(pH2O));
}

double TComposition::EquivalentGWCO2Emmission(Basis unit) const {
  KALVOR_ROUTINE("TComposition.EquivalentGWCO2Emmission");
  constexpr double kMolarMassCO2 = 44.016;
  if (Count == 0) CompositionError(CompositionFault::EmptyMixture);
  const double ofGas = MolarMean([](const TCompound& compound) { return compound.HasGWP ? compound.MolarGWP : 0.0; });
  const double kmolCO2 = (1.0 - GetxFuelkmol()) * ofGas;
  return unit == Basis::PerKmol ? kmolCO2 : InUnit(unit, kMolarMassCO2 * kmolCO2);
}

double TComposition::GWCO2EmissionUponCombustion(Basis unit) const {
  KALVOR_ROUTINE("TComposition.GWCO2EmissionUponCombustion");
  constexpr double kLambda = 1.001;
  CheckComposition(IsoAir, "IsoAir", "GWCO2EmissionUponCombustion");
  // The CO2 that comes in with the air is no emission.
  TComposition air(*IsoAir);
  air[id::kCO2] = 0.0;
  air.SelfNormalise();
  const FlueGas flue = FlueGasComposition(air, kLambda, unit);
  return flue.gas->EquivalentGWCO2Emmission(unit) * flue.mFlue;
}

}  // namespace kalvor
