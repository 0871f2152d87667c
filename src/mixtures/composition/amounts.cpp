// The amounts of a mixture: input, counting, normalising, and mole against mass fractions.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "compounds/compound.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// A compound is present when its fraction is larger than this.
constexpr double kSmallestFraction = 1e-300;
/// A sum or a factor this close to 1 leaves the fractions as they are, bit for bit.
constexpr double kUnityTolerance = 1e-12;

// The flowsheet position of an ID, fit to index `Fractions` with. It raises for an unknown ID,
// with the title as a format that takes the ID, and for a known compound whose position is 0,
// which marks it as outside the flowsheet.
int CheckedPosition(int ID, std::string_view noCompoundTitle) {
  const TCompound* compound = CompoundByID(ID);
  if (compound == nullptr) throw ESimError(Format(noCompoundTitle, ID), {""});
  if (compound->FlowsheetPosition == 0) {
    CompositionError(CompositionFault::NotAFlowsheetCompound, {static_cast<double>(ID)});
  }
  return compound->FlowsheetPosition;
}

[[noreturn]] void RefuseUnnormalised(const TComposition& source) {
  std::vector<std::string> listing;
  source.OutputComposition(listing);
  UnnormalisedCompositionError({"Invalid unnormalised composition", "Unnormalised Composition:"}, listing);
}

/// Gives the target the normalised values of convert(fraction, molar mass).
template <class Convert>
void ConvertFractions(TComposition& source, TComposition& target, Convert convert) {
  // Needed because `Present()` lists what was last counted, and fractions may have been written
  // since.
  source.CountComp();
  // Gathered apart and written in one go at the end, so the target may be the source itself.
  PositionVector converted;
  for (const int i : source.Present()) {
    const double amount = convert(source[i], CompoundAt(i).GetMW());
    // Put as a negation so that a NaN is kept, for `SelfNormalise` to refuse, and not silently
    // dropped.
    if (!(std::abs(amount) <= kNegligibleFraction)) converted[i] = amount;
  }
  target.Fractions = converted;
  target.SelfNormalise();
}

}  // namespace

bool TComposition::Input(std::span<const int> IDs, std::span<const double> values) {
  KALVOR_ROUTINE("TComposition.Input");
  CheckInitialised();
  if (!InputOpen) CompositionError(CompositionFault::InputNotOpen);

  // The longer list is cut to the length of the shorter: of three IDs with two values, the third
  // ID is ignored.
  IDs = IDs.first(std::min(IDs.size(), values.size()));
  // All known compounds are included before the next loop looks up the first position.
  for (const int& ID : IDs) {
    if (CompoundByID(ID) != nullptr) IncludeCompounds({&ID, 1});
  }
  for (size_t k = 0; k < IDs.size(); ++k) {
    const int position = FlowsheetPositionOf(IDs[k]);
    // The negation refuses a NaN along with the negative amounts. Values ahead of the refused one
    // have already been stored.
    if (!(values[k] >= 0.0)) {
      CompositionError(CompositionFault::NegativeAmount, {values[k]}, position != 0 ? CompoundAt(position).Name : "");
    }
    // When an ID occurs twice, its last value stands. A position of 0 stores nothing, though its
    // value has been checked.
    if (position != 0) Fractions[position] = values[k];
  }
  return true;
}

double TComposition::GetComp(int ID) const {
  KALVOR_ROUTINE("TComposition.GetComp");
  return Fractions[CheckedPosition(ID,
                                   "Error in setting composition value for ID= %4d: no compound associated with ID.")];
}

void TComposition::SetComp(int ID, double value) {
  KALVOR_ROUTINE("TComposition.SetComp");
  const int position =
      CheckedPosition(ID, "Error in setting composition value for ID= %4d : no compound associated with ID.");
  Fractions[position] = value;
}

// Rebuilds the list behind `Present()`, in ascending order. The absolute value makes negative
// amounts count too. Fractions written later are not listed until the next count or normalisation.
void TComposition::CountComp() {
  int count = 0;
  for (int i = FirstFlowsheetCompound, last = LastFlowsheetCompound; i <= last; ++i) {
    if (std::abs(Fractions[i]) > kSmallestFraction) positions_[count++] = static_cast<std::uint8_t>(i);
  }
  Count = count;
}

void TComposition::FillUp() {
  for (double& fraction : Fractions) {
    if (std::abs(fraction) <= kNegligibleFraction) fraction = 0.0;
  }
  // The qualified name runs this version even where a derived class overrides it.
  TComposition::CountComp();
}

bool TComposition::EmptyComposition() {
  CountComp();
  return Count == 0;
}

// Takes over the source in normalised form and returns the sum its amounts had: amounts of 2 and 6
// become 0.25 and 0.75, and 8 is returned. A source that is not a mixture becomes its one pure
// compound, with a sum of 1.
double TComposition::Normalise(const TGenComposition& source, bool NoMW) {
  KALVOR_ROUTINE("TComposition.Normalise");
  CheckInputClosed();
  source.CheckZeroed();

  double sum = 1.0;
  if (const TComposition* mixture = source.AsMixture()) {
    sum = TakeNormalisedFractions(*mixture);
  } else {
    Zero();
    FillWithPureCompound(source.PureCompoundID);
  }
  NormalisedMarker = kMarkerSet;
  if (!NoMW && MWCount == 0) MW();
  if (!CondensablePresent && IsPureCompound() == nullptr) UpdatePseudoCriticals();
  return sum;
}

