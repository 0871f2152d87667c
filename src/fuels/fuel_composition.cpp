// The analysis of a fuel: copying, normalising, blending, drying and wetting, records and streams.
#include "fuels/fuel_composition.h"

#include <numeric>

#include "foundation/block_stream.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "fuels/mass_fractions.h"
#include "fuels/standard_fuels.h"
#include "mixtures/composition/standard_mixtures.h"
#include "platform/text.h"

namespace kalvor {

// Keeps the analysis of a fuel as mass fractions of elements, moisture and ash, with its heating
// values, the coefficients of its dry matter and a separate analysis of the ash. Amounts may first
// be entered in any scale; normalising then divides them by their sum, refreshes the list of
// elements present and sees to the molar mass. The molar mass and the moisture changes presume
// fractions that add up to 1. Joining collects raw amounts and normalises at the end. Records and
// streams carry the same data in and out.
KALVOR_UNIT("PROPLIB1");

using namespace fuel_element;

namespace {

/// The heat that evaporates the moisture, kJ/kg.
constexpr double kMoistureLatentHeat = 2440.0;
/// kJ/(kg K).
constexpr double kDefaultHeatCapacity = 1.5;
// This is also the size of the text in the stored label, so changing it makes streams that are
// already written unreadable.
constexpr size_t kLabelLength = 20;

int CheckedElement(int index) {
  GeneralIntRangeCheck("Fuel element", index, FirstFuelElement, LastFuelElement);
  return index;
}

double Sum(const FuelElementVector& amounts) { return std::accumulate(amounts.begin(), amounts.end(), 0.0); }

// Works on raw amounts as well as on fractions. A sum of 1.0 with 0.1 moisture and 0.15 ash leaves
// 0.75.
double DryAshFree(const FuelElementVector& amounts) { return Sum(amounts) - amounts[kMoisture] - amounts[kAsh]; }

/// The numbers that describe the dry ash-free matter, and so blend by its mass.
constexpr std::array kMatterCoefficients = {&TFuelComposition::CpA, &TFuelComposition::CpB, &TFuelComposition::V0,
                                            &TFuelComposition::DV};

}  // namespace

// Accepts a gas that carries a fuel, and then points to the fuel inside it; the result lives only
// as long as the source. A null pointer, or a composition that offers no fuel of this type, gives
// null.
const TFuelComposition* FuelOf(const TGenComposition* composition) {
  return composition != nullptr ? dynamic_cast<const TFuelComposition*>(composition->GetFuelComposition()) : nullptr;
}

TFuelComposition::TFuelComposition(std::string_view name) {
  KALVOR_ROUTINE("TFuelComposition.Init");
  InputBasis = Basis::PerKg;
  TFuelComposition::Zero();
  Create(name);
}

double TFuelComposition::GetElement(int index) const { return ElementFraction[CheckedElement(index)]; }

// Leaves the other fractions and `Count` as they are, so `SelfNormalise` must follow once all
// amounts are set.
void TFuelComposition::SetElement(int index, double value) { ElementFraction[CheckedElement(index)] = value; }

// Looks at the amounts and not at `Count`, so the answer is right even just after `SetElement`.
bool TFuelComposition::HasElements() const { return std::ranges::any_of(ElementFraction, IsPresent); }

// Recounts first, as `Count` may lag behind the amounts. A fuel without elements still gives false
// while empty fuels are not allowed.
bool TFuelComposition::EmptyComposition() {
  CountComp();
  return Count == 0 && EmptyFuelAllowed;
}

// Only the first `Count` places of `element_ids_` are valid afterwards; those behind keep old
// values.
void TFuelComposition::CountComp() {
  Count = 0;
  for (std::uint8_t i = 0; i < kFuelElementCount; ++i) {
    if (IsPresent(ElementFraction[i])) element_ids_[Count++] = i;
  }
}

// Restores defaults, which are not all 0. The ash becomes pure sand, so that `MW`, which divides
// by the molar mass of the ash, has one to use.
void TFuelComposition::Zero() {
  KALVOR_ROUTINE("TFuelComposition.Zero");
  ElementFraction = {};
  Ash.Assign(*PureSand);
  CpA = kDefaultHeatCapacity;
  CpB = 0.0;
  V0 = 1.0 / 1400.0;
  DV = 0.0;
  Compressibility = 1e-5;
  LHVDry = LHVAsReceived = 0.0;
  RelBulkDensity = 0.4;
  ZeroedMarker = kMarkerSet;
  Count = 0;
  InputOpen = false;
  ForgetMW();
}

void TFuelComposition::CopyCoefficientsFrom(const TFuelComposition& source) {
  for (const auto coefficient : kMatterCoefficients) this->*coefficient = source.*coefficient;
  LHVDry = source.LHVDry;
  LHVAsReceived = source.LHVAsReceived;
  HHVAsReceived = source.HHVAsReceived;
  RelBulkDensity = source.RelBulkDensity;
}

void TFuelComposition::Assign(const TGenComposition& source, bool /*CountOnly*/) {
  KALVOR_ROUTINE("TFuelComposition.Assign");
  TGenComposition::Assign(source);
  // The source itself must be a fuel here, while `Normalise` uses `FuelOf` and so also takes the
  // fuel out of a gas.
  if (const auto* fuel = dynamic_cast<const TFuelComposition*>(&source)) {
    FuelLabel = fuel->FuelLabel.substr(0, kLabelLength);
    ElementFraction = fuel->ElementFraction;
    element_ids_ = fuel->element_ids_;
    CopyCoefficientsFrom(*fuel);
    Ash.Assign(fuel->Ash);
  } else {
    CountComp();  // The source's count is not one of fuel elements.
  }
}

// Returns the sum before scaling: amounts of 3 and 1 become 0.75 and 0.25, and the result is 4.
// The source may be this object, as in `SelfNormalise`, because the sum is taken before a fraction
// is overwritten.
double TFuelComposition::Normalise(const TGenComposition& source, bool NoMW) {
  KALVOR_ROUTINE("TFuelComposition.Normalise");
  CheckInputClosed();
  const TFuelComposition* fuel = FuelOf(&source);
  // Checked before anything is written. The error call is relied on not to return, since `fuel`
  // may be null and is dereferenced below.
  if (fuel == nullptr || !std::ranges::all_of(fuel->ElementFraction, IsValidAmount)) {
    std::vector<std::string> listing;
    source.OutputComposition(listing);
    UnnormalisedCompositionError({"Invalid unnormalised fuel composition given", "Unnormalised fuel Composition:"},
                                 listing);
  }
  const double sum = Sum(fuel->ElementFraction);
  // An allowed empty fuel leaves here with its fractions, coefficients and marker untouched.
  if (sum < kEmptySum && EmptyFuelAllowed) return sum;

  for (int i = 0; i < kFuelElementCount; ++i) ElementFraction[i] = DivDbl(fuel->ElementFraction[i], sum);
  CountComp();
  CopyCoefficientsFrom(*fuel);
  Ash.Normalise(fuel->Ash);
  NormalisedMarker = kMarkerSet;
  // The molar mass comes last because it needs the fractions and the ash in normalised form.
  if (!NoMW && MWState() == 0) MW();
  return sum;
}

double TFuelComposition::SelfNormalise(bool NoMW) {
  KALVOR_ROUTINE("TFuelComposition.SelfNormalise");
  return Normalise(*this, NoMW);
}

// Adds up the raw amounts, so each part weighs by the sum of its own. Parts without a fuel are
// skipped. Joining 2 kg with a heating value of 30000 and 1 kg with 15000 gives 75000 / 3 = 25000,
// and the result is the total of 3.
double TFuelComposition::Join(std::span<const TGenComposition* const> parts) {
  KALVOR_ROUTINE("TFuelComposition.Join");
  constexpr double kNoMass = 1e-12;
  const TFuelComposition before(*this);  // It may be one of the parts.
  Zero();
  // `Zero` has just put in sand and default coefficients, which would otherwise be added to the
  // sums below.
  Ash.Zero();
  for (const auto coefficient : kMatterCoefficients) this->*coefficient = 0.0;

  for (int place = 0; place < std::ssize(parts); ++place) {
    const TFuelComposition* part = FuelOf(parts[place]);
    if (part == nullptr) continue;
    // The place in the list is checked, not the number of fuels found, so skipped parts before
    // this one count too.
    GeneralIntRangeCheck("Place of a fuel", place, 0, kMostJoinedFuels - 1);
    const TFuelComposition& fuel = part == this ? before : *part;
    const FuelElementVector& amounts = fuel.ElementFraction;
    for (int i = 0; i < kFuelElementCount; ++i) ElementFraction[i] += amounts[i];
    LHVAsReceived += Sum(amounts) * fuel.LHVAsReceived;
    for (const auto coefficient : kMatterCoefficients) this->*coefficient += DryAshFree(amounts) * fuel.*coefficient;
    Ash.MassFraction.Add(amounts[kAsh], fuel.Ash.MassFraction);
  }

  // Must be taken before `SelfNormalise` rescales the amounts, because the coefficient sums were
  // weighted with the raw ones.
  const double matter = DryAshFree(ElementFraction);
  Ash.SelfNormalise();
  const double total = SelfNormalise();
  if (total > kNoMass) LHVAsReceived /= total;
  const double w = ElementFraction[kMoisture];
  // Reverses the formula in `Rewet`. With w = 0.1 and 25000 as received, the dry value is (25000 +
  // 244) / 0.9 = 28049.
  LHVDry = DivDbl(LHVAsReceived + kMoistureLatentHeat * w, 1.0 - w);
  // A join of nothing but ash and moisture has no dry matter to average over, so the coefficients
  // get fixed values instead.
  if (std::abs(matter) > kNoMass) {
    for (const auto coefficient : kMatterCoefficients) this->*coefficient /= matter;
  } else {
    CpA = kDefaultHeatCapacity;
    V0 = 0.001;
    CpB = DV = 0.0;
  }
  return total;
}

// Adds the kmol that each fraction of one kg brings and inverts the sum. Carbon 0.9 and moisture
// 0.1 give 0.07493 + 0.00555 = 0.08048 kmol/kg, hence 12.43 kg/kmol.
double TFuelComposition::MW() const {
  KALVOR_ROUTINE("TFuelComposition.MW");
  constexpr double kNoAmount = 1e-9;             // kmol/kg
  constexpr double kFallbackMolarMass = 12.001;  // for an empty fuel, or one of fluorine alone
  CheckInputClosed();
  const FuelElementVector& x = ElementFraction;
  const double kmol = x[kMoisture] / 18.016 + x[kCarbon] / 12.011 + x[kHydrogen] / 1.00797 + x[kSulphur] / 32.064 +
                      x[kNitrogen] / 14.0067 + x[kOxygen] / 15.9994 + x[kChlorine] / 35.453 + x[kAsh] / Ash.MW();
  return CacheMW(std::abs(kmol) <= kNoAmount ? kFallbackMolarMass : 1.0 / kmol);
}

double TFuelComposition::GetMW() const {
  KALVOR_ROUTINE("TFuelComposition.GetMW");
  return CachedMW(CompositionFault::NoFuelMolarMass);
}

// ---- Moisture ----

void TFuelComposition::Rewet(double xMoisture) {
  const double dry = 1.0 - ElementFraction[kMoisture];
  // Scales the dry matter so that the total stays 1. Going from 0.2 to 0.1 moisture, a carbon
  // fraction of 0.6 becomes 0.6 / 0.8 * 0.9 = 0.675.
  for (int i = kCarbon; i <= kAsh; ++i) ElementFraction[i] = DivDbl(ElementFraction[i], dry) * (1.0 - xMoisture);
  ElementFraction[kMoisture] = xMoisture;
  // Starts from `LHVDry`, which does not change with moisture, so that value must be right
  // beforehand.
  LHVAsReceived = (1.0 - xMoisture) * LHVDry - kMoistureLatentHeat * xMoisture;
}

// Returns the kg of fuel after the change per kg before it, the dry matter being kept: from 0.2 to
// 0.1 moisture this is 0.8 / 0.9 = 0.889.
double TFuelComposition::SetMoisture(double xMoisture) {
  KALVOR_ROUTINE("TFuelComposition.SetMoisture");
  // Written as a negation so that NaN is refused too. A value just below 0 passes as rounding, but
  // 1 does not, as it would leave no dry matter and a division by 0.
  if (!(xMoisture > -1e-9 && xMoisture < 1.0)) {
    throw ESimError("ERROR IN TFUELCOMPOSITION.SETMOISTURE",
                    {Format("Given value for xMoisture out of bounds (0-1). Value given = %10.6f ", xMoisture)});
  }
  // There is room for one value only, so a second `SetMoisture` before `RestoreMoisture` replaces
  // the first.
  saved_moisture_ = ElementFraction[kMoisture];
  Rewet(xMoisture);
  return (1.0 - saved_moisture_) / (1.0 - xMoisture);
}

void TFuelComposition::RestoreMoisture() {
  KALVOR_ROUTINE("TFuelComposition.RestoreMoisture");
  Rewet(saved_moisture_);
}

// ---- Listing, records and streams ----

void TFuelComposition::OutputComposition(std::vector<std::string>& lines) const {
  KALVOR_ROUTINE("TFuelComposition.OutputComposition");
  lines.insert(lines.end(),
               {"", "            fuelelm          weight frac.", "            -------          ------------"});
  for (const TFuelElement& element : FuelElementTable) {
    const double fraction = ElementFraction[element.Index];
    // The test is for exactly 0, so a trace too small for five decimals is still listed, as
    // 0.00000.
    if (fraction != 0.0) lines.push_back(Format("%20s   %20.5f.", Trim(element.Name), fraction));
  }
  lines.insert(lines.end(), {"", Format("                 LHV (as received) %20.1f  kJ/kg.", LHVAsReceived),  //
                             "", Format("                 LHV (dry coal) %20.1f  kJ/kg.  ", LHVDry),          //
                             "", Format("                 Rel. bulk dens. %20.2f  [-].", RelBulkDensity), "", ""});
}

TFuelCompRecord TFuelComposition::GetFuel() const {
  TFuelCompRecord record;
  record.Basis = Basis::PerKg;
  for (int i = 0; i < kFuelElementCount; ++i) record.SetFuelData(i, ElementFraction[i]);
  record.SetInitialised(true);
  record.HeatingValueWet = LHVAsReceived;
  record.HeatingValueDry = LHVDry;
  record.AshAmount = Ash.GetSolids();
  record.AshAmount.SelfNormalise(/*copy=*/true);
  return record;
}

// Writes only the elements that the record reports as present; the others keep their old amounts.
// Nothing is normalised here.
void TFuelComposition::SetFuel(const TFuelCompRecord& record) {
  record.ForEachPresent([&](int i) { SetElement(i, record.GetFuelData(i)); });
  LHVAsReceived = record.HeatingValueWet;
  LHVDry = record.HeatingValueDry;
  Ash.SetSolids(record.AshAmount);
}

// The whole is fuel, with a fraction of 1, so the helium record only fills the place of the gas.
TDirtyCompRecord TFuelComposition::GetDirty() const {
  TDirtyCompRecord record{.Clean = HeliumCleanRecord, .Fuel = GetFuel()};
  record.SetFuelFraction(1.0);
  return record;
}

namespace {

struct StoredLabel {
  std::uint8_t length;
  std::array<char, kLabelLength> text;
};

// The order is part of the stream format: `ReadData` and `Store` both walk this list, so a change
// of order or length breaks streams already written.
constexpr std::array kStoredNumbers = {&TFuelComposition::CpA,
                                       &TFuelComposition::CpB,
                                       &TFuelComposition::V0,
                                       &TFuelComposition::DV,
                                       &TFuelComposition::LHVDry,
                                       &TFuelComposition::LHVAsReceived,
                                       &TFuelComposition::RelBulkDensity};

}  // namespace

void TFuelComposition::ReadData(TBlockStream& stream) {
  KALVOR_ROUTINE("TFuelComposition.ReadData");
  TGenComposition::ReadData(stream);
  // `Count` stays 0 until the element list has been read, so a bad number or a failed read leaves
  // no count without its list.
  const int count = std::exchange(Count, 0);
  GeneralIntRangeCheck("Number of fuel elements", count, 0, kFuelElementCount);
  const auto label = stream.ReadValue<StoredLabel>();
  // The stored length is capped, so a larger one cannot read beyond the text.
  FuelLabel.assign(label.text.data(), std::min<size_t>(label.length, kLabelLength));
  ElementFraction = stream.ReadValue<FuelElementVector>();
  element_ids_ = stream.ReadValue<decltype(element_ids_)>();
  Count = count;
  for (const auto number : kStoredNumbers) this->*number = stream.ReadValue<double>();
  Ash.ReadData(stream);
}

// The order of writing must match `ReadData` step by step.
void TFuelComposition::Store(TBlockStream& stream) const {
  KALVOR_ROUTINE("TFuelComposition.Store");
  TGenComposition::Store(stream);
  StoredLabel label{};
  // `copy` returns the number of characters taken, at most 20, so it fits the length byte. A
  // longer label is cut, and unused places stay 0.
  label.length = static_cast<std::uint8_t>(FuelLabel.copy(label.text.data(), kLabelLength));
  stream.WriteValue(label);
  stream.WriteValue(ElementFraction);
  stream.WriteValue(element_ids_);
  for (const auto number : kStoredNumbers) stream.WriteValue(this->*number);
  Ash.Store(stream);
}

}  // namespace kalvor
