// Making, copying and storing mixtures, and the flowsheet compound list over which they hold their fractions.
#include "mixtures/composition/composition.h"

#include <stdexcept>

#include "compounds/compound.h"
#include "foundation/block_stream.h"
#include "foundation/error.h"
#include "mixtures/models/pair_parameters.h"
#include "platform/message_box.h"

namespace kalvor {

// Mixture content is held as fractions by flowsheet position, plus Count and positions_, which
// tell Present() where to look. Code that writes fractions directly must bring the two back in
// step, which is why filling with one compound and loading a clean record both end in CountComp.
// Copy construction, Assign and AssignTo share CopyContentFrom, so a new content member has to be
// added there. Positions refer to the global flowsheet list, which IncludeCompounds extends at its
// end. MC builds one mixture from input and copies it to the others.
KALVOR_UNIT("PROPLB0");

namespace {

// No models gives the default set. With more than two, the first is taken as gas, the second as
// liquid, and the rest are ignored.
PhaseModelSet ModelSetOf(std::span<const TPhaseModel* const> models) {
  if (models.empty()) return {};
  if (models.size() == 1) {
    throw ESimError("ERROR IN TCOMPOSITION.INIT CONSTRUCTOR.",
                    {Format("Number of given non-default phase models must be at least two. Number given is  %4d.",
                            models.size())});
  }
  return {models[0], models[1]};
}

}  // namespace

TComposition::TComposition(std::string_view name, std::span<const TPhaseModel* const> models) {
  KALVOR_ROUTINE("TComposition.Init");
  // A refused model list throws here, before Create can enter the name in the object-name list.
  AcceptSetOfPhaseModels(ModelSetOf(models));
  Create(name);
}

// The two model pointers are copied here because CopyContentFrom leaves them alone. reactions_
// starts out null.
TComposition::TComposition(const TComposition& other)
    : TGenComposition(other), GasModel(other.GasModel), LiquidModel(other.LiquidModel) {
  CopyContentFrom(other);
}

void TComposition::AcceptSetOfPhaseModels(std::span<const TPhaseModel* const> models) {
  KALVOR_ROUTINE("TComposition.AcceptSetOfPhaseModels");
  AcceptSetOfPhaseModels(ModelSetOf(models));
}

void TComposition::AcceptSetOfPhaseModels(const PhaseModelSet& models) {
  PhaseModels = models;
  GasModel = models.gas;
  LiquidModel = models.liquid;
}

void TComposition::Zero() {
  TGenComposition::Zero();
  Fractions = {};
  ForgetMW();
}

// Count and positions_ must travel together, since Present() reads the first Count entries.
// GasModel and LiquidModel are not touched, so an assigned mixture keeps its own while taking over
// PhaseModels.
void TComposition::CopyContentFrom(const TComposition& source) {
  Count = source.Count;
  Fractions.CopyInUse(source.Fractions);
  positions_ = source.positions_;
  CondensablePresent = source.CondensablePresent;
  PhaseModels = source.PhaseModels;
  AqueousModel = source.AqueousModel;
  // Copying the optional as a whole would move the block even when it is absent, as it is for every gas.
  if (source.aqueous_) {
    aqueous_ = *source.aqueous_;
  } else {
    aqueous_.reset();
  }
}

// A mixture is copied with its fractions as they stand, normalised or not, so CountOnly matters
// only for a source that is a pure compound.
void TComposition::Assign(const TGenComposition& source, bool CountOnly) {
  KALVOR_ROUTINE("TComposition.Assign");
  TGenComposition::Assign(source);
  PureCompoundID = source.PureCompoundID;
  if (const TComposition* mixture = source.AsMixture()) {
    CopyContentFrom(*mixture);
    return;
  }
  FillWithPureCompound(PureCompoundID);
  if (!CountOnly) SelfNormalise();
}

void TComposition::FillWithPureCompound(int ID) {
  Fractions = {};
  Count = 0;
  const int position = FindCmp(ID);
  // Position 0 means not found. The content has been cleared by now, so a mixture that refuses the
  // compound is left empty.
  if (position == 0) throw ESimError("ERROR IN FINDCMP ROUTINE.", {"Compound  not included as flowsheet compound."});
  Fractions[position] = 1.0;
  CountComp();
}

void TComposition::AssignTo(TGenComposition& target) const {
  KALVOR_ROUTINE("TComposition.AssignTo");
  TGenComposition::AssignTo(target);
  // A target that is not a mixture receives the base part alone.
  if (TComposition* mixture = target.AsMixture()) mixture->CopyContentFrom(*this);
}

double TComposition::Join(std::span<const TGenComposition* const> parts) {
  KALVOR_ROUTINE("TComposition.Join");
  Zero();
  double amount = 0.0;
  for (const TGenComposition* part : parts) {
    const TComposition* mixture = part != nullptr ? part->AsMixture() : nullptr;
    // This mixture was zeroed above, so as one of its own parts it has nothing left to add. Null
    // parts and those that are not mixtures are passed over.
    if (mixture == nullptr || mixture == this) continue;
    // Going through the whole list instead of Present() also catches fractions written since the
    // part was last counted.
    for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
      Fractions[i] += mixture->Fractions[i];
      amount += mixture->Fractions[i];
    }
  }
  SelfNormalise();
  // Mean molar mass times total amount gives the joined mass. Two normalised parts of 18 and 28
  // kg/kmol have amount 2 and mean 23, which returns 46.
  return MW() * amount;
}