double TComposition::TakeNormalisedFractions(const TComposition& source) {
  constexpr double kLargestAmount = 1e30;
  constexpr double kSmallestSum = 1e-20;

  // Nothing is written before all amounts have passed, so a refusal leaves the mixture as it was. Only the positions
  // counted are taken, and only those are read, so neither list is cleared beyond them.
  decltype(positions_) positions;
  int count = 0;
  double sum = 0.0;
  const auto take = [&](int i) {
    const double amount = source.Fractions[i];
    // Zeros and the tiniest amounts are passed over. What is negative, NaN or above the largest
    // amount is refused by the next line.
    if (amount >= 0.0 && amount <= kSmallestFraction) return;
    if (!(amount > 0.0 && amount <= kLargestAmount)) RefuseUnnormalised(source);
    positions[count++] = static_cast<std::uint8_t>(i);
    sum += amount;
  };
  // A mixture holds a few of the many positions, and the phases of a split are normalised on every pass of its
  // K values: runs of four positions whose bits are all zero are passed over whole. Those taken are taken in order.
  constexpr int kRun = 4;
  const auto bits = [&](int i) { return std::bit_cast<std::uint64_t>(source.Fractions[i]); };
  int i = FirstFlowsheetCompound;
  for (const int last = LastFlowsheetCompound; i + kRun - 1 <= last; i += kRun) {
    if ((bits(i) | bits(i + 1) | bits(i + 2) | bits(i + 3)) == 0) continue;
    for (int j = i; j < i + kRun; ++j) take(j);
  }
  // Takes the positions left over when the range is no multiple of four: of positions 1 to 10, the
  // runs would cover 1 to 8 and this loop 9 and 10.
  for (; i <= LastFlowsheetCompound; ++i) take(i);
  // An empty mixture ends here too, with a sum of 0, so the division below never meets one.
  if (sum <= kSmallestSum) RefuseUnnormalised(source);

  std::copy_n(positions.begin(), count, positions_.begin());
  Count = count;
  if (&source != this) {
    Fractions.CopyInUse(source.Fractions);
  } else if (std::abs(1.0 - sum) <= kUnityTolerance) {
    return sum;
  }
  for (const int i : Present()) Fractions[i] /= sum;
  return sum;
}

double TComposition::SelfNormalise(bool NoMW) {
  KALVOR_ROUTINE("TComposition.SelfNormalise");
  // Stays false when `Normalise` raises.
  SelfNormaliseDone = false;
  const double sum = Normalise(*this, NoMW);
  SelfNormaliseDone = true;
  return sum;
}

// Neither counts nor normalises, so `Present()` still gives the list of the last count.
void TComposition::ScaleComposition(double factor) {
  if (std::abs(factor - 1.0) < kUnityTolerance) return;
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) Fractions[i] *= factor;
}

void TComposition::CalcMoleFractions() {
  KALVOR_ROUTINE("TComposition.CalcMoleFractions");
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    if (Fractions[i] != 0.0) Fractions[i] = DivDbl(Fractions[i], CompoundAt(i).GetMW());
  }
  SelfNormalise();
}

// With molar masses 32 and 28, mole fractions of 0.5 and 0.5 become 16 and 14, and after division
// by 30 about 0.533 and 0.467.
void TComposition::ConvMoleMass(TComposition& target) {
  KALVOR_ROUTINE("TComposition.ConvMoleMass");
  ConvertFractions(*this, target, [](double moles, double molarMass) { return molarMass * moles; });
}

void TComposition::ConvMassMole(TComposition& target) {
  KALVOR_ROUTINE("TComposition.ConvMassMole");
  ConvertFractions(*this, target, DivDbl);
}

// A sole counted compound is pure whatever its amount. Among several, one within the tolerance of
// 1 makes the others mere traces, which presumes normalised fractions. An empty mixture gives
// null.
TCompound* TComposition::IsPureCompound() const {
  for (const int i : Present()) {
    if (Count == 1 || std::abs(Fractions[i] - 1.0) < kPurityTolerance) return &CompoundAt(i);
  }
  return nullptr;
}

bool TComposition::HasCombustibles() const {
  return std::ranges::any_of(Present(), [](int i) { return CompoundAt(i).Combustible; });
}

// Works the molar mass out afresh from the compounds last counted and caches it, where `GetMW`
// asks for the cached value.
double TComposition::MW() const {
  KALVOR_ROUTINE("TComposition.MW");
  CheckInputClosed();
  if (Count == 0) CompositionError(CompositionFault::EmptyMixture);
  return CacheMW(MolarMean([](const TCompound& compound) { return compound.GetMW(); }));
}

double TComposition::GetMW() const {
  KALVOR_ROUTINE("TComposition.GetMW");
  return CachedMW(CompositionFault::NoMixtureMolarMass);
}

double TComposition::InUnit(Basis unit, double perKmol) const {
  if (unit == Basis::PerKmol) return perKmol;
  // At 29 kg/kmol, 2900 kJ/kmol becomes 100 kJ/kg. A basis other than these two gives 0.
  return unit == Basis::PerKg ? DivDbl(perKmol, MW()) : 0.0;
}

double SumOfFractions(const TComposition& mixture) {
  double sum = 0.0;
  for (const int i : mixture.Present()) sum += mixture[i];
  return sum;
}

double Nm3Gas(const TGenComposition* composition, double mass) {
  KALVOR_ROUTINE("Nm3Gas");
  if (composition == nullptr) throw ESimError("Error in Nm3Gas function. ", {"No Composition object"});
  // The mass is turned into kmol first: 58 kg at 29 kg/kmol is 2 kmol, hence twice the volume of
  // one.
  return DivDbl(mass, composition->MW()) * kNm3PerKmol;
}

}  // namespace kalvor
