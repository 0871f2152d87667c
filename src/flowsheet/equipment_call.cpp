#include "flowsheet/equipment_call.h"

#include "compounds/compound.h"
#include "platform/message_box.h"
#include "worksheet/recalculation.h"

namespace kalvor {

void CheckData(std::string& Text, double Value, double Lower, double Upper) {
  if (Value >= Lower && Value <= Upper) {
    Text.clear();
    return;
  }
  Text += Value < Lower ? "<" + FloatToStr(Lower) : ">" + FloatToStr(Upper);
  ShowMessage("Error in CheckData");
}

StreamOwner FindSoundStreamOwner(std::string_view name) {
  const StreamOwner owner = FindStreamOwner(name);
  const bool itself = owner.equip != nullptr && owner.equip->NoEquip == NoEquipInProgress;
  if (owner.equip != nullptr && owner.equip->Failed() && !itself) throw EFailedInlet(*owner.equip);
  return owner;
}

StreamOwner RequireStreamOwner(std::string_view name, std::string_view message) {
  const StreamOwner owner = FindSoundStreamOwner(name);
  if (owner.equip == nullptr) throw ESimError(message);
  return owner;
}

StreamOwner RequireInletOwner(std::string_view name, bool recycled, std::string_view message) {
  return recycled ? FindStreamOwner(name) : RequireStreamOwner(name, message);
}

void EquipmentCall::Fail(std::string_view keyword, std::string_view message) const {
  Step(keyword);
  throw ESimError(message);
}

void EquipmentCall::Check(std::string_view keyword, double value, double lower, double upper) const {
  Step(keyword);
  CheckData(ErrorName, value, lower, upper);
}

void EquipmentCall::CheckPressure(double p, double highest) const {
  Check(": PressureOutOfBounds", p, kLowestEquipPressure, highest);
}

void EquipmentCall::CheckSubcriticalPressure(double p) const { CheckPressure(p, Compound(id::kH2O).GetpCrit()); }

namespace {

/// Pressures closer than this share of the inlet's are the same.
constexpr double kSamePressure = 1e-6;

}  // namespace

void EquipmentCall::RequireNoPressureRise(double pInlet, double pOutlet) const {
  if (pOutlet > pInlet * (1.0 + kSamePressure)) {
    Fail(": OutletPressureAboveInlet", "The outlet pressure lies above that of the inlet.");
  }
}

void EquipmentCall::RequireNoPressureRise(std::initializer_list<StreamState> inlets, double pOutlet) const {
  for (const StreamState& inlet : inlets) {
    if (inlet.m >= kSmallestFlow) RequireNoPressureRise(inlet.p, pOutlet);
  }
}

void EquipmentCall::RequireNoPressureFall(double pInlet, double pOutlet) const {
  if (pOutlet < pInlet * (1.0 - kSamePressure)) {
    Fail(": OutletPressureBelowInlet", "The outlet pressure lies below that of the inlet.");
  }
}

void EquipmentCall::CheckNotOwnOutlet(std::string_view inlet) const {
  if (inlet == Name) FailOnNamingConflict();
}

void EquipmentCall::FailOnNamingConflict() const {
  Step(": IdenticalNames");
  FailWith(ErrorCode::IdenticalNames, "Naming conflict of compositions");
}

TComposition& EquipmentCall::OwnComposition(TEquip& equip) const {
  TComposition& own = equip.Out(1).Composition;
  if (&ListedComposition(Name) != &own) FailOnNamingConflict();
  return own;
}

void EquipmentCall::ConnectInlet(TEquip& equip, std::string_view inlet) const {
  Step(": InletStreamNameNotFound");
  const StreamOwner owner = RequireStreamOwner(inlet);
  equip.In(1).Name = inlet;
  CheckNotOwnOutlet(inlet);
  equip.CopyInletValues(1, owner.Stream());
}

void EquipmentCall::ScreenInlet(const KalvorVariant& stream) const {
  if (kind_.EndsRecycle || ActiveWorkbook == nullptr) return;
  if (const TEquip* feed = EquipThatFailedWith(TextOf(stream))) throw EFailedInlet(*feed);
}

bool EquipmentCall::TakeRecycledInlet(int inlet, std::string& name) const {
  const TEquip* feed = EquipThatFailedWith(name);
  if (feed == nullptr) {
    const StreamOwner owner = FindStreamOwner(name);
    if (owner.equip == nullptr || !owner.equip->Failed()) return false;
    feed = owner.equip;
  }
  // Its own outlet is read as the other equipment reads it.
  if (feed->NoEquip == NoEquip) return false;
  const TEquip* equip = GetEquip(NoEquip);
  if (equip == nullptr || &equip->Kind != &kind_) throw EFailedInlet(*feed);
  const std::string& last = equip->In(inlet).Name;
  if (last.empty() || !equip->Feeds(*feed)) throw EFailedInlet(*feed);
  name = last;
  // A loop that failed before its stream first came round goes on from the stream taken in its place, as the feed of a
  // workbook's first calculation; that one must be sound.
  return FindStreamOwner(last).equip == feed;
}

TEquip* EquipmentCall::KeepResults() const {
  if (ActiveWorkbook == nullptr) return nullptr;
  TEquip* equip = GetEquip(NoEquip);
  if (equip == nullptr || &equip->Kind != &kind_) return nullptr;
  equip->KeepResults();
  return equip;
}

KalvorVariant EquipmentCall::Finish(TEquip* kept) const {
  if (ActiveWorkbook == nullptr) return MakeVariant(Name + ": no active workbook");

  // The sign moves on after a failure too.
  int sign = 0;
  std::optional<std::string> failure = failure_;
  if (TEquip* equip = GetEquip(NoEquip)) {
    const bool settled = kind_.EndsRecycle && equip->Converged();
    sign = settled ? equip->RecalcSign : equip->ToggleRecalcSign();
    // A recycle that is given up has not settled, and must not look as if it had. Its failure stops the loop, so the
    // call after it finds the inlets as they were, and its outlet repeats: that is no settling either.
    const bool givenUp = settled && !failure && equip->GaveUp() && equip->FeedsItself();
    if (givenUp || (settled && !failure && equip->RecycleGivenUp)) {
      failure = Numbered(Name + ": RecycleNotConverged", NoEquip);
    }
    equip->RecycleGivenUp = givenUp;
    if (kind_.EndsRecycle) equip->StoreLastOutlet();
    equip->Failure = failure.value_or("");
    equip->Cause = cause_.value_or(equip->Failure);
  }
  if (failure_ && kept != nullptr) kept->GiveBackResults();
  if (failure) return MakeVariant(*failure);
  if (no_flow_) return {KALVOR_INTEGER, {}, {.integer = static_cast<int32_t>(kErrorResult)}};
  return MakeVariant(Name + SignChar(sign));
}

}  // namespace kalvor
