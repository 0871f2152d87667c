/*
 * Checks the aqueous model against published data and against conservation of compounds and
 * charge. Solution() turns molalities into a normalised composition; from there a test either
 * speciates the liquid and reads its molalities, pH or water activity, or asks for fugacity
 * coefficients, with or without a trial pH. A liquid carries its speciation beside its fractions,
 * so two tests change the fractions afterwards to see that the old state does no harm.
 */
#include "mixtures/models/aqueous_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/models/liquid_water.h"
#include "steam/steam.h"
#include "tests/mixtures/models/solutions.h"

namespace kalvor {
namespace {

constexpr double k25C = 298.15;

// Takes the liquid by value: the speciation is written into the copy, and the caller's liquid
// keeps its own.
AqueousState Speciate(TComposition liquid, double T = k25C) {
  TAqueousModel::DetermineAqueousCompounds(liquid, kAtmosphere, T);
  return liquid.Aqueous();
}

// Robinson and Stokes (NaCl), CRC Handbook (HCl), May, Rowland, Hefter and Koenigsberger 2011 (NaOH).
TEST(AqueousModel, MeanActivityCoefficientsMatchPublishedValues) {
  const struct {
    int cation, anion;
    double molality, gamma, tolerance;
  } kSalts[] = {
      {aq::kNa, aq::kCl, 0.1, 0.778, 0.01},   {aq::kNa, aq::kCl, 0.5, 0.681, 0.01},
      {aq::kNa, aq::kCl, 1, 0.657, 0.01},     {aq::kNa, aq::kCl, 2, 0.668, 0.01},
      {aq::kH, aq::kCl, 0.1, 0.797, 0.01},    {aq::kH, aq::kCl, 0.5, 0.759, 0.01},
      {aq::kH, aq::kCl, 1, 0.811, 0.01},      {aq::kH, aq::kCl, 2, 1.009, 0.01},
      {aq::kNa, aq::kOH, 0.1, 0.7771, 0.015}, {aq::kNa, aq::kOH, 0.5, 0.6855, 0.015},
      {aq::kNa, aq::kOH, 1, 0.6716, 0.015},
  };
  for (const auto& [cation, anion, molality, expected, tolerance] : kSalts) {
    SpeciesVector m{};
    m[cation] = m[anion] = molality;
    const SpeciesVector gamma = TAqueousModel::ActivitiesOf(m, kAtmosphere, k25C).Gamma;
    // Measurements give only the mean coefficient of a salt, which for one cation and one anion is
    // the geometric mean of the two.
    EXPECT_NEAR(std::sqrt(gamma[cation] * gamma[anion]), expected, tolerance)
        << cation << " " << anion << " " << molality;
  }
  // The base and the acid neutralise each other to 1 mol/kg of NaCl, whose water activity this is.
  EXPECT_NEAR(Speciate(Solution({{id::kNaOH, 1}, {id::kHCl, 1}})).WaterActivity, 0.9669, 0.0005);
}

TEST(AqueousModel, DebyeHueckelParameterMatchesPublishedValues) {  // Bradley and Pitzer (1979), A_phi
  for (const SolventState solvent : {SolventState::Saturated, SolventState::AtPressure}) {
    // The model's parameter is three times the published A_phi: about 1.173 against 0.391 at 25 C.
    EXPECT_NEAR(TAqueousModel::DebyeHueckelA(1, k25C, solvent) / 3, 0.391, 0.003);
    // Water boils at 1 bar and 100 C, but the solvent is the liquid.
    EXPECT_NEAR(TAqueousModel::DebyeHueckelA(1, Kelvin(100), solvent) / 3, 0.461, 0.005);
  }
}

TEST(AqueousModel, FindsThePH) {
  EXPECT_NEAR(Speciate(Solution({})).pH, 7.0, 0.01);
  // Neutral water has half the pK of its ion product, which falls as water warms, so 7.0 is right
  // only near 25 C.
  EXPECT_NEAR(Speciate(Solution({}), Kelvin(100)).pH, 6.13, 0.02);
  // Plummer and Busenberg (1982): under one atmosphere of CO2, and under air.
  EXPECT_NEAR(Speciate(Solution({{id::kCO2, 0.03525}})).pH, 3.91, 0.03);
  EXPECT_NEAR(Speciate(Solution({{id::kCO2, 1.633e-5}})).pH, 5.611, 0.03);
  // The tolerance shows that pH counts molality here: -log10(0.01) = 2.0, while an activity
  // coefficient of about 0.90 would give 2.04.
  EXPECT_NEAR(Speciate(Solution({{id::kHCl, 0.01}})).pH, 2.0, 0.001);
  EXPECT_NEAR(Speciate(Solution({{id::kNaOH, 1e-5}})).pH, 9.0, 0.01);
}

TEST(AqueousModel, SpeciesConserveEachCompoundAndTheCharge) {
  using namespace aq;
  const AqueousState state = Speciate(Solution({{id::kCO2, 0.2},
                                                {id::kH2S, 0.1},
                                                {id::kNH3, 0.8},
                                                {id::kHCN, 0.05},
                                                {id::kSO2, 0.04},
                                                {id::kSO3, 0.03},
                                                {id::kHCl, 0.02},
                                                {id::kNaOH, 0.01},
                                                {id::kN2, 0.001}}));
  const SpeciesVector& m = state.Molality;
  // Carbamate holds one carbon and one nitrogen, so it counts in this sum and again in that of
  // ammonia.
  EXPECT_NEAR(m[kCO2] + m[kHCO3] + m[kCO3] + m[kNH2CO2], 0.2, 1e-4);
  EXPECT_NEAR(m[kH2S] + m[kHS] + m[kS], 0.1, 1e-4);
  EXPECT_NEAR(m[kNH3] + m[kNH4] + m[kNH2CO2], 0.8, 1e-4);
  EXPECT_NEAR(m[kHCN] + m[kCN], 0.05, 1e-5);
  EXPECT_NEAR(m[kSO2] + m[kHSO3] + m[kSO3], 0.04, 1e-5);
  EXPECT_NEAR(m[kH2SO4] + m[kHSO4] + m[kSO4], 0.03, 1e-5);
  EXPECT_NEAR(m[kHCl] + m[kCl], 0.02, 1e-5);
  EXPECT_NEAR(m[kNa], 0.01, 1e-5);
  EXPECT_NEAR(m[kN2], 0.001, 1e-6);
  double charge = 0.0;
  for (int i = kFirstCation; i <= kLastAnion; ++i) charge += AqueousIon(i).Charge * m[i];
  EXPECT_NEAR(charge, 0.0, 1e-4);
}

TEST(AqueousModel, CarbamateCountsInTheIonicStrength) {
  const AqueousState state = Speciate(Solution({{id::kNH3, 3}, {id::kCO2, 1.5}}));
  EXPECT_GT(state.Molality[aq::kNH2CO2], 0.5);
  // A singly charged ion adds half its molality, so leaving out more than 0.5 mol/kg of carbamate
  // would lower the result by over 0.25, well outside the tolerance.
  EXPECT_NEAR(state.IonicStrength, 1.85, 0.1);
}

TEST(AqueousModel, CarbamateNeverOutlastsItsParents) {  // as when a flash strips the liquid of its CO2
  TComposition liquid = Solution({{id::kNH3, 3}, {id::kCO2, 1.5}});
  TAqueousModel::DetermineAqueousCompounds(liquid, kAtmosphere, k25C);
  // Only the fractions change, so the stored speciation still has over 0.5 mol/kg of carbamate
  // where 0.01 of CO2 is left. Free CO2 taken as the difference would be negative, and the
  // coefficient with it.
  liquid.Fractions = Solution({{id::kNH3, 3}, {id::kCO2, 0.01}}).Fractions;
  TrialPH trial;
  trial.pH = 2.0;
  EXPECT_GT(pmAqueous->CalcFugCoefs(liquid, MixPhase::Liquid, 1, k25C, &trial)[id::kCO2], 0.0);
}

TEST(AqueousModel, ForgetsWhatTheLiquidHeldBefore) {
  TComposition liquid = Solution({{id::kNaOH, 1}, {id::kCO2, 0.1}});
  TAqueousModel::DetermineAqueousCompounds(liquid, kAtmosphere, k25C);
  liquid.Fractions = Solution({{id::kCO2, 0.1}}).Fractions;
  liquid.CountComp();
  // Exact equality: the liquid that once held NaOH must reach the very numbers of a fresh one,
  // with no trace of the old state as a starting value.
  EXPECT_EQ(Speciate(liquid).Molality, Speciate(Solution({{id::kCO2, 0.1}})).Molality);
}

TEST(AqueousModel, FugacitiesFollowRaoultAndHenry) {
  TComposition liquid = Solution({{id::kN2, 6.571e-4}, {id::kCOS, 1e-6}, {id::kNaOH, 1e-6}});
  const PositionVector phi = pmAqueous->CalcFugCoefs(liquid, MixPhase::Liquid, kAtmosphere, k25C, nullptr);
  // Coefficient times pressure is the partial pressure over nearly pure water, hence its
  // saturation pressure at 25 C in bar.
  EXPECT_NEAR(phi[id::kH2O] * kAtmosphere, 0.0317, 0.0001);
  // That much nitrogen is in equilibrium with one atmosphere of it (IAPWS G7-04).
  EXPECT_NEAR(phi[id::kN2] * pmAqueous->MolalityFactor(liquid, id::kN2, k25C, 0.0317) * liquid[id::kN2], 1.0, 0.01);
  // In a phase split, a liquid coefficient this large drives COS into the gas, and one as small as
  // that of NaOH keeps it in the liquid.
  EXPECT_GT(phi[id::kCOS], 1e11);
  EXPECT_LT(phi[id::kNaOH], 1e-14);

  // Comes after the checks above because the route stays switched to the end of the scope; on it
  // water's coefficient is exactly zero.
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  EXPECT_EQ(pmAqueous->CalcFugCoefs(liquid, MixPhase::Liquid, kAtmosphere, k25C, nullptr)[id::kH2O], 0.0);
}

TEST(AqueousModel, ATrialPHActsThroughTheUndissociatedFraction) {
  TComposition liquid = Solution({{id::kH2S, 1e-3}});
  TrialPH trial;
  // At pH 0 practically all H2S is undissociated, which makes this coefficient the reference for
  // the two ratios below.
  trial.pH = 0.0;
  const double undissociated = pmAqueous->CalcFugCoefs(liquid, MixPhase::Liquid, 1, k25C, &trial)[id::kH2S];
  EXPECT_GT(trial.chargeBalance, 0.99);

  trial.reuse = true;
  // With the pH at the pK, the undissociated fraction 1 / (1 + 10^(pH - pK)) is one half. HS is
  // then about 5e-4 mol/kg, yet the charge balance comes near -1, so it is relative to the ions
  // present and not a molality.
  trial.pH = -std::log10(AqueousIon(aq::kHS).KDissociation(k25C));
  EXPECT_NEAR(pmAqueous->CalcFugCoefs(liquid, MixPhase::Liquid, 1, k25C, &trial)[id::kH2S] / undissociated, 0.5, 1e-6);
  EXPECT_LT(trial.chargeBalance, -0.99);

  // Without dissociation the pH no longer matters: the ratio returns to 1 although the trial still
  // stands at the pK.
  const ScopedValue moleculesOnly(NonElectrolyteRoute, true);
  EXPECT_NEAR(pmAqueous->CalcFugCoefs(liquid, MixPhase::Liquid, 1, k25C, &trial)[id::kH2S] / undissociated, 1.0, 1e-6);
}

TEST(AqueousModel, StaysFiniteUpToTheCriticalPointOfWater) {
  for (const double t : {-50.0, 0.0, 200.0, 350.0, 368.0, 368.01, 368.02, 373.5}) {
    TComposition liquid = Solution({{id::kCO2, 0.5}, {id::kNH3, 0.2}, {id::kN2, 0.01}});
    const PositionVector phi = pmAqueous->CalcFugCoefs(liquid, MixPhase::Liquid, 300, Kelvin(t), nullptr);
    // Both comparisons are false for NaN, so a NaN fails here as well as an infinity.
    for (const int i : liquid.Present()) EXPECT_TRUE(phi[i] > 1e-12 && phi[i] < 1e3) << t << " C: " << phi[i];
  }
}

TEST(AqueousModel, VolumesOfWaterAndDissolvedGases) {
  for (const double t : {20.0, 150.0, 300.0, 360.0}) EXPECT_NEAR(V0l(t) / steam::Vtx(t, 0), 1.0, 0.01) << t;
  // Moore, Battino, Rettich, Handa and Wilhelm (1982), cm3/mol at 25 C.
  const BrelviOConnell water(k25C);
  // The factor converts m3/kmol to cm3/mol: 0.0339 becomes 33.9.
  EXPECT_NEAR(1000 * water.PartialMolarVolume(AqueousSolute(aq::kCO2).Volume), 33.9, 3);
  EXPECT_NEAR(1000 * water.PartialMolarVolume(AqueousSolute(aq::kN2).Volume), 35.7, 3);
}

}  // namespace
}  // namespace kalvor
