// The mixture as an ideal gas, from the heat capacities of its compounds: cp = a0 + a1 T + a2 T^2 + a3 T^3 + a4 / T^2,
// and the ideal gas of their own equations of state for those that have one instead.
#include "compounds/compound.h"
#include "compounds/database/kernel_data.h"
#include "compounds/gas_constant.h"
#include "compounds/kinds/heat_capacity.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/composition/standard_mixtures.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// The gas constant in the entropy of mixing and of compression, kJ/(kmol K).
constexpr double kEntropyGasConstant = 8.31434;

/// Heat capacities add up by mole fraction, so a mixture has a polynomial of its own. A compound whose ideal gas is its
/// own equation's, which no polynomial gives, adds its mole fraction times of(compound), per kmol, to `own` instead.
template <class Of>
CoefficientSet CpPolynomial(const TComposition& mix, double T, double& own, const Of& of) {
  CoefficientSet sum{};
  for (const int i : mix.Present()) {
    const TCompound& compound = CompoundAt(i);
    if (compound.IdealGasOfItsOwn()) {
      own += mix[i] * of(compound);
      continue;
    }
    const CoefficientSet coefficients = compound.CpCoefsAt(T);
    for (size_t k = 0; k < sum.size(); ++k) sum[k] += mix[i] * coefficients[k];
  }
  return sum;
}

double FormationEnthalpy(const TComposition& mix) {
  return mix.MolarMean([](const TCompound& compound) { return compound.Hf + compound.HRefCorrection; });
}

double FormationEntropy(const TComposition& mix) {
  return mix.MolarMean([](const TCompound& compound) { return compound.Sf + compound.SRefCorrection; });
}

}  // namespace

double TComposition::RGas() const {
  KALVOR_ROUTINE("TComposition.RGas");
  return DivDbl(kGasConstant, MW());
}

double TComposition::CpGasId(double /*p*/, double T) const {
  KALVOR_ROUTINE("TComposition.CpGasId");
  double own = 0.0;
  const CoefficientSet a = CpPolynomial(*this, T, own, [T](const TCompound& compound) { return compound.CpGasId(T); });
  return CubicHeatCapacityAt(a, T) + DivDbl(a[4], T * T) + own;
}

void TComposition::CheckGasTemperature(double t, double p) const {
  if (!FirstCheckInChain(PileFlag::Temperature)) return;
  CheckTemperatureRange(t, p);
  if (t > kHeatCapacitiesPositive && !(CpGasId(p, Kelvin(t)) > 0.0)) {
    CompositionError(CompositionFault::Stated, {},
                     "The heat capacity of the mixture as an ideal gas is not positive at this temperature: the data "
                     "of its compounds do not reach so far.");
  }
}

double TComposition::HGasid(double /*p*/, double T) const {
  KALVOR_ROUTINE("TComposition.HGasid");
  double own = 0.0;
  const CoefficientSet h =
      EnthalpyCoefs(CpPolynomial(*this, T, own, [T](const TCompound& compound) { return compound.HGasId(T); }));
  const double sensible =
      SensibleEnthalpy(h, T, kRoundedPowers) + h[4] * (DivDbl(1.0, T) - 1.0 / kStandardTemperature) + own;
  return FormationEnthalpyBasis ? sensible + FormationEnthalpy(*this) : sensible;
}

double TComposition::SGasId(double p, double T) const {
  KALVOR_ROUTINE("TComposition.SGasId");
  // A compound's own ideal gas is taken at 1 atm: the term of its partial pressure follows.
  double own = 0.0;
  const CoefficientSet a = EntropyCoefs(
      CpPolynomial(*this, T, own, [T](const TCompound& compound) { return compound.SGasId(kAtmosphere, T); }));
  double s = SensibleEntropy(a, T) + a[4] * (DivDbl(1.0, T * T) - 1.0 / kStandardTemperatureSquared) + own;
  for (const int i : Present()) s -= Fractions[i] * kEntropyGasConstant * ELog(Fractions[i] * p / kAtmosphere);
  return FormationEnthalpyBasis ? s + FormationEntropy(*this) : s;
}

double TComposition::GGasid(double p, double T) const {
  KALVOR_ROUTINE("TComposition.GGasid");
  return HGasid(p, T) - T * SGasId(p, T);
}

double TComposition::FormationTerm(MixProperty property, Basis unit) const {
  if (property == MixProperty::H) return InUnit(unit, FormationEnthalpy(*this));
  if (property == MixProperty::S) return InUnit(unit, FormationEntropy(*this));
  return 0.0;
}

double TComposition::ChemToPhysBase(MixProperty property, Basis unit, double value) const {
  KALVOR_ROUTINE("TComposition.ChemToPhysBase");
  const DisallowEmptyFuelOnExit guard;
  if (Count == 0) CompositionError(CompositionFault::EmptyMixture);
  return value - FormationTerm(property, unit);
}

double TComposition::ConvertxVapMassMolar(const TComposition& Vap, const TComposition& Liq, double x, Basis unit) {
  KALVOR_ROUTINE("TComposition.ConvertxVapMassMolar");
  if (unit != Basis::PerKg) return x;
  const double vapour = DivDbl(x, Vap.MW());
  return DivDbl(vapour, vapour + DivDbl(1.0 - x, Liq.MW()));
}

// D = D0 (T / 273.15)^n (1.013 / p), where the exponent n is quadratic in t and D0 is in cm2/s.
double DifComp(int ID, double p, double t) {
  KALVOR_ROUTINE("DifComp");
  const auto [D0, c0, c1, c2] = Comp_DifCompData(ID);
  return DivDbl(D0 * Power(Kelvin(t) / kZeroCelsius, c0 + c1 * t + c2 * t * t) * 1.013 * 1e-4, p);
}

}  // namespace kalvor
