// Complete combustion: carbon burns to CO2, sulphur to SO2, chlorine to HCl, the remaining hydrogen to water, and bound
// nitrogen is set free as N2.
#include <algorithm>

#include "compounds/compound.h"
#include "compounds/elements.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/composition.h"
#include "mixtures/reaction/rich_combustion.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

constexpr double kSmallestLambda = 0.999999999;
constexpr double kLargestLambda = 1e9;

/// The oxygen that burns one kmol of a combustible compound, kmol.
double OxygenDemand(const TCompound& compound) {
  using namespace element;
  const auto& n = compound.ElementCount;
  return (2 * n[kC] + (n[kH] - n[kCl]) / 2.0 + 2 * n[kS] - n[kO]) / 2.0;
}

/// The oxygen that burns the combustibles in one kmol of a mixture, kmol. The mixture's free oxygen does not count.
double OxygenDemand(const TComposition& mix) {
  return mix.MolarMean([](const TCompound& compound) { return compound.Combustible ? OxygenDemand(compound) : 0.0; });
}

/// Adds an amount of a mixture, kmol, to the flue gas, with a share of its combustibles replaced by their products. The
/// oxygen that this uses is left to the caller.
void AddBurnt(const TComposition& mix, double amount, double burntShare, TComposition& flue) {
  using namespace element;
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    if (mix[i] == 0.0) continue;
    const TCompound& compound = CompoundAt(i);
    const double burnt = compound.Combustible ? burntShare * amount * mix[i] : 0.0;
    const auto& n = compound.ElementCount;
    flue[i] += amount * mix[i] - burnt;
    flue[id::kCO2] += burnt * n[kC];
    flue[id::kH2O] += burnt * (n[kH] - n[kCl]) / 2.0;
    flue[id::kHCl] += burnt * n[kCl];
    flue[id::kSO2] += burnt * n[kS];
    flue[id::kN2] += burnt * n[kN] / 2.0;
  }
}

FlueGas Unburnt(const TComposition& fuel, const PhaseModelSet& models) {
  FlueGas flue{.gas = std::make_unique<TComposition>(models)};
  fuel.AssignTo(*flue.gas);
  return flue;
}

/// A fuel that the oxidant carries takes no part, and does not count in its molar mass.
TComposition GasAlone(const TComposition& oxidant) { return oxidant; }

/// Below this ratio the specific amounts are scaled down from it instead of computed.
constexpr double kLowestComputedLambda = 1.0001;
/// From this ratio up the fuel burns completely; below it, the flue gas is an equilibrium.
constexpr double kLeanLimit = 1.00000001;

double SpecificAmount(const TComposition& fuel, double FlueGas::*amount, const TComposition& oxidant, Basis unit,
                      double Lambda) {
  const TComposition oxidantGas = GasAlone(oxidant);
  if (Lambda > kLowestComputedLambda) return fuel.FlueGasComposition(oxidantGas, Lambda, unit).*amount;
  return fuel.FlueGasComposition(oxidantGas, kLowestComputedLambda, unit).*amount * Lambda / kLowestComputedLambda;
}

constexpr char kTCombustTitle[] = "ERROR IN TCOMPOSITION.TCOMBUST FUNCTION.";

void CheckClean(const TComposition& stream, std::string_view complaint) {
  constexpr double kNoFuel = 1e-9;
  if (stream.GetxFuelkg() > kNoFuel) throw ESimError(kTCombustTitle, {Format(complaint, stream.GetxFuelkg())});
}

}  // namespace

FlueGas TComposition::FlueGasComposition(const TComposition& oxidant, double Lambda, Basis unit) const {
  KALVOR_ROUTINE("TComposition.FlueGasComposition");
  GeneralRangeCheck("Lambda out of bounds (Required: Lambda >1 )", Lambda, kSmallestLambda, kLargestLambda);
  if (!HasCombustibles()) return Unburnt(*this, PhaseModels);

  const double demand = OxygenDemand(*this);
  const double nOx = DivDbl(Lambda * demand, oxidant[id::kO2]);

  // Lambda refers to the fuel alone. Combustibles in the oxidant burn as far as the oxygen left over allows.
  const double spareOxygen = std::max(0.0, nOx * oxidant[id::kO2] + Fractions[id::kO2] - demand);
  const double oxidantDemand = nOx * OxygenDemand(oxidant);
  const double oxidantBurnt = oxidantDemand > spareOxygen ? spareOxygen / oxidantDemand : 1.0;

  auto gas = std::make_unique<TComposition>(PhaseModels);
  AddBurnt(*this, 1.0, 1.0, *gas);
  AddBurnt(oxidant, nOx, oxidantBurnt, *gas);
  (*gas)[id::kO2] = std::max(0.0, spareOxygen - oxidantDemand);
  const double nFlue = gas->SelfNormalise();

  if (unit == Basis::PerKmol) return {std::move(gas), nOx, nFlue};
  const double mFlue = InUnit(unit, gas->MW() * nFlue);
  return {std::move(gas), InUnit(unit, oxidant.MW() * nOx), mFlue};
}

