// How the compounds of an aqueous liquid divide into molecules and ions, and the pH at which their charges balance.

#include <algorithm>
#include <array>
#include <cmath>

#include "compounds/compound.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "mixtures/models/aqueous_model.h"
#include "mixtures/models/liquid_water.h"
#include "mixtures/models/ph_bracket.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// A compound that gives off one proton or two, and the anions that this leaves.
struct Acid {
  int molecule;
  int first;
  int second;  ///< 0 for none
};

constexpr auto kAcids = std::to_array<Acid>({
    {aq::kCO2, aq::kHCO3, aq::kCO3},
    {aq::kHCN, aq::kCN, 0},
    {aq::kH2S, aq::kHS, aq::kS},
    {aq::kSO2, aq::kHSO3, aq::kSO3},
    {aq::kH2SO4, aq::kHSO4, aq::kSO4},
    {aq::kHCl, aq::kCl, 0},
});

/// The constants of the ions that the liquid can form, and under water its ion product. Those of a mere trace stay 0.
SpeciesVector DissociationConstants(const TComposition& liquid, double T) {
  SpeciesVector K{};
  const auto add = [&](int molecule, int ion) {
    const int position = AqueousSolute(molecule).Compound->FlowsheetPosition;
    if (ion != 0 && liquid[position] > kNegligibleFraction) K[ion] = AqueousIon(ion).KDissociation(T);
  };
  K[aq::kH2O] = TAqueousModel::KWater(T);
  add(aq::kNH3, aq::kNH4);
  for (const Acid& acid : kAcids) {
    add(acid.molecule, acid.first);
    add(acid.molecule, acid.second);
  }
  if (K[aq::kNH4] != 0.0 && K[aq::kHCO3] != 0.0) K[aq::kNH2CO2] = AqueousIon(aq::kNH2CO2).KDissociation(T);
  return K;
}

/// The molalities of an acid's first and second anions per mol/kg of its molecule, at the activity a_H of H+.
struct AcidRatios {
  double first = 0.0, second = 0.0;
};

AcidRatios RatiosOf(const Acid& acid, const SpeciesVector& K, const SpeciesVector& gamma, double aWater, double a_H) {
  const double r1 = K[acid.first] * aWater / a_H * gamma[acid.molecule] / gamma[acid.first];
  const double r2 = acid.second != 0 ? r1 * K[acid.second] / a_H * gamma[acid.first] / gamma[acid.second] : 0.0;
  return {r1, r2};
}

/// The carbamate of NH3 + HCO3- = NH2CO2- + H2O in equilibrium at the pH, mol/kg. With m_c of it, NH3 leaves
/// (N - m_c) / (1 + r_NH4) free and CO2 (C - m_c) r_HCO3 / (1 + r_HCO3 + r_CO3) as HCO3-, so that
/// m_c = A (N - m_c) (C - m_c): the smaller root of that quadratic. Found with the pH, it lets the activities settle;
/// taken from the last ones instead, it swings about its value with every pass.
double CarbamateAt(const AqueousState& solution, const SpeciesVector& K, double ammoniumRatio,
                   const AcidRatios& carbonate) {
  if (K[aq::kNH2CO2] == 0.0) return 0.0;
  const SpeciesVector& gamma = solution.Gamma;
  const double N = solution.Total[aq::kNH3], C = solution.Total[aq::kCO2];
  const double A = K[aq::kNH2CO2] * gamma[aq::kNH3] * gamma[aq::kHCO3] / (gamma[aq::kNH2CO2] * solution.WaterActivity) /
                   (1.0 + ammoniumRatio) * carbonate.first / (1.0 + carbonate.first + carbonate.second);
  const double b = A * (N + C) + 1.0;
  const double carbamate = 2.0 * A * N * C / (b + std::sqrt(std::max(0.0, b * b - 4.0 * A * A * N * C)));
  return LimitToRange(0.0, solution.MostCarbamate(), carbamate);
}

