// Expansion and compression of a pure fluid, and the relation between polytropic and isentropic efficiency.
// Pressures are in bar, enthalpies in kJ/kg and efficiencies fractions. Every routine raises when it fails.
#pragma once

namespace kalvor {

inline constexpr int kDefaultStageCount = 10;
inline constexpr double kDefaultWetCorrection = 0.8;

/// The number of stages of equal pressure ratio in a staged calculation, 0 to 100.
inline int NStages = kDefaultStageCount;
/// Baumann's factor, 0 to 1: a wet stage loses this much efficiency for each unit of its mean wetness.
inline double XCorr = kDefaultWetCorrection;

/// Hands an efficiency on, and raises unless it lies above 0 and at most at 1: no machine does better than a reversible
/// one, and an efficiency typed in per cent would have it do 85 times better.
double CheckedEfficiency(double eta);

struct StagedOutlet {
  double h2;     ///< outlet enthalpy
  double etaIs;  ///< isentropic efficiency from inlet to outlet
};

/// Takes the compound from (p1, h1) to p2 in NStages stages, each of the isentropic efficiency `etaStage`.
StagedOutlet StagedExpansionById(int id, double p1, double h1, double p2, double etaStage);

// The isentropic efficiency of an ideal gas with m = (kappa - 1) / kappa over the pressure ratio r = p2 / p1.
double IsentropicEfficiencyExpansion(double etaPol, double r, double m);
double IsentropicEfficiencyCompression(double etaPol, double r, double m);

/// The one of these two that r calls for. Raises for r = 1, where both are 0 / 0.
double IsentropicEfficiency(double etaPol, double r, double kappa);

}  // namespace kalvor
