/*
 * Holds the constants of aqueous species to published values, and their temperature slopes,
 * enthalpies and salt effects to one another. The tests reach ions and molecular solutes by index
 * through a shared registry, which must be loaded beforehand, and two short helpers turn Celsius
 * into the kelvin that the species expect. The last test stops that registry and loads it again,
 * so that tests running after it still find the species.
 */
#include "compounds/solution/aqueous_species.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compounds/compound.h"
#include "compounds/database/species_labels.h"
#include "compounds/registry.h"
#include "foundation/units.h"
#include "tests/support/errors.h"
#include "tests/support/message_log.h"

namespace kalvor {
namespace {

// All molalities are zero, so `Henry` gives the constant without any salt effect, the base that
// the salt test divides by.
constexpr SpeciesVector kPureWater{};

double pK(int ion, double t) { return -std::log10(AqueousIon(ion).KDissociation(Kelvin(t))); }
double Henry(int solute, double t) { return AqueousSolute(solute).pSatPureSpecies(kPureWater, Kelvin(t)); }

// IAPWS R11-07; Plummer and Busenberg (1982); Clegg, Rard and Pitzer (1994); Thermoddem.
TEST(AqueousSpecies, DissociationConstantsMatchPublishedValues) {
  const struct {
    int ion;
    double at25, at100;
  } kConstants[] = {
      {aq::kH, 13.99, 12.25},   {aq::kHCO3, 6.352, 6.427}, {aq::kCO3, 10.33, 10.16},
      {aq::kHS, 6.989, 6.501},  {aq::kNH4, 4.754, 4.858},  {aq::kCN, 9.236, 7.964},
      {aq::kHSO3, 1.86, 2.823}, {aq::kSO3, 7.17, 7.6},     {aq::kSO4, 1.979, 3.076},
  };
  for (const auto& [ion, at25, at100] : kConstants) {
    // The tolerance is in decades: 0.05 lets the constant itself be off by a factor of 10^0.05,
    // about 12 %.
    EXPECT_NEAR(pK(ion, 25), at25, 0.05) << AqueousIon(ion).Name;
    EXPECT_NEAR(pK(ion, 100), at100, 0.05) << AqueousIon(ion).Name;
  }
  // Of hydrogen chloride only K / H can be measured.
  EXPECT_NEAR(-pK(aq::kCl, 25) - std::log10(Henry(aq::kHCl, 25)), 6.299, 0.05);
  // `-pK` is log10 K, so taking off log10 H leaves log10(K / H); 3.488 is a ratio of about 3080.
  EXPECT_NEAR(-pK(aq::kCl, 100) - std::log10(Henry(aq::kHCl, 100)), 3.488, 0.05);
}

// IAPWS G7-04; Sander (2023); Edwards, Maurer, Newman and Prausnitz (1978).
TEST(AqueousSpecies, HenryConstantsMatchPublishedValues) {
  const struct {
    int solute;
    double molality, tolerance;  // under one atmosphere of the gas at 25 C
  } kSolubilities[] = {
      {aq::kCO2, 0.03395, 0.0017},   {aq::kH2S, 0.1042, 0.001},     {aq::kN2, 0.0006571, 6.6e-06},
      {aq::kO2, 0.001289, 1.3e-05},  {aq::kCO, 0.0009882, 9.9e-06}, {aq::kH2, 0.0007926, 7.9e-06},
      {aq::kCH4, 0.001425, 1.4e-05}, {aq::kSO2, 1.321, 0.11},       {aq::kCOS, 0.02134, 0.0017},
  };
  for (const auto& [solute, molality, tolerance] : kSolubilities) {
    // The constant is a pressure in bar per molality, so one atmosphere over it is the solubility:
    // 0.03395 mol/kg of CO2 means a constant of about 29.8 bar.
    EXPECT_NEAR(kAtmosphere / Henry(solute, 25), molality, tolerance) << AqueousSolute(solute).Name;
  }
  // These two are compared as constants, not as solubilities: 1.01325 bar over 0.01665 would be
  // some 61 mol/kg of ammonia, far from a dilute solution.
  EXPECT_NEAR(Henry(aq::kHCN, 25), 0.09064, 0.007);
  EXPECT_NEAR(Henry(aq::kNH3, 25), 0.01665, 0.00083);
  EXPECT_NEAR(Henry(aq::kNH3, 100), 0.2526, 0.013);
  // The equality is exact because the constant is held below the bottom of its correlation instead
  // of being extrapolated.
  EXPECT_EQ(Henry(aq::kCO2, -30), Henry(aq::kCO2, 0));
}

// Beyond the top of its correlation a Henry constant runs on with its heat of solution, R T^2 dlnH/dT, held.
TEST(AqueousSpecies, HenryConstantsRunOnSmoothlyAboveTheirRange) {
  constexpr double dT = 0.01;
  const auto lnH = [](const TMolecularSolute& solute, double T) { return std::log(solute.pSatPureSpecies({}, T)); };
  for (int j = 1; j <= aq::kLastSpecies; ++j) {
    if (!AqueousSpeciesRegistry(j).IsMolecularSolute) continue;
    const TMolecularSolute& solute = AqueousSolute(j);
    SCOPED_TRACE(solute.Name);
    const double T = solute.TMax;
    // One-sided slopes, so that neither difference straddles TMax; a kink where the extrapolation
    // takes over would show as a gap between them.
    const double below = (lnH(solute, T) - lnH(solute, T - dT)) / dT;
    const double above = (lnH(solute, T + dT) - lnH(solute, T)) / dT;
    EXPECT_NEAR(above, below, 1e-3 * std::abs(below) + 1e-9);
    // R is left out, as it cancels when two heats of the same solute are compared.
    const auto heat = [&](double at) { return at * at * (lnH(solute, at + dT) - lnH(solute, at)) / dT; };
    EXPECT_NEAR(heat(T + 30), heat(T), 1e-3 * std::abs(heat(T)) + 1e-6);
  }
}

// The enthalpy must obey van 't Hoff's equation, dH = R T^2 dlnK/dT, in kJ/mol. A change to a
// constant's correlation therefore has to reach its enthalpy as well.
TEST(AqueousSpecies, EveryIonHasItsChargeAndAnEnthalpyThatFollowsFromItsConstant) {
  constexpr double T = 350.0, dT = 0.01;
  for (int i = aq::kFirstCation; i <= aq::kLastAnion; ++i) {
    const TIon& ion = AqueousIon(i);
    // The double minus has to be tried first, since a name that ends in "--" ends in '-' too.
    EXPECT_EQ(ion.Charge, ion.Name.ends_with("--") ? -2 : ion.Name.ends_with('-') ? -1 : 1) << ion.Name;
    EXPECT_FALSE(ion.IsElectrolyte) << ion.Name;
    const auto lnK = [&](double at) {
      // Sodium's ln K is worked back from its Gibbs energy, as -dG / (R T); the other ions give
      // theirs through `KDissociation`.
      return i == aq::kNa ? -ion.dGDissociation(at) / (8.31458e-3 * at) : std::log(ion.KDissociation(at));
    };
    EXPECT_NEAR(ion.dHDissociation(T), 8.31458e-3 * T * T * (lnK(T + dT) - lnK(T - dT)) / (2 * dT), 1e-5) << ion.Name;
  }
  EXPECT_NEAR(AqueousIon(aq::kNa).dHDissociation(298.15), -44.5, 0.6);  // heat of solution of NaOH, CRC Handbook
}

TEST(AqueousSpecies, SaltsDriveGasesOutButNeverIn) {
  const auto factor = [](int solute, int cation, int anion, double molality) {
    SpeciesVector m{};
    m[cation] = m[anion] = molality;
    // A factor above 1 means that the salt raises the gas's pressure over the solution. Oxygen
    // over 1 mol/kg NaCl gives 10^0.1461, about 1.4.
    return AqueousSolute(solute).pSatPureSpecies(m, 298.15) / Henry(solute, 25);
  };
  // Weisenberger and Schumpe (1996): the Sechenov constant of oxygen in NaCl is 0.1143 + 0.0318.
  EXPECT_NEAR(std::log10(factor(aq::kO2, aq::kNa, aq::kCl, 1)), 0.1461, 1e-9);
  // The salt effect stops growing at 10 mol/kg or earlier, so 25 mol/kg must give exactly the same
  // factor.
  EXPECT_EQ(factor(aq::kO2, aq::kNa, aq::kCl, 25), factor(aq::kO2, aq::kNa, aq::kCl, 10));
  // Exactly 1 and not merely close: a salting-in would show as a factor below 1, and the pressure
  // must not drop beneath that over pure water.
  EXPECT_EQ(factor(aq::kH2, aq::kH, aq::kCl, 1), 1.0);
}

TEST(AqueousSpecies, SulphuricAcidVapourIsHalfDissociatedNear590Kelvin) {
  // Bodenstein and Katayama (1909) found K = 1 atm at about 320 C.
  EXPECT_LT(KH2SO4(570), 1.0);
  EXPECT_GT(KH2SO4(610), 1.0);
  // Above its range, too, the constant is held, here from 800 K or lower.
  EXPECT_EQ(KH2SO4(900), KH2SO4(800));
  const double slope = std::log(KH2SO4(500.01) / KH2SO4(499.99)) / 0.02;
  EXPECT_NEAR(dHReacH2SO4(500), 8.31458e-3 * 500 * 500 * slope, 1e-6 * dHReacH2SO4(500)) << "van 't Hoff, kJ/mol";
}

TEST(AqueousSpecies, RegistryLinksSpeciesAndCompounds) {
  for (int position = 1; position <= kLastKernelCompound; ++position) {
    const TCompound& compound = CompoundAt(position);
    if (compound.SolubleGas) {
      // Compares addresses: the solute has to point back to the registered compound itself, not to
      // an equal copy.
      EXPECT_EQ(AqueousSolute(compound.AqueousSpeciesIndex).Compound, &compound);
    }
  }
  EXPECT_EQ(AqueousSpeciesRegistry(aq::kNaOH).AssociatedIndex, aq::kNa);
  EXPECT_NEAR(AqueousSolute(aq::kCO2).Volume, 94, 1);  // its critical volume, cm3/mol
  EXPECT_EQ(SpeciesLabels().size(), 113u);
}

TEST(AqueousSpecies, RefusesWhatDoesNotFit) {
  EXPECT_RAISES(AqueousSpeciesRegistry(0), "INTEGER RANGE CHECK");
  EXPECT_RAISES(AqueousSpeciesRegistry(31), "INTEGER RANGE CHECK");
  EXPECT_RAISES(AqueousIon(aq::kCO2), "is not an ion");
  // Ammonium is a cation and stands where the pair's anion belongs.
  EXPECT_RAISES(SetAqIonPairData(aq::kNa, aq::kNH4, {}), "INTEGER RANGE CHECK");
  EXPECT_RAISES(SetAqSoluteData(aq::kCO2, HenryForm::Value, 0, 1, std::vector(7, 1.0), 1), "INTEGER RANGE CHECK");
  EXPECT_RAISES(SetAqSoluteInteraction(aq::kCO2, aq::kNa, std::vector(4, 1.0)), "INTEGER RANGE CHECK");

  // With the registry stopped CO2 is no longer known as a solute, and the setter then logs a
  // message instead of raising. The restart must add no message of its own, because the log is
  // compared as a whole.
  StopAqueousSpecies();
  MessageLog messages;
  SetAqSoluteInteraction(aq::kCO2, aq::kNa, {});
  StartAqueousSpecies();
  EXPECT_EQ(messages.texts, std::vector<std::string>{" Not a molecular ID "});
}

}  // namespace
}  // namespace kalvor
