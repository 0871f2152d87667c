/*
 * Checks the base of the named objects, then the collections and bounded scalars built around it.
 * Names go into one global list that leads back to the object, so the tests depend on objects
 * taking their names out when they are destroyed. Two linked objects share a mode, in which one
 * sets and the other gets. A collection travels through a block stream and is rebuilt from it with
 * its nested entries.
 */
#include "foundation/kalvor_object.h"

#include <vector>

#include "foundation/block_stream.h"
#include "foundation/collection.h"
#include "foundation/scalar.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

class TProbe : public TKalvorObject {
 public:
  std::string_view ClassName() const override { return "TProbe"; }
};

void CheckNames(const std::vector<std::string_view>& names, bool allowDuplicates = false) {
  CheckNamesList(names, "M", allowDuplicates);
}

TEST(NamedObject, TakesItsStreamNameFromItsClass) {
  TProbe object;
  EXPECT_EQ(object.StreamName(), "TProbe_[unnamed]");
  object.Init(std::string(100, 'a'));
  // The name is cut so that the whole, with the 7 characters of "TProbe_", has 65.
  EXPECT_EQ(object.StreamName(), "TProbe_" + std::string(58, 'a'));
}

TEST(NamedObject, KeepsATakenNameWithItsFirstOwner) {
  TProbe first;
  TProbe second;
  first.SetKalvorName(" Fuel 1 ");
  second.SetKalvorName("fuel 1");
  // The second object takes the name as its own, but the list goes on leading to the first. Only
  // with OverwriteForbidden does the same call raise.
  EXPECT_EQ(second.KalvorName(), "FUEL 1");
  EXPECT_EQ(&TKalvorObject::RetrieveLinkedObject("Fuel 1 "), &first);
  second.GetIdentity().OverwriteForbidden = true;
  EXPECT_RAISES(second.SetKalvorName("fuel 1"), "The name:  fuel 1 already exists.");
  EXPECT_RAISES(CheckNames({"fuel 1"}), "ERROR IN METHOD:  M\rObject Named: fuel 1 already exists.");
}

TEST(NamedObject, TakesAllItsNamesOutOfTheListAndNoneOfItsOriginal) {
  {
    TProbe object;
    object.SetKalvorName("one");
    object.SetKalvorName("two");
    // The temporary copy has no names and is gone before the count, so its destruction must leave
    // the original's two entries alone.
    EXPECT_EQ(TProbe(object).KalvorName(), "");
    EXPECT_EQ(ObjectNameList.Count(), 2);
  }
  // This also needs each earlier test to have left the list empty.
  EXPECT_EQ(ObjectNameList.Count(), 0);
  EXPECT_RAISES(TKalvorObject::RetrieveLinkedObject("one"), "List index out of bounds (-1)");
}

TEST(NamedObject, NewNamesAreChecked) {
  CheckNames({"a", " a"}, true);
  // Duplicates are compared after trimming but with their case, so these two differ while "a " and
  // " a" below do not.
  CheckNames({"a", "A"});
  EXPECT_RAISES(CheckNames({}), "No Names given.");
  // All eleven are equal too, but the error is about their number, so that is checked first.
  EXPECT_RAISES(CheckNames(std::vector<std::string_view>(11, "a")), "number given = 11");
  EXPECT_RAISES(CheckNames({"b", "a ", " a"}), "Name: a  is appearing more then once");
}

TEST(NamedObject, PassesAModeOnOnceAndAllowsOnlyThatModesActions) {
  TProbe master;
  TProbe partner;
  EXPECT_RAISES(master.SetSetMode(AccessMode::Set), "LinkedObject not assigned.");
  master.GetIdentity().LinkedObject = &partner;
  // The two point at each other, so a mode handed on without end would never return. Setting one
  // to Set turns its partner to Get.
  partner.GetIdentity().LinkedObject = &master;
  partner.SetSetMode(AccessMode::Set);
  master.SetSetMode(AccessMode::Set);
  EXPECT_EQ(partner.GetIdentity().SetMode, AccessMode::Get);

  master.GetIdentity().SetModeActions = partner.GetIdentity().SetModeActions = {"Heat=adds a duty"};
  // The action is matched, trimmed and without regard to case, against the part before the "=".
  master.SetAction(" heat");
  EXPECT_EQ(master.GetIdentity().Action, "HEAT");
  // The partner holds the same action list; its Get mode alone makes it refuse.
  EXPECT_RAISES(partner.SetAction("heat"), "(GET MODE)");
}

TEST(NamedObject, ExposesItsDimensions) {
  TProbe pipe;
  EXPECT_RAISES(pipe.GetDimension("length"), "is not instantiated");
  const TDouble length("length", 2.5, 0, 10);
  TStringList<const TScalar*> dimensions;
  dimensions.Add("LENGTH", &length);
  pipe.GetIdentity().ExposedDimensions = &dimensions;
  EXPECT_EQ(pipe.GetDimension(" length"), 2.5);
  EXPECT_RAISES(pipe.GetDimension("bore"), "No dimensions present for dimension string: bore.");
}

TEST(Collection, ComesBackFromAStream) {
  TCollection plant("plant");
  const auto boiler = std::make_shared<TCollection>("boiler");
  boiler->Add(std::make_shared<TCollection>("drum"));
  plant.Add(boiler);
  TBlockStream stream;
  plant.Store(stream);

  TCollection copy;
  copy.Load(stream);
  EXPECT_EQ(copy.StreamName(), plant.StreamName());
  const auto& inner = dynamic_cast<TCollection&>(**copy.Entries().Find(boiler->StreamName()));
  EXPECT_TRUE(inner.Entries()[0].name.starts_with("Collection:drum"));
  // The first Load has read the stream to its end, so nothing is left for a second.
  EXPECT_RAISES(copy.Load(stream), "Bytes to read");

  plant.DeleteObject(*boiler);
  EXPECT_EQ(plant.Entries().Count(), 0);
}

TEST(Scalar, RefusesValuesOutsideItsBoundsAndKeepsTheOld) {
  EXPECT_RAISES(TInteger(5, 6, 9, "X"), "XError constructing TInteger object. Value out of Bounds.\nValue given= 5.");
  EXPECT_RAISES(TDouble("Y", kNaN, 0, 1), "YError constructing TDouble object.");

  TInteger count(5, 0, 10, "N");
  std::vector<int> told;
  count.Notifier = [&told](int value) { told.push_back(value); };
  count.SetValue(10);
  // 2.5 is stored, and told to the notifier, as 2.
  count.SetValue(2.5);
  // Raising the minimum above the current 2 neither raises an error nor changes the value, but 2
  // can no longer be set.
  count.SetMin(4);
  EXPECT_RAISES(count.SetValue(2), "NValue Out of Bounds.");
  EXPECT_EQ(told, (std::vector{10, 2}));

  TDouble ratio("r", 0.5, 0, 1);
  EXPECT_RAISES(ratio.SetValue(1.5), "For varable named: r is value out of Bounds.");
  EXPECT_EQ(ratio.GetValue(), 0.5);
  ratio.Assign(count);
  EXPECT_EQ(ratio.GetValue(), 2) << "assignment is not checked";
}

}  // namespace
}  // namespace kalvor