FlueGas TComposition::CompleteCombustionFlue() const {
  KALVOR_ROUTINE("TComposition.CompleteCombustionFlue");
  if (!HasCombustibles()) return Unburnt(*this, {});

  auto gas = std::make_unique<TComposition>();
  AddBurnt(*this, 1.0, 1.0, *gas);
  (*gas)[id::kO2] = 0.0;
  const double nFlue = gas->SelfNormalise();
  return {std::move(gas), OxygenDemand(*this) - Fractions[id::kO2], nFlue};
}

double TComposition::mSpecOx(const TComposition& oxidant, Basis unit, double Lambda) const {
  KALVOR_ROUTINE("TComposition.mSpecOx");
  return SpecificAmount(*this, &FlueGas::mOx, oxidant, unit, Lambda);
}

double TComposition::mSpecFlue(const TComposition& oxidant, Basis unit, double Lambda) const {
  KALVOR_ROUTINE("TComposition.mSpecFlue");
  return SpecificAmount(*this, &FlueGas::mFlue, oxidant, unit, Lambda);
}

std::unique_ptr<TComposition> TComposition::CombustionProducts(const TComposition& oxidant, double Lambda, double p,
                                                               double t) const {
  KALVOR_ROUTINE("TComposition.CombustionProducts");
  CheckStreamsDiffer(*this, oxidant);
  const TComposition oxidantGas = GasAlone(oxidant);
  if (Lambda >= kLeanLimit) return FlueGasComposition(oxidantGas, Lambda, Basis::PerKmol).gas;

  TComposition start(PhaseModels);
  StartRichCombustion(*this, oxidantGas, Lambda, start);
  return std::make_unique<TComposition>(start.EquilibrateIsothermal(p, t));
}

double TComposition::TCombust(const TComposition& oxidant, double mFuel, double hFuel, double mOx, double hOx,
                              double p) const {
  KALVOR_ROUTINE("TComposition.TCombust");
  // The oxidant per kg of fuel is read against that at this ratio, so the ratio of stoichiometric air comes out as
  // 1 / kStoichiometric.
  constexpr double kStoichiometric = 1.000001;
  constexpr double kLeastLambda = 1.0 - (kStoichiometric - 1.0);
  constexpr double kLambdaWithoutFuel = 1e8;
  CheckClean(*this, "Calculation of TCombust only allowed for clean fuel mixtures, fuel mass fraction = %10.6f ");
  CheckClean(oxidant, "Calculation of TCombust only allowed for clean oxidants, odidant fuel mass fraction = %10.6f ");
  if (!HasCombustibles()) throw ESimError(kTCombustTitle, {"Composition does not have combustible compounds "});

  const double h = DivDbl(mFuel * hFuel + mOx * hOx, mFuel + mOx);
  const double mStoichiometric = mSpecOx(oxidant, Basis::PerKg, kStoichiometric);
  const double Lambda = mFuel == 0.0 ? kLambdaWithoutFuel : DivDbl(mOx / mFuel, mStoichiometric);
  if (!(Lambda >= kLeastLambda)) {
    throw ESimError(kTCombustTitle,
                    {Format("Calculated Lambda ( %10.4f) out of range (must be >1.00).", Lambda),
                     Format("mass flow rate of fuel = %10.4f, mass flow rate of oxidant= %10.4f ", mFuel, mOx)});
  }
  // The enthalpies include those of formation, so the flue gas simply has the enthalpy of the two streams. With no
  // pressure and temperature to take an equilibrium at, the fuel burns completely even with just enough air.
  return CombustionProducts(oxidant, std::max(Lambda, kLeanLimit), 0.0, 0.0)->TMixph(Basis::PerKg, p, h).t;
}

double TComposition::TCombustLambda(const TComposition& oxidant, double Lambda, double hFuel, double hOx,
                                    double p) const {
  KALVOR_ROUTINE("TComposition.TCombustLambda");
  return TCombust(oxidant, 1.0, hFuel, mSpecOx(oxidant, Basis::PerKg, Lambda), hOx, p);
}

}  // namespace kalvor
