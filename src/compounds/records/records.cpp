/*
 * Fills, converts and normalises the records that hold a composition's amounts. Entering an amount
 * marks it present and the record pending; SelfNormalise then computes total, fractions and mean
 * molar mass, and clears the mark. Conversions work on a copy, need an initialised record with
 * content, and leave it pending unless they normalise. The shared template does the arithmetic,
 * while the records supply molar masses and names for the error messages. A fuel carries a solids
 * record for its ash, which has to be converted and normalised along with it.
 */
#include "compounds/records/records.h"

#include <cmath>
#include <string>

#include "compounds/compound.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "platform/format.h"

namespace kalvor {
namespace {

KALVOR_UNIT("BasCompCalc");

/// A sum of amounts below this is no composition.
constexpr double kZeroTotal = 1e-12;
/// Heat of vaporisation of a fuel's moisture, kJ/kg.
constexpr double kMoistureLatentHeat = 2450.0;

constexpr std::string_view kClean = "TCLEANCOMPRECORD";
constexpr std::string_view kSolids = "TSOLIDSCOMPRECORD";
constexpr std::string_view kFuel = "TFUELCOMPRECORD";

/// The place of an error in a record, as its title names it.
struct Site {
  std::string_view typeName;
  std::string_view operation;

  [[noreturn]] void Raise(const std::string& line) const {
    throw ESimError("ERROR IN " + std::string(typeName) + "." + std::string(operation), {line});
  }
};

void CheckOneValueEach(const Site& site, std::size_t keys, std::size_t values) {
  if (keys == values) return;
  site.Raise(
      Format("Number of compounds does not match number of values. Number of compounds= %4d, Number of values= %4d",
             keys, values));
}

// Checks the range before the lookup, because CompoundByID raises an error of its own there,
// without the record's title.
void CheckCompoundID(const Site& site, int id, std::string_view subject = "compound") {
  const auto raise = [&](const char* fault) { site.Raise(Format("%s ID %4d %s", subject, id, fault)); };
  if (id < 0 || id > kMaxCompoundID) raise("out of range (0..20000).");
  if (CompoundByID(id) == nullptr) raise("does not represent a valid compound.");
}

// FindCmp gives 0 for an ID without a compound, which would pass as an array index, so the ID is
// checked first.
int PositionOf(const Site& site, int id, std::string_view subject = "compound") {
  CheckCompoundID(site, id, subject);
  return FindCmp(id);
}

int SolidIndexOf(const Site& site, int id) {
  CheckCompoundID(site, id);
  GeneralIntRangeCheck("Solid compound ID", id, FirstSolidCompound, LastSolidCompound);
  return id - FirstSolidCompound;
}

int CheckedFuelElement(int element) {
  GeneralIntRangeCheck("Fuel element index", element, FirstFuelElement, LastFuelElement);
  return element;
}

double MolarMassAtPosition(int position) { return CompoundAt(position).GetMW(); }
double MolarMassOfSolid(int index) { return Compound(FirstSolidCompound + index).GetMW(); }

/// The last step of every conversion.
template <class Record>
Record NormalisedIf(bool normalise, Record record) {
  // The pending mark is forced because ConvertAmounts leaves it alone when the basis already fits,
  // and SelfNormalise would then reuse the old fractions.
  if (normalise) {
    record.SetPending(true);
    record.SelfNormalise(true);
  }
  return record;
}

}  // namespace

// Constant initialisation makes both exist as empty records before any dynamic initialiser runs.
// Until they are filled, asking for their mean molar mass raises for zero composition.
constinit TCleanCompRecord HeliumCleanRecord{};
constinit TFuelCompRecord AshFuelRecord{};

template <int N>
template <class MolarMass>
void TCompRecord<N>::ComputeFractions(std::string_view typeName, MolarMass molarMass) {
  Total = SumOfAmounts();
  mean_molar_mass_ = 0.0;
  // The negated comparison also catches a NaN total, which a plain less-than test would let
  // through. The record is still pending after the error.
  if (!(std::abs(Total) >= kZeroTotal)) Site{typeName, "SELFNORMALISE"}.Raise("Zero composition data.");

  const bool molar = Basis == Basis::PerKmol;
  double sum = 0.0;  // kg per kmol, or kmol per kg
  ForEachPresent([&](int index) {
    Fraction[index] = Amount[index] / Total;
    // For equal fractions of constituents with 2 and 32 kg/kmol, a molar basis sums to 1 + 16 = 17
    // kg/kmol. A mass basis sums to 0.25 + 0.015625 = 0.265625 kmol/kg, whose inverse is about
    // 3.76 kg/kmol.
    sum += molar ? molarMass(index) * Fraction[index] : DivDbl(Fraction[index], molarMass(index));
  });
  mean_molar_mass_ = molar ? sum : DivDbl(1.0, sum);
}

template <int N>
template <class MolarMass>
void TCompRecord<N>::ConvertAmounts(kalvor::Basis target, std::string_view typeName, std::string_view content,
                                    MolarMass molarMass) {
  const bool toMolar = target == Basis::PerKmol;
  // Tested before the basis, so an empty record raises even when there is nothing to convert.
  if (!initialised_ || Present.none()) {
    Site{typeName, toMolar ? "MOLARDATA METHOD" : "MASSDATA METHOD"}.Raise(
        std::string(content) + " Composition to convert to " + (toMolar ? "molar" : "mass") + " base has " +
        (initialised_ ? "zero composition." : "not been initialised."));
  }
  if (Basis == target) return;
  ForEachPresent([&](int index) {
    // At 18 kg/kmol, 36 kg become 2 kmol, and 2 kmol become 36 kg again.
    Amount[index] = toMolar ? DivDbl(Amount[index], molarMass(index)) : molarMass(index) * Amount[index];
  });
  Basis = target;
  // Total, Fraction and the mean molar mass still describe the amounts before the conversion.
  pending_ = true;
}

// TCleanCompRecord

void TCleanCompRecord::InitData(const std::vector<int>& ids, const std::vector<double>& values, kalvor::Basis basis,
                                bool normalise) {
  KALVOR_ROUTINE("TCleanCompRecord.InitData");
  constexpr Site kSite{kClean, "INITDATA CONSTRUCTOR"};
  // Clears first, since this also resets the basis to kmol. If a later check raises, the record
  // stays uninitialised.
  InitZero();
  Basis = basis;
  CheckOneValueEach(kSite, ids.size(), values.size());
  // An ID given twice keeps its last value; the values are not added.
  for (std::size_t i = 0; i < ids.size(); ++i) Enter(PositionOf(kSite, ids[i]), values[i]);
  SetInitialised(true);
  // Empty lists leave an initialised record without content; normalising it would raise.
  if (normalise && !ids.empty()) SelfNormalise(false);
}

double TCleanCompRecord::GetCompoundData(int id) const {
  KALVOR_ROUTINE("TCleanCompRecord.GetCompoundData");
  return Amount[PositionOf({kClean, "GETCOMPOUNDDATA METHOD"}, id, "Compound")];
}

// Leaves the initialised mark alone, so a record filled only this way needs SetInitialised before
// it can be converted.
void TCleanCompRecord::SetCompoundData(int id, double amount) {
  KALVOR_ROUTINE("TCleanCompRecord.SetCompoundData");
  Enter(PositionOf({kClean, "SETCOMPOUNDDATA METHOD"}, id), amount);
}

void TCleanCompRecord::SelfNormalise(bool copy) {
  KALVOR_ROUTINE("TCleanCompRecord.SelfNormalise");
  // Code that writes Amount directly must set the pending mark itself, or the old fractions are
  // kept here.
  if (IsPending()) ComputeFractions(kClean, MolarMassAtPosition);
  SetPending(false);
  // Total keeps the sum from before the copy: amounts 3 and 1 become 0.75 and 0.25, and Total
  // stays 4.
  if (copy) Amount = Fraction;
}

TCleanCompRecord TCleanCompRecord::MolarData(bool normalise) const {
  KALVOR_ROUTINE("TCleanCompRecord.MolarData");
  TCleanCompRecord result = *this;
  result.ConvertAmounts(Basis::PerKmol, kClean, "Clean", MolarMassAtPosition);
  return NormalisedIf(normalise, result);
}

double TCleanCompRecord::MeanMolarMass() {
  SelfNormalise(false);
  return mean_molar_mass_;
}

TCleanCompRecord CompoundAsCleanRecord(int id) {
  // A compound's own record, once initialised, takes precedence over the single-compound one built
  // below.
  if (const auto& own = Compound(id).OwnCleanRecord; own && own->IsInitialised()) return *own;
  TCleanCompRecord record;
  record.SetCompoundData(id, 1.0);
  record.SelfNormalise(true);
  return record;
}

// TSolidsCompRecord

void TSolidsCompRecord::InitData(const std::vector<int>& ids, const std::vector<double>& values, kalvor::Basis basis,
                                 bool normalise) {
  KALVOR_ROUTINE("TSolidsCompRecord.InitData");
  constexpr Site kSite{kSolids, "INITDATA CONSTRUCTOR"};
  InitZero();
  Basis = basis;
  CheckOneValueEach(kSite, ids.size(), values.size());
  // The ID must name a compound and also lie in the solids range; the index counts from the first
  // solid.
  for (std::size_t i = 0; i < ids.size(); ++i) Enter(SolidIndexOf(kSite, ids[i]), values[i]);
  SetInitialised(true);
  if (normalise && !ids.empty()) SelfNormalise(false);
}

double TSolidsCompRecord::GetCompoundData(int id) const {
  KALVOR_ROUTINE("TSolidsCompRecord.GetCompoundData");
  return Amount[SolidIndexOf({kSolids, "GETCOMPOUNDDATA METHOD"}, id)];
}

void TSolidsCompRecord::SetCompoundData(int id, double amount) {
  KALVOR_ROUTINE("TSolidsCompRecord.SetCompoundData");
  Enter(SolidIndexOf({kSolids, "SETCOMPOUNDDATA METHOD"}, id), amount);
}

void TSolidsCompRecord::SelfNormalise(bool copy) {
  KALVOR_ROUTINE("TSolidsCompRecord.SelfNormalise");
  if (IsPending()) ComputeFractions(kSolids, MolarMassOfSolid);
  SetPending(false);
  if (copy) Amount = Fraction;
}

TSolidsCompRecord TSolidsCompRecord::Converted(kalvor::Basis target, bool normalise) const {
  TSolidsCompRecord result = *this;
  result.ConvertAmounts(target, kSolids, "Solids", MolarMassOfSolid);
  return NormalisedIf(normalise, result);
}

TSolidsCompRecord TSolidsCompRecord::MassData(bool normalise) const {
  KALVOR_ROUTINE("TSolidsCompRecord.MassData");
  return Converted(Basis::PerKg, normalise);
}

TSolidsCompRecord TSolidsCompRecord::MolarData(bool normalise) const {
  KALVOR_ROUTINE("TSolidsCompRecord.MolarData");
  return Converted(Basis::PerKmol, normalise);
}

double TSolidsCompRecord::MeanMolarMass() {
  SelfNormalise(false);
  return mean_molar_mass_;
}

double TSolidsCompRecord::Amountkmol() const {
  KALVOR_ROUTINE("TSolidsCompRecord.Amountkmol");
  // In the matching basis an empty record gives 0; in the other one the conversion raises for it.
  return Basis == Basis::PerKmol ? SumOfAmounts() : MolarData(false).SumOfAmounts();
}

double TSolidsCompRecord::Amountkg() const {
  KALVOR_ROUTINE("TSolidsCompRecord.Amountkg");
  return Basis == Basis::PerKg ? SumOfAmounts() : MassData(false).SumOfAmounts();
}

// TFuelCompRecord

void TFuelCompRecord::InitZero() {
  // Assigns only the base part. Assigning the whole object would also wipe the heating values.
  static_cast<TCompRecord&>(*this) = {};
  AshAmount.InitZero();
  AshFraction.InitZero();
}

void TFuelCompRecord::InitData(const std::vector<int>& elements, const std::vector<double>& values, double heatingValue,
                               FuelState kind, const std::vector<int>& solidIds, const std::vector<double>& solidValues,
                               kalvor::Basis basis, bool normalise) {
  KALVOR_ROUTINE("TFuelCompRecord.InitData");
  InitZero();
  Basis = basis;
  CheckOneValueEach({kFuel, "INITDATA CONSTRUCTOR"}, elements.size(), values.size());
  for (std::size_t i = 0; i < elements.size(); ++i) Enter(CheckedFuelElement(elements[i]), values[i]);
  SetInitialised(true);
  HeatingValueKind = kind;

  // The ash comes before the fuel is normalised, because the molar mass of the ash element is
  // computed from these solids.
  AshAmount.InitData(solidIds, solidValues, basis, normalise);
  if (Present[fuel_element::kAsh]) {
    // The element's amount already says how much ash there is, so the solids are reduced to
    // fractions. This raises when they sum to zero.
    AshAmount.SelfNormalise(true);
  } else {
    // Not marked present, so GetFuelData reports the ash while sums, fractions and conversions
    // pass over the element.
    Amount[fuel_element::kAsh] = AshAmount.SumOfAmounts();
  }
  if (normalise && !elements.empty()) SelfNormalise(false);

  // A normalised copy in kg gives the moisture's mass fraction whatever the basis. The conversion
  // raises without solids, even for a fuel without ash.
  const double moisture = MassData(true).Amount[fuel_element::kMoisture];
  const double dryingHeat = kMoistureLatentHeat * moisture;
  if (kind == FuelState::Dry) {
    HeatingValueDry = heatingValue;
    // With moisture 0.2 and 20000 kJ/kg dry, 0.8 * 20000 - 490 gives 15510 as received; the other
    // branch turns that back into (15510 + 490) / 0.8 = 20000.
    HeatingValueWet = (1.0 - moisture) * heatingValue - dryingHeat;
  } else {
    HeatingValueWet = heatingValue;
    HeatingValueDry = DivDbl(heatingValue + dryingHeat, 1.0 - moisture);
  }
}

double TFuelCompRecord::GetFuelData(int element) const {
  KALVOR_ROUTINE("TFuelCompRecord.GetFuelData");
  return Amount[CheckedFuelElement(element)];
}

void TFuelCompRecord::SetFuelData(int element, double amount) {
  KALVOR_ROUTINE("TFuelCompRecord.SetFuelData");
  Enter(CheckedFuelElement(element), amount);
}

double TFuelCompRecord::ElementMolarMass(int element) const {
  if (!FuelElementTable[element].IsAsh) return FuelElementTable[element].Mass;
  // Works on a copy because MeanMolarMass may normalise it. While the fuel is pending, AshFraction
  // may be out of date, so the amounts are used.
  TSolidsCompRecord ash = IsPending() ? AshAmount : AshFraction;
  return ash.MeanMolarMass();
}

void TFuelCompRecord::SelfNormalise(bool copy) {
  KALVOR_ROUTINE("TFuelCompRecord.SelfNormalise");
  if (IsPending()) {
    ComputeFractions(kFuel, [this](int element) { return ElementMolarMass(element); });
    // A fuel without solids is allowed here, but normalising an empty ash record would raise.
    if (AshAmount.Present.any()) AshAmount.SelfNormalise(copy);
    AshFraction = AshAmount;
    // Cleared only now: during ComputeFractions the mark makes ElementMolarMass read AshAmount
    // instead of the old AshFraction.
    SetPending(false);
  }
  if (copy) {
    Amount = Fraction;
    AshAmount = AshFraction;
  }
}

TFuelCompRecord TFuelCompRecord::Converted(kalvor::Basis target, bool normalise) const {
  TFuelCompRecord result = *this;
  result.ConvertAmounts(target, kFuel, "Fuel", [this](int element) { return ElementMolarMass(element); });
  // The solids are converted one by one with their own molar masses, while the ash element above
  // used their mean.
  result.AshAmount = target == Basis::PerKg ? AshAmount.MassData(normalise) : AshAmount.MolarData(normalise);
  return NormalisedIf(normalise, result);
}

TFuelCompRecord TFuelCompRecord::MassData(bool normalise) const {
  KALVOR_ROUTINE("TFuelCompRecord.MassData");
  return Converted(Basis::PerKg, normalise);
}

TFuelCompRecord TFuelCompRecord::MolarData(bool normalise) const {
  KALVOR_ROUTINE("TFuelCompRecord.MolarData");
  return Converted(Basis::PerKmol, normalise);
}

double TFuelCompRecord::MeanMolarMass() {
  SelfNormalise(false);
  return mean_molar_mass_;
}

// TDirtyCompRecord

void TDirtyCompRecord::InitZero() {
  Clean.InitZero();
  Fuel.InitZero();
  FuelMassFraction = 0.0;
  FuelMoleFraction = 0.0;
}

void TDirtyCompRecord::SetFuelFraction(double massFraction) {
  FuelMassFraction = massFraction;
  // The mean molar masses are taken from copies, since computing them may normalise the record.
  // For a mass fraction of 0.2, a clean part of 16 kg/kmol and a fuel of 4 kg/kmol, both parts
  // come to 0.05 kmol and the mole fraction is 0.5.
  const double cleanKmol = DivDbl(1.0 - massFraction, TCleanCompRecord(Clean).MeanMolarMass());
  const double fuelKmol = DivDbl(massFraction, TFuelCompRecord(Fuel).MeanMolarMass());
  FuelMoleFraction = DivDbl(fuelKmol, cleanKmol + fuelKmol);
}

}  // namespace kalvor