// ---- Listing, records and streams ----

void TComposition::OutputComposition(std::vector<std::string>& lines) const {
  KALVOR_ROUTINE("TComposition.OutputComposition");
  CheckInputClosed();
  lines.emplace_back();
  lines.emplace_back("     Compound          Molar Fraction");
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    if (Fractions[i] != 0.0) lines.push_back(Format("%20s   %20.5f", CompoundAt(i).Name, Fractions[i]));
  }
}

TCleanCompRecord TComposition::GetClean() const {
  TCleanCompRecord record = TGenComposition::GetClean();
  record.Basis = InputBasis;
  // The record is keyed by compound ID, not by position. Only counted compounds are written, so
  // the count must be current.
  for (const int i : Present()) record.SetCompoundData(CompoundAt(i).ID, Fractions[i]);
  record.SetInitialised(true);
  return record;
}

void TComposition::SetClean(const TCleanCompRecord& record) {
  record.ForEachPresent([&](int position) {
    const int ID = CompoundAt(position).ID;
    SetComp(ID, record.GetCompoundData(ID));
  });
  CountComp();
}

TDirtyCompRecord TComposition::GetDirty() const { return WithoutFuel(GetClean()); }

namespace {

/// In a stream the positions present are entries 1 to `Count`.
using StoredPositions = std::array<std::int32_t, kMaxFlowsheetCompounds + 1>;

}  // namespace

// Reads in the order in which Store writes: base part, fractions, positions. Count has to be in
// place after the base part, as it bounds the loop.
void TComposition::ReadData(TBlockStream& stream) {
  KALVOR_ROUTINE("TComposition.ReadData");
  TGenComposition::ReadData(stream);
  Fractions = stream.ReadValue<PositionVector>();
  const auto stored = stream.ReadValue<StoredPositions>();
  for (int k = 0; k < Count; ++k) {
    // The check comes before the narrowing to eight bits, which would turn a stored 300 into 44, a
    // position that looks valid.
    GeneralIntRangeCheck("Flowsheet position", stored[k + 1], FirstFlowsheetCompound, LastFlowsheetCompound);
    positions_[k] = static_cast<std::uint8_t>(stored[k + 1]);
  }
}

void TComposition::Store(TBlockStream& stream) const {
  KALVOR_ROUTINE("TComposition.Store");
  TGenComposition::Store(stream);
  StoredPositions stored{};
  // Entry 0 stays unused and those after Count stay 0. The array is written whole, so its stored
  // size does not depend on Count.
  std::ranges::copy(Present(), stored.begin() + 1);
  stream.WriteValue(Fractions);
  stream.WriteValue(stored);
}

// ---- Plain routines ----