/// Divides the compounds into their species at a pH, with the activities as they stand. Returns the charge balance,
/// (cations - anions) / (cations + anions), which falls from 1 to -1 as the pH rises.
double ElectroNeutrality(AqueousState& solution, const SpeciesVector& K, double pH) {
  KALVOR_ROUTINE("TAqueousModel.DetermineUndissociatedFractions.ElectroNeutrality");
  SpeciesVector& m = solution.Molality;
  const SpeciesVector& gamma = solution.Gamma;
  const double aWater = solution.WaterActivity;

  solution.pH = pH;
  m[aq::kH] = Power(10.0, -pH);
  const double a_H = m[aq::kH] * gamma[aq::kH];
  m[aq::kOH] = DivDbl(K[aq::kH2O] * aWater, a_H * gamma[aq::kOH]);
  m[aq::kNa] = solution.Total[aq::kNaOH];

  const double ammoniumRatio =
      DivDbl(K[aq::kNH4] * aWater, m[aq::kOH] * gamma[aq::kOH]) * gamma[aq::kNH3] / gamma[aq::kNH4];
  m[aq::kNH2CO2] = solution.Carbamate =
      CarbamateAt(solution, K, ammoniumRatio, RatiosOf(kAcids[0], K, gamma, aWater, a_H));
  m[aq::kNH3] = (solution.Total[aq::kNH3] - m[aq::kNH2CO2]) / (1.0 + ammoniumRatio);
  m[aq::kNH4] = m[aq::kNH3] * ammoniumRatio;

  const double cations = m[aq::kH] + m[aq::kNa] + m[aq::kNH4];
  double anions = m[aq::kOH] + m[aq::kNH2CO2];
  for (const Acid& acid : kAcids) {
    const auto& [molecule, first, second] = acid;
    if (solution.Total[molecule] == 0.0) continue;
    const auto [r1, r2] = RatiosOf(acid, K, gamma, aWater, a_H);
    m[molecule] = (solution.Total[molecule] - (molecule == aq::kCO2 ? m[aq::kNH2CO2] : 0.0)) / (1.0 + r1 + r2);
    m[first] = m[molecule] * r1;
    m[second] = m[molecule] * r2;
    anions += m[first] + 2.0 * m[second];
  }
  return DivDbl(cations - anions, cations + anions);
}

/// Brackets the pH at which the charge balance changes sign, then closes in by regula falsi. The species are left at
/// the last pH that was tried. Returns the slope of the balance there.
double CalculatepH(AqueousState& solution, const SpeciesVector& K, const PHStart& start) {
  KALVOR_ROUTINE("TAqueousModel.DetermineUndissociatedFractions.CalculatepH");
  constexpr double kLowestPH = -5.0, kHighestPH = 30.0;
  constexpr double kTolerance = 1e-7, kRoughTolerance = 5e-5;
  constexpr int kMostSteps = 51;
  const double tolerance = RoughSpeciation ? kRoughTolerance : kTolerance;
  PHBracket bracket([&](double pH) { return ElectroNeutrality(solution, K, pH); }, start);
  const auto settled = [&] { return std::abs(bracket.LastBalance()) < tolerance; };
  while (!settled() && !bracket.EnclosesRoot()) {
    if (!(bracket.Next() <= kHighestPH && bracket.Next() >= kLowestPH)) {
      throw ESimError("ERROR IN TAQUEOUS.DETERMINEUNDISSFRAC.CALCULATEPH METHOD",
                      {Format("pH value to high; pH= %10.2f; No switch in ionic balanc found starting from pH value: ",
                              bracket.Next())});
    }
    bracket.Widen();
  }
  for (int k = 1; k <= kMostSteps && !settled(); ++k) bracket.Narrow();
  return bracket.Slope();
}

}  // namespace

void TAqueousModel::DetermineAqueousCompounds(TComposition& liquid, double p, double T, TrialPH* trial) {
  KALVOR_ROUTINE("TAqueousModel.DetermineAqueousCompounds");
  // The floor keeps the molalities finite while an iteration passes through liquids with little water.
  constexpr double kLeastWater = 0.3;
  const double M = liquid.MW();
  const double wH2O = LimitToRange(kLeastWater, 1.0, DivDbl(kSolventMolarMass * liquid[id::kH2O], M));

  AqueousState& solution = liquid.Aqueous();
  solution.Total = {};
  for (const int i : liquid.Present()) {
    const int species = CompoundAt(i).AqueousSpeciesIndex;
    if (species != 0) solution.Total[species] = DivDbl(liquid[i] / M * 1000.0, (1.0 - IceFraction) * wH2O);
  }
  solution.Molality = solution.Total;
  solution.Molality[aq::kNaOH] = 0.0;  // It exists only as ions.
  if (!NonElectrolyteRoute) DetermineUndissociatedFractions(liquid, p, T, trial);
}

void TAqueousModel::DetermineUndissociatedFractions(TComposition& liquid, double p, double T, TrialPH* trial) {
  KALVOR_ROUTINE("TAqueousModel.DetermineUndissociatedFractions");
  AqueousState& solution = liquid.Aqueous();
  if (trial != nullptr) {
    if (!trial->reuse) trial->dissociationConstants = DissociationConstants(liquid, T);
    trial->chargeBalance = ElectroNeutrality(solution, trial->dissociationConstants, trial->pH);
    return;
  }
  constexpr int kMostPasses = 16;
  const SpeciesVector K = DissociationConstants(liquid, T);
  const auto findPH = [&](const PHStart& start) { return CalculatepH(solution, K, start); };
  IterateIonicStrength(liquid, p, T, kMostPasses, RoughSpeciation ? kRoughIonicStrength : kSettledIonicStrength,
                       findPH);
}

}  // namespace kalvor
