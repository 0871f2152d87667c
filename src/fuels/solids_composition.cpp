// The amounts of a mixture of solids: input, copying, normalising, records and streams.
#include "fuels/solids_composition.h"

#include "compounds/compound.h"
#include "foundation/block_stream.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "fuels/mass_fractions.h"
#include "fuels/standard_fuels.h"

namespace kalvor {

// Keeps the mass fractions of a solids mixture together with a list of the solids present. Amounts
// arrive through input, a record, a stream or a join, and most of these paths end in `Normalise`,
// which checks them, scales them to a sum of 1 and puts the standard ash in place of an empty
// mixture. The list and `Count` follow the fractions only when `CountComp` runs, and the molar
// mass relies on both. Input has to be closed before normalising.
KALVOR_UNIT("PROPLIB1");

namespace {

// The default range admits `kNoSolid`. `ReadData` starts it at `FirstSolidCompound`, because a
// counted list entry must name a real solid.
int CheckedSolid(int ID, int lowest = kNoSolid) {
  GeneralIntRangeCheck("Solid compound ID", ID, lowest, LastSolidCompound);
  return ID;
}

}  // namespace

double SolidVector::Sum() const {
  double sum = 0.0;
  for (const int ID : kAllSolids) sum += (*this)[ID];
  return sum;
}

void SolidVector::Add(double weight, const SolidVector& other) {
  for (const int ID : kAllSolids) (*this)[ID] += weight * other[ID];
}

SolidVector SolidVector::InKmol() const {
  SolidVector kmol;
  for (const int ID : kAllSolids) kmol[ID] = DivDbl((*this)[ID], Compound(ID).GetMW());
  return kmol;
}

SolidVector SolidVector::InKg() const {
  SolidVector kg;
  for (const int ID : kAllSolids) kg[ID] = (*this)[ID] * Compound(ID).GetMW();
  return kg;
}

TSolidsComposition::TSolidsComposition(std::string_view name) {
  KALVOR_ROUTINE("TSolidsComposition.Init");
  solid_ids_.fill(kNoSolid);
  InputBasis = Basis::PerKg;
  Create(name);
}

double TSolidsComposition::GetComp(int ID) const { return MassFraction[CheckedSolid(ID)]; }

// Writes the amount alone: `Count` and the list of solids stay as they were until `CountComp` or a
// normalisation runs.
void TSolidsComposition::SetComp(int ID, double value) { MassFraction[CheckedSolid(ID)] = value; }

void TSolidsComposition::Zero() {
  MassFraction = {};
  solid_ids_.fill(kNoSolid);
  ZeroedMarker = kMarkerSet;
  Count = 0;
  InputOpen = false;
  ForgetMW();
}

// Fractions are taken only from another solids composition. With a source of a different kind this
// object keeps its own, and the list is rebuilt from them.
void TSolidsComposition::Assign(const TGenComposition& source, bool /*CountOnly*/) {
  KALVOR_ROUTINE("TSolidsComposition.Assign");
  TGenComposition::Assign(source);
  if (const auto* solids = dynamic_cast<const TSolidsComposition*>(&source)) {
    MassFraction = solids->MassFraction;
    solid_ids_ = solids->solid_ids_;
  } else {
    CountComp();  // The source's count is not one of solids.
  }
}

double TSolidsComposition::Join(std::span<const TGenComposition* const> parts) {
  KALVOR_ROUTINE("TSolidsComposition.Join");
  SolidVector joined;
  for (const TGenComposition* part : parts) {
    if (const auto* solids = dynamic_cast<const TSolidsComposition*>(part)) joined.Add(1.0, solids->MassFraction);
  }
  // The sum is gathered in a local vector first, so this object may itself be one of the parts.
  // `Zero` also closes any open input, which `SelfNormalise` would reject. Parts weigh as much as
  // their amounts: 0.5 of one solid and 1.5 of another become 0.25 and 0.75, and 2 is returned.
  // Without any solids the result is the standard ash.
  Zero();
  MassFraction = joined;
  return SelfNormalise();
}

bool TSolidsComposition::Input(std::span<const int> IDs, std::span<const double> values) {
  KALVOR_ROUTINE("TSolidsComposition.Input");
  CheckInitialised();
  if (!InputOpen) CompositionError(CompositionFault::InputNotOpen);
  if (IDs.empty()) {
    Assign(*StandardAsh);
    return false;
  }
  // Surplus entries in the longer of the two lists are ignored. The negated comparison below also
  // catches NaN, and amounts set before a rejected one remain.
  for (size_t k = 0; k < std::min(IDs.size(), values.size()); ++k) {
    if (!(values[k] >= 0.0))
      CompositionError(CompositionFault::NegativeSolidAmount, {values[k]}, Compound(IDs[k]).Name);
    SetComp(IDs[k], values[k]);
  }
  return true;
}

void TSolidsComposition::CloseInput(bool CountOnly) {
  KALVOR_ROUTINE("TSolidsComposition.CloseInput");
  CheckInitialised();
  if (!InputOpen) CompositionError(CompositionFault::NoInputToClose);
  // This has to be cleared before `SelfNormalise`, which does not accept a composition whose input
  // is open. With `CountOnly` the amounts stay as entered.
  InputOpen = false;
  InputBasis = Basis::PerKg;
  CountComp();
  if (!CountOnly) SelfNormalise();
}

// Lists the solids in the order of `kAllSolids`. Only the first `Count` entries are valid; those
// behind them may be left over from an earlier count.
void TSolidsComposition::CountComp() {
  Count = 0;
  for (const int ID : kAllSolids) {
    if (IsPresent(MassFraction[ID])) solid_ids_[Count++] = ID;
  }
}

// Sets traces too small to count as present to exactly 0. `Print` tests for nonzero fractions, so
// it would otherwise list solids that are not counted.
void TSolidsComposition::FillUp() {
  for (const int ID : kAllSolids) {
    if (!IsPresent(MassFraction[ID])) MassFraction[ID] = 0.0;
  }
  CountComp();
}

double TSolidsComposition::Normalise(const TGenComposition& source, bool NoMW) {
  KALVOR_ROUTINE("TSolidsComposition.Normalise");
  CheckInitialised();
  if (InputOpen) {
    std::vector<std::string> listing;
    source.OutputComposition(listing);
    UnnormalisedCompositionError({"Invalid unnormalised solids composition", "Unnormalised solids Composition:"},
                                 listing);
  }
  source.CheckZeroed();

  // Amounts are copied and checked before anything is written, because the source may be this very
  // object and a rejected amount must leave the fractions untouched. NaN fails the check as well.
  SolidVector amounts;
  for (const int ID : kAllSolids) {
    amounts[ID] = source.GetComp(ID);
    if (IsValidAmount(amounts[ID])) continue;
    throw ESimError("ERROR IN TSOLIDSCOMPOSITION.NORMALISE METHOD",
                    {Format("Composition for solid compound %s:   %10.5f ", Compound(ID).Name, amounts[ID])});
  }
  const double sum = amounts.Sum();
  const bool empty = sum <= kEmptySum;
  MassFraction = empty ? StandardAsh->MassFraction : amounts;
  CountComp();
  // The standard ash is taken as it stands, since dividing it by a sum near zero would ruin it.
  // The caller gets the sum found, not 1, and can tell from it that the source was empty.
  if (empty) return sum;

  for (const int ID : kAllSolids) MassFraction[ID] /= sum;
  ZeroedMarker = NormalisedMarker = kMarkerSet;
  if (!NoMW && MWState() == 0) MW();
  return sum;
}

double TSolidsComposition::SelfNormalise(bool NoMW) {
  KALVOR_ROUTINE("TSolidsComposition.SelfNormalise");
  return Normalise(*this, NoMW);
}

void TSolidsComposition::CalcMoleFractions() {
  KALVOR_ROUTINE("TSolidsComposition.CalcMoleFractions");
  // From here on `MassFraction` holds mole fractions: 0.6 of a solid with molar mass 60 and 0.4 of
  // one with 40 give 0.01 kmol each, and so 0.5 and 0.5.
  MassFraction = MassFraction.InKmol();
  SelfNormalise();
}

double TSolidsComposition::MW() const {
  KALVOR_ROUTINE("TSolidsComposition.MW");
  CheckInputClosed();
  if (Count == 0) CompositionError(CompositionFault::EmptySolids);
  double kmol = 0.0;
  // The reciprocal of the kmol in 1 kg, which presumes fractions that sum to 1 and a current list.
  // Equal masses of solids with molar masses 60 and 40 give 1 / (0.5/60 + 0.5/40) = 48.
  for (const int ID : SolidIDs()) kmol += DivDbl(MassFraction[ID], Compound(ID).GetMW());
  return CacheMW(DivDbl(1.0, kmol));
}

double TSolidsComposition::GetMW() const {
  KALVOR_ROUTINE("TSolidsComposition.GetMW");
  return CachedMW(CompositionFault::NoSolidsMolarMass);
}

// ---- Listing, records and streams ----

void TSolidsComposition::Print(std::vector<std::string>& lines) const {
  KALVOR_ROUTINE("TSolidsComposition.Print");
  CheckInputClosed();
  lines.insert(lines.end(), {"", "          compound          mass frac."});
  for (const int ID : kAllSolids) {
    if (MassFraction[ID] != 0.0) lines.push_back(Format("%20s  %20.5f.", Compound(ID).Name, MassFraction[ID]));
  }
}

TSolidsCompRecord TSolidsComposition::GetSolids() const {
  TSolidsCompRecord record;
  record.Basis = Basis::PerKg;
  for (const int ID : kAllSolids) record.SetCompoundData(ID, MassFraction[ID]);
  record.SetInitialised(true);
  record.SelfNormalise(/*copy=*/false);
  return record;
}

void TSolidsComposition::SetSolids(const TSolidsCompRecord& record) {
  // The callback receives a position in `kAllSolids`, not an ID. Solids missing from the record
  // keep their amounts and are normalised along with the new ones.
  record.ForEachPresent([&](int k) { SetComp(kAllSolids[k], record.GetCompoundData(kAllSolids[k])); });
  SelfNormalise();
}

void TSolidsComposition::ReadData(TBlockStream& stream) {
  KALVOR_ROUTINE("TSolidsComposition.ReadData");
  TGenComposition::ReadData(stream);
  // `Count` restarts at 0 and grows in the loop below only after an ID has passed its check, so a
  // bad count or ID never leaves it covering unchecked entries.
  const int count = std::exchange(Count, 0);
  GeneralIntRangeCheck("Number of solids", count, 0, kSolidCompoundCount);
  MassFraction = stream.ReadValue<SolidVector>();
  const auto stored = stream.ReadValue<IDList>();
  for (; Count < count; ++Count) solid_ids_[Count] = CheckedSolid(stored[Count], FirstSolidCompound);
}

// The order of writing, base part, fractions, then the whole ID list, must match the order in
// which `ReadData` reads.
void TSolidsComposition::Store(TBlockStream& stream) const {
  KALVOR_ROUTINE("TSolidsComposition.Store");
  TGenComposition::Store(stream);
  stream.WriteValue(MassFraction);
  stream.WriteValue(solid_ids_);
}

}  // namespace kalvor
