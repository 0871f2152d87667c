/*
 * Burns solid, gaseous and mixed fuels and checks the products against conservation laws and
 * published data. The flue gas tests balance one unit of fuel and its oxidant against the flue
 * gas. The dead state tests do the same for complete combustion in a large excess of ambient air
 * with some limestone. The exergy tests use the same ambient state, taking h from p and t first
 * and then the exergy from p and h.
 */
#include "foundation/scoped_value.h"
#include "fuels/checked_routines.h"
#include "fuels/complete_combustion.h"
#include "tests/fuels/test_fuels.h"

namespace kalvor {
namespace {

/// Burns a kg and a kmol of the fuel, and expects mass and elements to balance.
template <class Fuel>
void ExpectBalancedFlueGas(const Fuel& fuel, double Lambda) {
  const auto [gas, mOx, mFlue] = fuel.FlueGasComposition(*IsoAir, Lambda, kKg);
  // The masses are per kg of fuel, so the flue gas weighs that kg plus the oxidant.
  EXPECT_NEAR(mFlue, 1.0 + mOx, 2e-5);
  ElementBalance().Add(1.0, fuel).Add(mOx, *IsoAir).Add(-mFlue, *gas).ExpectClosed(1e-6);
  const FlueGas molar = fuel.FlueGasComposition(*IsoAir, Lambda, kKmol);
  // On the molar basis both amounts are kmol per kmol of fuel. Multiplied by the molar mass of the
  // stream they give kg per kmol of fuel, which is the kg per kg times the molar mass of the fuel.
  EXPECT_NEAR(molar.mOx * IsoAir->MW(), mOx * fuel.MW(), 1e-9);
  EXPECT_NEAR(molar.mFlue * molar.gas->MW(), mFlue * fuel.MW(), 1e-9);
}

TEST(FlueGas, ConservesMassAndEveryElement) {
  for (const double Lambda : {1.0, 1.3}) {
    ExpectBalancedFlueGas(*Soot, Lambda);
    ExpectBalancedFlueGas(Coal(ReactiveAsh()), Lambda);
    ExpectBalancedFlueGas(Carrying(sample::Syngas(), Coal(ReactiveAsh()), 0.4), Lambda);
    ExpectBalancedFlueGas(Carrying(Pure(id::kN2), Coal(), 0.9), Lambda);
    // A fuel share of zero must burn as the gas alone.
    ExpectBalancedFlueGas(Carrying(*SlochterenGas, *Soot, 0.0), Lambda);
  }
}

TEST(FlueGas, AtLambdaOneHasNoOxygenLeft) {
  for (double carbon = 0.05; carbon < 1.0; carbon += 0.05) {
    // Carbon and ash only, so the oxygen needed follows from the carbon alone.
    const TFuelComposition fuel = Fuel({carbon, 0, 0, 0, 0, 0, 0, 1.0 - carbon, 0});
    EXPECT_NEAR((*fuel.FlueGasComposition(*IsoAir, 0.999999999, kKg).gas)[id::kO2], 0.0, 1e-15);
  }
  TDirtyComposition half;
  half.Assign(Fuel({0.5, 0, 0, 0, 0, 0, 0, 0.5, 0}));
  const FlueGas flue = half.FlueGasComposition(*DefaultOxidant, 1.0, kKg);
  // Half a kg of carbon takes 5.794 kg of air, and the kg of fuel comes on top.
  EXPECT_NEAR(flue.mFlue, 6.794, 1e-3);
  // The ash leaves as the fuel part of the flue gas: 0.5 / 6.794 = 0.0736 of its mass.
  EXPECT_NEAR(flue.gas->GetxFuelkg() * flue.mFlue, 0.5, 1e-5);
  // A Lambda that is 1e-9 short of one passes above, but 1e-7 short is refused.
  EXPECT_RAISES(half.FlueGasComposition(*IsoAir, 0.9999999, kKg), "+Lambda out of bounds");
  // Steam brings no free oxygen, so no finite amount of it can burn the carbon.
  EXPECT_RAISES(half.FlueGasComposition(*SteamVapour, 1.0, kKg), "DivDbl");
}

TEST(FlueGas, CooledToTheReferenceHasGivenOffTheHeatingValue) {
  const auto [flue, mOx, mFlue] = Soot->FlueGasComposition(*DryAir, 1.2, kKg);
  // HFuel takes Celsius and HGasid kelvin, so 25.0 and 298.15 are the same temperature. HGasid is
  // per kmol here, and dividing by MW makes it kJ/kg.
  const double reactants = Soot->HFuel(kKg, kAtmosphere, 25.0) + mOx * DryAir->HGasid(1.0, 298.15) / DryAir->MW();
  EXPECT_NEAR(reactants - mFlue * flue->HGasid(1.0, 298.15) / flue->MW(), 393.51e3 / 12.011, 5.0);  // CODATA, CO2
}

class DeadState : public testing::Test {
 protected:
  DeadState() { DeadStateSolids->Assign(*PureLimestoneFuel); }