int FlowsheetPositionOf(int ID) {
  // The range is tested first, so an ID out of range gives 0 without a lookup.
  const TCompound* compound = ID > 0 && ID <= kMaxCompoundID ? CompoundByID(ID) : nullptr;
  return compound != nullptr ? compound->FlowsheetPosition : 0;
}

void IncludeCompounds(std::span<const int> IDs) {
  KALVOR_ROUTINE("IncludeCompounds");
  const int oldLast = LastFlowsheetCompound;
  try {
    for (const int ID : IDs) {
      if (ID == id::kNone) continue;
      const TCompound* compound = CompoundByID(ID);
      if (compound == nullptr) {
        ShowMessage(Format("Compound ID to be included%6d not found in compound database.", ID), MessageKind::Warning);
        continue;
      }
      if (compound->FlowsheetPosition != 0) continue;
      // The check precedes the increment: with 60 compounds in the list it sees 61 and refuses,
      // and LastFlowsheetCompound remains 60.
      GeneralIntRangeCheck("Number of flowsheet compounds", LastFlowsheetCompound + 1, 1, kMaxFlowsheetCompounds);
      // A refrigerant variant carries the ID of its base compound, and shares its position.
      PlaceInFlowsheet(Compound(compound->ID), ++LastFlowsheetCompound);
    }
  } catch (const ESimError&) {
    DeterminePairParameters();  // The compounds added before the refusal stay, and need their pairs.
    throw;
  }
  // Pair parameters are determined once for the whole batch, and not at all if nothing was added.
  if (LastFlowsheetCompound != oldLast) DeterminePairParameters();
}

void CheckComposition(const TGenComposition* composition, std::string_view paramName, std::string_view routineName) {
  if (composition == nullptr) {
    throw ESimError(Format("%s is not a valid Composition parameter in routine (= nil) %s", paramName, routineName),
                    {" "});
  }
  if (!composition->IsInitialised()) {
    throw ESimError(Format("%s is not initialised in routine %s", paramName, routineName), {" "});
  }
}

namespace {

// Values within 1e-12 of zero count as neither sign. So 0.5 with -1e-13 passes, 0.5 with -0.1 is
// refused, and amounts that are all negative pass.
bool SignsDiffer(std::span<const double> values) {
  constexpr double kNegligible = 1e-12;
  return std::ranges::any_of(values, [](double value) { return value > kNegligible; }) &&
         std::ranges::any_of(values, [](double value) { return value < -kNegligible; });
}

}  // namespace

std::vector<std::unique_ptr<TComposition>> MC(const std::vector<std::string_view>& names, const std::vector<int>& IDs,
                                              const std::vector<double>& values, Basis basis, bool CountOnly) {
  KALVOR_ROUTINE("MC");
  // Must come first: the refusals below and the input further down use the first name, which an
  // empty list would not have.
  CheckNamesList(names, "MC ROUTINE", false);
  const auto refusal = [&names](std::string_view reason) {
    return std::runtime_error(Format("\rERROR IN MC METHOD for composition named: %s.\r%s", names.front(), reason));
  };
  if (IDs.size() != values.size()) {
    throw refusal(Format(
        "Number of compounds does not match number of values. Number of Compounds = %4d; number of Values = %4d.",
        IDs.size(), values.size()));
  }
  // The last check made here before the named mixtures are constructed, so a refusal up to this
  // point enters no name in the object-name list.
  if (SignsDiffer(values)) throw refusal("Values do not all show identical sign.");

  std::vector<std::unique_ptr<TComposition>> mixtures;
  mixtures.reserve(names.size());
  for (const std::string_view name : names) mixtures.push_back(std::make_unique<TComposition>(name));
  TComposition& first = *mixtures.front();
  first.StartInput(basis);
  first.Input(IDs, values);
  first.CloseInput(CountOnly);
  // The other mixtures copy the finished content of the first, already normalised or merely
  // counted as CountOnly asked, so the input is processed once. Assign needs no CountOnly here
  // because its source is a mixture.
  for (size_t k = 1; k < mixtures.size(); ++k) mixtures[k]->Assign(first);
  return mixtures;
}

}  // namespace kalvor
