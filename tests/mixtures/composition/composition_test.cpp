/*
 * Checks how a mixture takes its amounts, normalises them, converts between mass and moles,
 * refuses bad input and gets copied through records and streams. Most tests build a mixture by MC,
 * Mixture, Pure or a sample, change it, and compare fractions, molar mass or the text of the error
 * raised. A mixture's fractions are indexed by position in the flowsheet compound list, which is
 * global and grows when a new compound is used. Tests that extend the list therefore use the
 * FlowsheetList fixture, which shrinks it again. The thermodynamic route is global too, and is
 * tested for being given back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "compounds/compound.h"
#include "foundation/block_stream.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/models/pair_parameters.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"
#include "tests/support/message_log.h"

namespace kalvor {
namespace {

KALVOR_UNIT("TESTS");

using namespace id;

// Copies the positions that hold an amount into a vector, so that both their order and their
// number are compared.
std::vector<int> PresentOf(const TComposition& mix) { return {mix.Present().begin(), mix.Present().end()}; }

/// A composition that is no mixture.
struct OtherKind : TGenComposition {
  std::string_view ClassName() const override { return "TOtherKind"; }
};

// Hands its own PhaseModels on, since a Temporary must match its parent in both class and models.
struct Descendant : TComposition {
  using TComposition::TComposition;
  std::unique_ptr<TComposition> NewOfDerivedClass() const override { return std::make_unique<Descendant>(PhaseModels); }
};

/// Takes the compounds that a test adds out of the flowsheet compound list again.
struct FlowsheetList : testing::Test {
  // Goes from the newest entry down to the length noted before the test body ran. Each compound's
  // position must return to 0, which marks it as not listed; otherwise a later test would take it
  // for one that still has a place.
  ~FlowsheetList() override {
    while (LastFlowsheetCompound > last) CompoundAt(LastFlowsheetCompound--).FlowsheetPosition = 0;
  }
  const int last = LastFlowsheetCompound;
};

TEST(CompositionInput, GivesMoleFractionsFromMolesOrMasses) {
  const auto moles = MC({"A", "b"}, {kH2O, kAr}, {1, 3});
  // Present compounds come in the order of the list, not in that of the input, and the name is
  // kept in capitals.
  EXPECT_EQ(PresentOf(*moles[1]), (std::vector{kAr, kH2O}));
  EXPECT_EQ(moles[1]->GetComp(kAr), 0.75);
  EXPECT_EQ(moles[1]->KalvorName(), "B");

  // 21 kg of O2 and 79 kg of N2 are 0.65627 and 2.82008 kmol.
  const auto masses = MC({"C"}, {kO2, kN2}, {21, 79}, Basis::PerKg);
  EXPECT_NEAR(masses[0]->GetComp(kO2), 0.18878, 1e-5);
  EXPECT_NEAR(masses[0]->GetMW(), 28.766, 1e-3);
  // 28.766 kg is one kmol of this gas, hence the molar volume at normal conditions.
  EXPECT_NEAR(Nm3Gas(masses[0].get(), 28.766), 22.41, 1e-3);

  // With the last argument true the amount reads back as the 21 entered, not as the mole fraction
  // 0.18878.
  EXPECT_EQ(MC({"D"}, {kO2, kN2}, {21, 79}, Basis::PerKg, true)[0]->GetComp(kO2), 21);
}

TEST(CompositionInput, RefusesWhatIsOutOfOrderOrInconsistent) {
  TComposition mix;
  const int IDs[] = {kN2, kCO2};
  // Amounts are taken only between StartInput and CloseInput, and properties only outside them;
  // each step out of that order raises.
  EXPECT_RAISES(mix.Input(IDs, std::array{1.0, 1.0}), "not opened for input");
  EXPECT_RAISES(mix.CloseInput(), "Must be in general composition input mode");
  mix.StartInput(Basis::PerKmol);
  EXPECT_RAISES(mix.MW(), "close mixture input mode");
  // N2 is taken before the bad CO2 is met. Neither this refusal nor the next one undoes that or
  // closes the input, so CloseInput then finds pure N2.
  EXPECT_RAISES(mix.Input(IDs, std::array{1.0, -1.0}), "Problem compound is:  CO2 .");
  EXPECT_RAISES(mix.Input(IDs, std::array{kNaN}), "Negative unnormalised composition");
  mix.CloseInput();
  EXPECT_EQ(mix.IsPureCompound(), &Compound(kN2));

  EXPECT_RAISES(mix.GetComp(40), "ID=   40: no compound");
  // SiO2 differs from ID 40 above: the message covers a compound that has no place in the list.
  EXPECT_RAISES(mix.SetComp(kSiO2, 1), "not existing or included");
  EXPECT_RAISES(MC({"A"}, {kN2, kO2}, {1}), "Number of Compounds =    2; number of Values =    1.");
  EXPECT_RAISES(MC({"A"}, {kN2, kO2}, {1, -1}), "identical sign");
}

TEST(Composition, StaysUsableAfterARefusal) {
  TComposition empty;
  EXPECT_RAISES(empty.GetMW(), "Status = 0");
  EXPECT_RAISES(empty.MW(), "no composition given");
  EXPECT_RAISES(empty.SelfNormalise(), "Invalid unnormalised composition");
  EXPECT_RAISES(empty.HMix(Basis::PerKg, 1, 20), "no composition given");

  TComposition air = sample::HumidAir();
  const double h = air.HMix(Basis::PerKg, 1, 20);
  // Below zero, absurdly large and not a number: each must be refused before anything is written
  // to air, whose enthalpy is compared bit for bit further down.
  for (const double bad : {-0.1, 2e30, kNaN}) {
    TComposition source = sample::Syngas();
    source[kCO2] = bad;
    EXPECT_RAISES(air.Normalise(source), "ERROR IN COMPOSITION LIBRARY FUNCTIONTComposition.Normalise") << bad;
  }
  EXPECT_RAISES(air.HMix(Basis::PerKg, 1, 3501), "Temperature out of range");
  EXPECT_RAISES(air.HGas(Basis::PerKg, 501, 20), "Pressure out of range");
  EXPECT_EQ(air.HMix(Basis::PerKg, 1, 20), h);
  // The refused calls must also leave the global flag for a chosen route down, or the next
  // calculation would go on with a route that nobody chose for it.
  EXPECT_FALSE(ThermodynamicsChosen);
}

TEST(Composition, PropertiesDoNotDependOnWhatItHeldBefore) {
  for (const auto& [name, make] : sample::kAll) {
    // The lambda takes its mixture by value, so whatever the calls store stays in the copy and
    // each mixture is asked in the state it was left in.
    const auto properties = [](TComposition mix) {
      return std::array{mix.HMix(Basis::PerKg, 5, 40), mix.VMix(Basis::PerKg, 5, 40),
                        mix.LHVC(Basis::PerKg),        mix.pSatMix(Basis::PerKg, 5, 40).condensed,
                        mix.ViscGas(1, 200),           mix.RGas()};
    };
    const TComposition fresh = make();
    // Holds water, hexane and HCl and has been calculated once, so results kept from that
    // composition would show in the exact comparison below. SetComp then overwrites every listed
    // position, zeros included, so that nothing of the old amounts remains.
    TComposition reused = Mixture({{kH2O, 50}, {kNHexane, 1}, {kHCl, 1}, {kN2, 50}});
    reused.HMix(Basis::PerKg, 5, 40);
    for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) reused.SetComp(CompoundAt(i).ID, fresh[i]);
    reused.SelfNormalise();
    EXPECT_EQ(properties(reused), properties(fresh)) << name;
  }
}

TEST(Composition, NormalisesJoinsAndConverts) {
  TComposition mix = sample::Flue();
  const PositionVector original = mix.Fractions;
  mix.SelfNormalise();
  // Normalising fractions that already sum to one must not change them even in the last digit.
  EXPECT_EQ(mix.Fractions, original);

  TComposition converted;
  mix.ConvMoleMass(converted);
  EXPECT_NEAR(converted[kH2O], 0.17 * 18.015 / mix.MW(), 1e-5);
  // Source and target are the same object here, so the conversion must not read a fraction that it
  // has already overwritten. After scaling by 3, SelfNormalise returns the sum it found, 3, and
  // the original mole fractions come back.
  converted.ConvMassMole(converted);
  converted.ScaleComposition(3);
  EXPECT_NEAR(converted.SelfNormalise(), 3, 1e-14);
  for (const int i : mix.Present()) EXPECT_NEAR(converted[i], original[i], 1e-15);

  const TComposition methane = Pure(kCH4), ethane = Pure(kC2H6);
  // A null part is skipped, and the target, listed as its own part, adds nothing. What is left is
  // one kmol each of methane and ethane, and Join returns their mass, 46.113 kg.
  const std::array<const TGenComposition*, 4> parts = {&methane, nullptr, &ethane, &mix};
  EXPECT_NEAR(mix.Join(parts), 16.043 + 30.070, 2e-3);
  EXPECT_EQ(PresentOf(mix), (std::vector{kCH4, kC2H6}));

  // The limit for a pure compound lies between these two traces: 5e-10 of O2 is ignored, 2e-9 is
  // not.
  EXPECT_EQ(Mixture({{kN2, 1}, {kO2, 5e-10}}).IsPureCompound(), &Compound(kN2));
  EXPECT_EQ(Mixture({{kN2, 1}, {kO2, 2e-9}}).IsPureCompound(), nullptr);
}

// A mixture holds a few of many positions; the normaliser passes over the empty ones in runs, and must still take a
// compound at any position, the first and the last among them, in order, and refuse a bad amount at any.
TEST(Composition, NormalisesACompoundAtEveryPosition) {
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    if (i == kN2) continue;
    TComposition mix = Mixture({{kN2, 1}});
    mix[i] = 3;
    // Minus zero is not below zero, so it must neither be refused nor be listed as present. It
    // goes to CO2 when O2 is itself the compound under test.
    mix[i == kO2 ? kCO2 : kO2] = -0.0;  // passed over as nothing
    // 3 of compound i and 1 of N2 give the sum 4, and so the fractions 0.75 and 0.25.
    EXPECT_EQ(mix.SelfNormalise(), 4) << i;
    EXPECT_EQ(PresentOf(mix), (i < kN2 ? std::vector{i, kN2} : std::vector{kN2, i})) << i;
    EXPECT_EQ(mix[i], 0.75) << i;
    EXPECT_EQ(mix[kN2], 0.25) << i;
    for (const double bad : {-0.1, kNaN}) {
      TComposition refused = Mixture({{kN2, 1}});
      refused[i] = bad;
      EXPECT_RAISES(refused.SelfNormalise(), "Invalid unnormalised composition") << i << " " << bad;
    }
  }
}

TEST(Composition, TakesThePureCompoundOfAnotherKind) {
  OtherKind other;
  TComposition mix = sample::Flue();
  // Another kind of composition has no fractions to copy. It can be taken only as the pure
  // compound it names, so it is refused until PureCompoundID is set.
  EXPECT_RAISES(mix.Assign(other), "ERROR IN FINDCMP ROUTINE.");
  EXPECT_RAISES(mix.Normalise(other), "ERROR IN FINDCMP ROUTINE.");
  other.PureCompoundID = kCO2;
  mix.Assign(other);
  EXPECT_EQ(PresentOf(mix), std::vector{kCO2});
  EXPECT_EQ(mix.PureCompoundID, kCO2);

  // The base class raises for a property that a kind does not provide, and names the kind by
  // ClassName. The mixture refuses pSat even while it holds pure CO2.
  EXPECT_RAISES(other.Spt(Basis::PerKg, 1, 20), "Function spt not defined for TGenComposition class: TOtherKind");
  EXPECT_RAISES(mix.pSat(20), "pSat method not available");
}

TEST(Composition, SurvivesRecordsAndStreams) {
  const TComposition gas = sample::NaturalGas();
  TComposition fromRecord, fromStream;
  fromRecord.SetClean(gas.GetClean());
  TBlockStream stream;
  // Load follows Store on the same stream without any repositioning by the caller.
  gas.Store(stream);
  fromStream.Load(stream);
  for (const TComposition* copy : {&fromRecord, &fromStream}) {
    EXPECT_EQ(copy->Fractions, gas.Fractions);
    EXPECT_EQ(copy->MW(), gas.MW());
  }
  EXPECT_NEAR(gas.GetDirty().Clean.MeanMolarMass(), gas.MW(), 1e-12);
}

TEST(Composition, IsCheckedAsAnArgument) {
  TComposition mix;
  EXPECT_RAISES(CheckComposition(nullptr, "xGas", "HGas"), "xGas is not a valid Composition parameter");
  // The marker tells a constructed mixture from arbitrary memory; a shift of 1e-4 is enough to be
  // noticed.
  mix.InitialisedMarker += 1e-4;
  EXPECT_RAISES(CheckComposition(&mix, "xGas", "HGas"), "xGas is not initialised in routine HGas");
  EXPECT_RAISES(mix.StartInput(Basis::PerKg), "not initialised");
}

TEST(Composition, ChecksARangeOnceInACallChain) {
  const auto nested = [](double p) {
    KALVOR_ROUTINE("Nested");
    TComposition::CheckPressure(p, 25);
  };
  // Nested runs inside Outer. A check that fails in Nested does not count as done, so both bad
  // pressures are refused.
  KALVOR_ROUTINE("Outer");
  EXPECT_RAISES(nested(2000), "ERROR FOUND IN ROUTINE: Nested");
  EXPECT_RAISES(nested(kNaN), "Temperature is       25.0");
  // Once Outer's own check has passed, routines called from it no longer check, and even 2000 goes
  // through.
  TComposition::CheckPressure(1);
  EXPECT_NO_THROW(nested(2000));
}

TEST(Temporary, HasTheClassAndTheModelsOfItsParent) {
  const std::array<const TPhaseModel*, 2> models = {pmVapour, pmUniFac};
  TComposition plain("", models);
  Descendant derived("", models);
  for (const TComposition* parent : {&plain, static_cast<TComposition*>(&derived)}) {
    const Temporary work(*parent);
    const TComposition& made = work;
    // Both sides are references to a polymorphic class, so typeid compares the actual classes: a
    // Descendant must yield a Descendant.
    EXPECT_EQ(typeid(made), typeid(*parent));
    EXPECT_EQ(work->LiquidModel, pmUniFac);
  }
  EXPECT_RAISES(Temporary(plain, &derived), "Class types");
  EXPECT_RAISES(TComposition("Refused", std::span(models).first(1)), "Number given is     1.");
  // A constructor that throws is followed by no destructor call, so the name must not be left in
  // the list.
  EXPECT_LT(ObjectNameList.IndexOf("REFUSED"), 0);
}

TEST(Route, IsChosenByTheOutermostMixtureAndGivenBack) {
  TComposition dry = sample::DryAir(), wet = Mixture({{kN2, 1}});
  // Added after normalising: a millionth of water is enough to keep FastThermodynamics, while dry
  // air is moved to the equation of state.
  wet[kH2O] = 1e-6;
  const struct {
    TComposition& outer;
    TComposition& inner;
    Thermo asked, chosen;
  } kCases[] = {{dry, wet, Thermo::FastThermodynamics, Thermo::EquationOfState},
                {dry, wet, Thermo::DefaultThermo, Thermo::EquationOfState},
                {dry, wet, Thermo::IdealGas, Thermo::IdealGas},
                {wet, dry, Thermo::FastThermodynamics, Thermo::FastThermodynamics}};
  for (const auto& [outer, inner, asked, chosen] : kCases) {
    const ScopedValue mode(Thermodynamics, asked);
    {
      // The outer mixture decides and the inner one must not change its choice, as the first and
      // last cases show with the two swapped. Leaving the block destroys second before first,
      // after which the asked route must be back.
      const RouteChoice first(outer), second(inner);
      EXPECT_EQ(Thermodynamics, chosen);
    }
    EXPECT_EQ(Thermodynamics, asked);
  }
}

TEST_F(FlowsheetList, GrowsWithoutDisturbingLiveMixtures) {
  const TComposition air = sample::DryAir();
  const MessageLog boxes;
  // No compound and one already listed are passed over silently; an unknown ID gives a message and
  // no exception.
  IncludeCompounds(std::array{kNone, kN2, 40});
  EXPECT_EQ(LastFlowsheetCompound, last);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Compound ID to be included    40 not found in compound database."});

  const TComposition solvent = Pure(kDiethylEther);
  EXPECT_EQ(LastFlowsheetCompound, last + 1);
  // Air was built before the list grew, and reads zero at the new position.
  EXPECT_EQ(air.GetComp(kDiethylEther), 0);
  EXPECT_NEAR(solvent.PseudoCriticals().TcMix, Compound(kDiethylEther).GetTCrit(), 1e-9);
}

TEST_F(FlowsheetList, HoldsEveryDatabaseCompoundAndRefusesOneBeyondItsRoom) {
  std::vector<int> database(kLastDBCompound - kFirstDBCompound + 1);
  std::iota(database.begin(), database.end(), kFirstDBCompound);
  IncludeCompounds(database);
  EXPECT_EQ(CompoundAt(LastFlowsheetCompound).ID, database.back());

  // Copies under IDs of their own take what room is left, and one more.
  std::vector<std::unique_ptr<TCompound>> copies;
  std::vector<int> IDs;
  // Makes one copy more than there are free places: with 3 left, 4 copies.
  for (int id = 5000; std::ssize(copies) <= kMaxFlowsheetCompounds - LastFlowsheetCompound; ++id) {
    // The vector owns these compounds and frees them when the body ends, before the fixture's
    // destructor runs. The list must therefore let go of them within the body.
    TCompound& copy = *copies.emplace_back(std::make_unique<TCompound>());
    copy.Init(id);
    copy.AssignCompound(Compound(kCO2));
    // ID and position are set after the assignment, so that neither can be CO2's own.
    copy.ID = id;
    copy.FlowsheetPosition = 0;
    IDs.push_back(id);
  }
  EXPECT_RAISES(IncludeCompounds(IDs), "INTEGER RANGE CHECK");
  ASSERT_EQ(LastFlowsheetCompound, kMaxFlowsheetCompounds);
  // The compound that found no room must not be marked as listed.
  EXPECT_EQ(copies.back()->FlowsheetPosition, 0);
  const TCompound& lastAdded = CompoundAt(kMaxFlowsheetCompounds);
  EXPECT_NEAR(Pure(lastAdded.ID).PseudoCriticals().TcMix, lastAdded.GetTCrit(), 1e-9);
  while (LastFlowsheetCompound > last) CompoundAt(LastFlowsheetCompound--).FlowsheetPosition = 0;
}

}  // namespace
}  // namespace kalvor