  // This is the mass share of limestone in the dead state, which the balance below splits as 0.999
  // air and 0.001 limestone.
  ScopedValue<double> limestone_{DeadStateSolidsFraction, 0.001};
  TComposition flue_;
  TFuelComposition residue_;
};

TEST_F(DeadState, CompleteCombustionConservesMassAndEveryElement) {
  const TFuelComposition coal = Coal(ReactiveAsh());
  const struct {
    TComposition gas;
    double fuelFraction;
  } kStreams[] = {
      {Pure(id::kCO), 0.0}, {*SteamVapour, 1.0}, {Mixture({{id::kH2S, 1}, {id::kNH3, 1}, {id::kO2, 1}}), 0.5}};
  for (const auto& [gas, x] : kStreams) {
    const auto [total, xFly] = CompleteCombustion(gas, coal, flue_, x, residue_);
    // One kg of stream is burnt in ExergyDilution kg of dead state, so the total exceeds the
    // dilution by one.
    EXPECT_NEAR(total - ExergyDilution, 1.0, 1e-4);
    ElementBalance balance;
    // What leaves is negative: xFly is the share of the total that leaves as solid residue, and
    // the rest is flue gas.
    balance.Add(0.999 * ExergyDilution, *AmbientAir).Add(-total * (1.0 - xFly), flue_);
    balance.Add(0.001 * ExergyDilution, *PureLimestoneFuel).Add(-total * xFly, residue_);
    balance.Add(1.0 - x, gas).Add(x, coal).ExpectClosed(2e-6);
    // The solids bind all sulphur and chlorine, and no free lime is left over. The sum is zero
    // only if each term is, as none can be negative.
    EXPECT_EQ(flue_[id::kSO2] + flue_[id::kHCl] + residue_.Ash.GetComp(id::kCaO), 0.0);
  }
}

TEST_F(DeadState, WithoutSolidsSootStandsInForTheResidue) {
  DeadStateSolidsFraction = 0.0;
  EXPECT_EQ(CompleteCombustion(*SteamVapour, *Soot, flue_, 1.0, residue_).xFly, 0.0);
  // The residue has the heating value of soot although its share of the products is zero.
  EXPECT_EQ(residue_.LHVAsReceived, 32761.4);
  // Carbon and chlorine without hydrogen give an H/Cl ratio of zero. The steam cannot supply any,
  // as its share is 1 - 1 = 0.
  EXPECT_RAISES(CompleteCombustion(*SteamVapour, Fuel({1, 0, 0, 0, 0, 1, 0, 0, 0}), flue_, 1.0, residue_),
                "Total molar H/Cl-ratio<1 in mixed burner fuel");
}

double Exergy(TComposition gas, double p = AmbientPressure, double t = AmbientTemperature) {
  return ExMixph(&gas, p, gas.HMix(kKg, p, t));
}

/// MJ/kmol.
double ChemicalExergy(int ID) { return Exergy(Pure(ID)) * Compound(ID).GetMW() / 1000.0; }

TEST(Exergy, OfFuelsIsThePublishedOne) {  // Szargut, Morris and Steward (1988), MJ/kmol
  const struct {
    int ID;
    double exergy;
  } kGases[] = {{id::kCH4, 831.6}, {id::kH2, 236.1}, {id::kCO, 275.1}};
  for (const auto& [ID, exergy] : kGases) {
    EXPECT_NEAR(ChemicalExergy(ID), exergy, 0.02 * exergy) << Compound(ID).Name;
  }
  const double h = Soot->HFuel(kKg, AmbientPressure, AmbientTemperature);
  EXPECT_NEAR(Soot->ExFuelph(AmbientPressure, h) * 12.011 / 1000.0, 410.3, 0.02 * 410.3);
}

TEST(Exergy, OfSulphurLacksTheWorkOfItsCaptureWhichCancelsInABalance) {
  constexpr double kH2S = 812.0, kSO2 = 313.4;  // Szargut, Morris and Steward (1988), MJ/kmol
  const auto gibbsEnergy = [](int ID) {
    TSolidsComposition solid;
    solid.SetComp(ID, 1.0);
    const double t = AmbientTemperature;
    // The Gibbs energy h - T s needs kelvin, while the solid routines take Celsius.
    return (solid.HSolid(kKmol, t) - Kelvin(t) * solid.SSolid(kKmol, t)) / 1000.0;
  };
  // Each sulphur atom turns one CaCO3 into one CaSO4. Adding back the difference in their Gibbs
  // energies gives the published value.
  EXPECT_NEAR(ChemicalExergy(id::kH2S) + gibbsEnergy(id::kCaCO3) - gibbsEnergy(id::kCaSO4), kH2S, 0.02 * kH2S);
  // Both gases hold one sulphur atom, so the capture term drops out of the difference: 812.0 -
  // 313.4 = 498.6.
  EXPECT_NEAR(ChemicalExergy(id::kH2S) - ChemicalExergy(id::kSO2), kH2S - kSO2, 0.02 * (kH2S - kSO2));
}

TEST(Exergy, DoesNotDependOnTheResidueOfTheLastCalculation) {
  const double first = Exergy(*SlochterenGas);
  const TFuelComposition coal = Coal(ReactiveAsh());
  // The result is dropped. The call matters for the residue it leaves behind, which must not
  // change the next exergy by a single bit.
  coal.ExFuelph(1.0, coal.HFuel(kKg, 1.0, 50.0));
  EXPECT_EQ(Exergy(*SlochterenGas), first);
}

TEST(Exergy, OfAmbientAirIsTheWorkOfCompressingIt) {
  // The fractions of the air miss 1 by 2e-14, which the dilution turns into 0.02 kJ/kg.
  EXPECT_NEAR(Exergy(*AmbientAir), 0.0, 0.03);
  // RGas is in J/(kg K), hence the 1000. Compressing by 1.5 then takes about 83 * ln 1.5 = 34
  // kJ/kg.
  const double RT0 = AmbientAir->RGas() / 1000.0 * Kelvin(AmbientTemperature);
  EXPECT_NEAR(Exergy(*AmbientAir, 1.5 * AmbientPressure), RT0 * std::log(1.5), 0.05);
  // Separating nitrogen from the air takes R T0 ln(1 / x).
  EXPECT_NEAR(Exergy(Pure(id::kN2)), -8.314 / 28.0134 * 288.15 * std::log((*AmbientAir)[id::kN2]), 0.1);
}

}  // namespace
}  // namespace kalvor
