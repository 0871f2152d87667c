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
  return K;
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
  // A flash changes the totals while the carbamate waits for the next activities, and can leave too little for it.
  m[aq::kNH2CO2] = solution.Carbamate <= solution.ScarcerParent() ? solution.Carbamate : solution.MostCarbamate();

  const double ammoniumRatio =
      DivDbl(K[aq::kNH4] * aWater, m[aq::kOH] * gamma[aq::kOH]) * gamma[aq::kNH3] / gamma[aq::kNH4];
  m[aq::kNH3] = (solution.Total[aq::kNH3] - m[aq::kNH2CO2]) / (1.0 + ammoniumRatio);
  m[aq::kNH4] = m[aq::kNH3] * ammoniumRatio;

  const double cations = m[aq::kH] + m[aq::kNa] + m[aq::kNH4];
  double anions = m[aq::kOH] + m[aq::kNH2CO2];
  for (const auto& [molecule, first, second] : kAcids) {
    if (solution.Total[molecule] == 0.0) continue;
    const double r1 = K[first] * aWater / a_H * gamma[molecule] / gamma[first];
    const double r2 = second != 0 ? r1 * K[second] / a_H * gamma[first] / gamma[second] : 0.0;
    m[molecule] = (solution.Total[molecule] - (molecule == aq::kCO2 ? m[aq::kNH2CO2] : 0.0)) / (1.0 + r1 + r2);
    m[first] = m[molecule] * r1;
    m[second] = m[molecule] * r2;
    anions += m[first] + 2.0 * m[second];
  }
  return DivDbl(cations - anions, cations + anions);
}

/// Steps the pH up until the charge balance changes sign, then closes in by regula falsi. The species are left at the
/// last pH that was tried.
void CalculatepH(AqueousState& solution, const SpeciesVector& K, double start, double step) {
  KALVOR_ROUTINE("TAqueousModel.DetermineUndissociatedFractions.CalculatepH");
  constexpr double kHighestPH = 30.0;
  constexpr double kTolerance = 5e-5;
  constexpr int kMostSteps = 51;
  PHBracket bracket([&](double pH) { return ElectroNeutrality(solution, K, pH); }, start);
  while (!bracket.EnclosesRoot()) {
    if (!(bracket.Upper() + step <= kHighestPH)) {
      throw ESimError("ERROR IN TAQUEOUS.DETERMINEUNDISSFRAC.CALCULATEPH METHOD",
                      {Format("pH value to high; pH= %10.2f; No switch in ionic balanc found starting from pH value: ",
                              bracket.Upper() + step)});
    }
    bracket.StepUp(step);
  }
  bracket.Narrow();
  for (int k = 1; k <= kMostSteps; ++k) {
    if (std::abs(bracket.Narrow().balance) < kTolerance) return;
  }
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
  const auto findPH = [&](double start, double step) { CalculatepH(solution, K, start, step); };
  IterateIonicStrength(liquid, p, T, kMostPasses, findPH);
}

}  // namespace kalvor
