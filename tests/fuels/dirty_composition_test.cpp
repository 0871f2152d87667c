/*
 * Tests a composition that has a gas part and a fuel part, with the fuel share kept by mass and by
 * mole. Most cases join a gas and a fuel with Carrying and compare the whole with the mean of its
 * parts, weighted by mass. Inverse searches must then find the temperature or phase split again.
 * The rest covers copying, joining, streams and records, including targets that are their own
 * source.
 */
#include "compounds/records/atomic_composition.h"
#include "foundation/block_stream.h"
#include "steam/steam.h"
#include "tests/fuels/test_fuels.h"

namespace kalvor {
namespace {

TEST(DirtyComposition, KeepsItsTwoSharesInStep) {
  TDirtyComposition whole = Carrying(Pure(id::kN2), *Soot, 0.5);
  // The kmol in one kg of the whole: 0.01785 of nitrogen and 0.04163 of carbon. That makes MW
  // 16.81 and the fuel's mole share 0.700, although its mass share is 0.5.
  const double kmol = 0.5 / 28.0134 + 0.5 / 12.011;
  EXPECT_NEAR(whole.MW(), 1.0 / kmol, 1e-4);
  EXPECT_NEAR(whole.GetxFuelkmol(), 0.5 / 12.011 / kmol, 1e-6);
  // Writing back the mole share just read must give the same mass share.
  whole.SetxFuelkmol(whole.GetxFuelkmol());
  EXPECT_NEAR(whole.GetxFuelkg(), 0.5, 1e-12);

  // Each of these three has the object as its own source, and none may lose the fuel share.
  whole.SelfNormalise();
  whole.Assign(whole);
  whole.Normalise(whole);
  EXPECT_NEAR(whole.GetxFuelkg(), 0.5, 1e-12);
  whole.Assign(*IsoAir);
  EXPECT_EQ(whole.GetxFuelkg(), 0.0);
  // After the gas was assigned there is no fuel, and a share as small as 5e-10 leaves the fuel
  // part without elements.
  whole.SetxFuelkg(5e-10);
  EXPECT_FALSE(whole.FuelPart.HasElements());
}

TEST(DirtyComposition, HasTheMeanPropertiesOfItsParts) {
  const TFuelComposition coal = Coal();
  const struct {
    TComposition gas;
    double p, t;
  } kCases[] = {
      {sample::Flue(), 2.0, 400.0},
      {sample::Flue(), 2.0, 30.0},  // below the dew point
      {sample::DryAir(), 20.0, 150.0},
      {Pure(id::kN2), 20.0, 150.0},
  };
  for (auto [gas, p, t] : kCases) {
    SCOPED_TRACE(testing::Message() << gas.Count << " compounds at " << t);
    TDirtyComposition whole = Carrying(gas, coal, 0.3);
    // These are the forward values. The two searches below start from them and must return to t.
    const double h = whole.HMix(kKg, p, t), s = whole.SMix(kKg, p, t);
    EXPECT_NEAR(h, 0.7 * gas.HMix(kKg, p, t) + 0.3 * coal.HFuel(kKg, p, t), 0.01);
    EXPECT_NEAR(s, 0.7 * gas.SMix(kKg, p, t) + 0.3 * coal.SFuel(kKg, p, t), 1e-4);
    EXPECT_NEAR(whole.VMix(kKg, p, t), 0.7 * gas.VMix(kKg, p, t) + 0.3 * coal.VFuel(kKg, p, t), 1e-5);
    EXPECT_NEAR(whole.TMixph(kKg, p, h).t, t, 0.02);
    EXPECT_NEAR(whole.TMixps(kKg, p, s).t, t, 0.02);
  }
  // The calculations above must not leave empty fuels allowed.
  EXPECT_FALSE(EmptyFuelAllowed);
}

// Wet steam with a trace of gas boils across a band narrower than the searches resolve, where its state is the phases
// on either side joined in the shares that give h or s. A fuel that it carries is spread over both by mass, and leaves
// the join as it is without it: the vapour fraction of the lever rule, and each search finds the other's state.
TEST(DirtyComposition, WetSteamWithATraceOfGasIsSplitByTheLeverRule) {
  const TFuelComposition coal = Coal();
  constexpr double kTrace = 1e-6, kFuel = 0.01;
  TDirtyComposition whole = Carrying(Mixture({{id::kH2O, 1 - kTrace}, {id::kN2, kTrace}}), coal, kFuel);
  const struct { double p, x; } kStates[] = {{0.1, 0.5}, {0.1, 0.99}, {1, 0.5}, {10, 0.99}, {100, 0.5}};
  for (const auto [p, x] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, x = " << x);
    // The steam has vapour fraction x and the fuel the saturation temperature at p. The trace of
    // gas is small enough to leave out.
    const double h = (1 - kFuel) * steam::Hpx(p, x).value + kFuel * coal.HFuel(kKg, p, steam::HpSatg(p).t);
    TDirtyComposition Vap, Liq;
    // The search also fills the two phases, which HMixed joins again below in the shares found.
    const MixState found = whole.TMixph(kKg, p, h, {&Vap, &Liq});
    EXPECT_NEAR(found.xVapour, x, 1e-4);
    EXPECT_NEAR(TComposition::HMixed(Vap, Liq, found, kKg), h, 1e-3);
    // Going from h to s and back must return h, so both searches have to agree on the split.
    EXPECT_NEAR(whole.HMixps(kKg, p, whole.SMixph(kKg, p, h)), h, 0.01);
  }
}

TEST(DirtyComposition, BlendsASlurryAndHeatingValuesByMass) {
  const TFuelComposition coal = Coal();
  TComposition water = sample::SourWater();
  EXPECT_NEAR(Carrying(water, coal, 0.4).HSolution(kKg, Speciation::Determine, 5.0, 40.0),
              0.6 * water.HSolution(kKg, Speciation::Determine, 5.0, 40.0) + 0.4 * coal.HFuel(kKg, 5.0, 40.0), 1e-6);

  const TDirtyComposition whole = Carrying(*SlochterenGas, coal, 0.4);
  EXPECT_NEAR(whole.LHVC(kKg), 0.6 * SlochterenGas->LHVC(kKg) + 0.4 * coal.LHVAsReceived, 1e-6);
  // The molar value is divided by MW to compare it per kg. The fuel's own heating value is taken
  // as the same at 50 C.
  EXPECT_NEAR(whole.LowerHeatingValue(kKmol, 50.0) / whole.MW(),
              0.6 * SlochterenGas->LowerHeatingValue(kKg, 50.0) + 0.4 * coal.LHVAsReceived, 1e-6);
}

TEST(DirtyComposition, MadeFromAFuelIsThatFuel) {
  const TFuelComposition coal = Coal();
  TDirtyComposition whole;
  whole.Assign(coal);
  // There is no gas to be vapour, so the 0.5 given as the key must come back as zero and the
  // enthalpy is that of the fuel.
  MixState state{.p = 1.0, .t = 60.0, .xVapour = 0.5};
  EXPECT_EQ(whole.HMix(kKg, state, StateKey::VapourFraction), coal.HFuel(kKg, 1.0, 60.0));
  EXPECT_EQ(state.xVapour, 0.0);
  TFuelComposition back;
  whole.AssignTo(back);
  EXPECT_EQ(back.ElementFraction, coal.ElementFraction);
}

TEST(DirtyComposition, JoinsAKmolOfEachGasAndAKgOfEachFuel) {
  const TComposition oxygen = Pure(id::kO2);
  TDirtyComposition whole = Carrying(Pure(id::kN2), Coal(), 0.2);
  // One kmol of oxygen, one kmol of nitrogen and one kg of coal. The coal share of 0.2 that the
  // source had plays no part.
  const double mass = 31.9988 + 28.0134 + 1.0;
  // The target is also a source, so it must be read before it is overwritten. The null entry is
  // skipped.
  EXPECT_NEAR(whole.Join(std::array<const TGenComposition*, 3>{&oxygen, nullptr, &whole}), mass, 1e-3);
  // Mole fractions cover the gas part only: one kmol of nitrogen in two.
  EXPECT_EQ(whole[id::kN2], 0.5);
  EXPECT_NEAR(whole.GetxFuelkg(), 1.0 / mass, 1e-6);

  whole.Assign(*Soot);  // What it held before does not count.
  whole.Join(std::array<const TGenComposition*, 1>{&oxygen});
  EXPECT_EQ(whole.MW(), oxygen.MW());
  // Nothing joined leaves nothing to normalise by. The flag below must be false even after this
  // error.
  EXPECT_RAISES(whole.Join({}), "Invalid unnormalised composition");
  EXPECT_FALSE(EmptyFuelAllowed);
}

TEST(DirtyComposition, SurvivesAStreamAndARecord) {
  const TDirtyComposition whole = Carrying(sample::Flue(), Coal(ReactiveAsh()), 0.3);
  TBlockStream stream;
  whole.Store(stream);
  TDirtyComposition loaded;
  loaded.Load(stream);
  EXPECT_EQ(loaded.HGasid(1.0, 500.0), whole.HGasid(1.0, 500.0));

  TFuelComposition fuel;
  fuel.SetFuel(whole.GetFuel());
  // The fuel rebuilt from its record must hold the same atoms as the fuel part it came from.
  ElementBalance().Add(1.0, fuel).Add(-1.0, whole.FuelPart).ExpectClosed(1e-12);
  EXPECT_EQ(fuel.LHVDry, 28500.0);

  // The atoms of a record are those in one kmol of the whole.
  const TDirtyComposition sandy = Carrying(sample::Flue(), Coal(*PureSand), 0.3);
  // Sand has no carbon, so just two terms count: 0.66 by mass in the coal and 0.081 kmol per kmol
  // of flue gas. Both are per kg of the whole until MW turns them into kmol per kmol.
  const double carbon = sandy.MW() * (0.3 * 0.66 / 12.0111 + 0.7 * 0.081 / sample::Flue().MW());
  EXPECT_NEAR(CompositionAtomicComposition(sandy).Amount[element::kC], carbon, 1e-5 * carbon);
  EXPECT_EQ(Carrying(*IsoAir, *Soot, 0.0).GetDirty().FuelMoleFraction, 0.0);
}

}  // namespace
}  // namespace kalvor
