/*
 * Keeps the streams and results of one piece of equipment between calls of its worksheet function
 * and makes its outlets known to the workbook. The constructor enters the equipment under its
 * outlet names, RegisterOutlets lends out the compositions, and the destructor withdraws both.
 * Around a call, KeepResults and GiveBackResults save and restore what a failure must not change.
 * For recycles, Converged compares outlet 1 with the last stored state, and Feeds searches the
 * inlets upstream for a loop.
 */
#include "flowsheet/equipment.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "flowsheet/flowsheet.h"
#include "foundation/error.h"

namespace kalvor {
namespace {

/// An outlet that differs by less than this from the previous call's repeats it.
constexpr StreamState kRecycleTolerance{.m = 1e-6, .p = 1e-4, .t = 0.05, .h = 1e-4};

// The quality is not compared. A NaN in a compared field makes the answer false, so such a state
// never counts as repeated.
bool Repeats(const StreamState& now, const StreamState& before) {
  return std::abs(now.m - before.m) < kRecycleTolerance.m && std::abs(now.p - before.p) < kRecycleTolerance.p &&
         std::abs(now.t - before.t) < kRecycleTolerance.t && std::abs(now.h - before.h) < kRecycleTolerance.h;
}

}  // namespace

// RecalcSign starts negative, so the first toggle makes it positive: equipment 7 goes from -7 to
// 7. The workbook receives the bare address of this object, which is why the destructor must take
// the entries out again.
TEquip::TEquip(const EquipKind& kind, EquipSlot slot)
    : Kind(kind), NoEquip(slot.NoEquip), RecalcSign(-slot.NoEquip), workbook_(slot.workbook) {
  Out(1).Name = Numbered(Kind.FluidPrefix, NoEquip);
  workbook_.InvisibleEquips1[Out(1).Name] = this;
  if (!Kind.AliasPrefix.empty()) workbook_.InvisibleEquips1[AliasName()] = this;
  if (!Kind.SecondPrefix.empty()) {
    Out(2).Name = Numbered(Kind.SecondPrefix, NoEquip);
    workbook_.InvisibleEquips2[Out(2).Name] = this;
  }
}

TEquip::~TEquip() {
  // The list holds borrowed compositions that are members of this object, so they must leave it
  // before the members are destroyed.
  UnregisterOutlets();
  workbook_.InvisibleEquips1.erase(Out(1).Name);
  workbook_.InvisibleEquips1.erase(AliasName());
  workbook_.InvisibleEquips2.erase(Out(2).Name);
}

std::string TEquip::AliasName() const { return Numbered(Kind.AliasPrefix, NoEquip); }

void TEquip::SetOutletValues(int outlet, const StreamState& state) {
  // All values are checked before the assignment, so a state that is refused leaves the outlet as
  // it was.
  for (const double value : {state.p, state.t, state.x, state.EnthalpyFlow()}) {
    if (!std::isfinite(value)) throw ESimError("The state of an outlet is not finite.");
  }
  // The cast assigns only the state; the outlet's name and composition stay.
  static_cast<StreamState&>(Out(outlet)) = state;
}

void TEquip::RegisterOutlets() {
  CompositionList& streams = workbook_.InvisibleGases;
  for (OutletStream& outlet : outlets_) {
    if (outlet.Name.empty() || streams.Find(outlet.Name) != nullptr) continue;
    streams.Add(outlet.Name, Borrowed(outlet.Composition));
  }
}

void TEquip::UnregisterOutlets() {
  // Entries are matched by address, so one that has the same name but another composition stays in
  // the list.
  workbook_.InvisibleGases.DeleteIf(
      [this](const auto& entry) { return entry.get() == &Out(1).Composition || entry.get() == &Out(2).Composition; });
}

void TEquip::ResetCompositions() {
  for (OutletStream& outlet : outlets_) {
    if (!outlet.Name.empty()) MakePure(outlet.Composition, CompoundID);
  }
}

std::string_view TEquip::NameInRole(OutletRoles roles, int outlet, std::string_view otherwise) const {
  return Kind.Roles == roles ? std::string_view(Out(outlet).Name) : otherwise;
}

std::string_view TEquip::Fluid() const {
  return Kind.Roles == OutletRoles::Separated ? "Invalid use of Fluid" : std::string_view(Out(1).Name);
}

std::string_view TEquip::Vapour() const {
  if (Kind.Roles == OutletRoles::Separated) return "Invalid use of Vapour";
  return Kind.Roles == OutletRoles::Fluid ? "" : Fluid();
}

std::string_view TEquip::Liquid() const {
  if (Kind.Roles == OutletRoles::Separated) return "Invalid use of Liquid";
  // Phases give outlet 2, a product or split gives outlet 1, and a plain fluid gives the empty
  // name from Vapour.
  return NameInRole(OutletRoles::Phases, 2, Vapour());
}

std::string_view TEquip::FluidSep() const { return NameInRole(OutletRoles::Separated, 1, "Invalid use of FluidSep"); }
std::string_view TEquip::FluidRem() const { return NameInRole(OutletRoles::Separated, 2, "Invalid use of FluidRem"); }
std::string_view TEquip::FluidString1() const {
  return NameInRole(OutletRoles::Split, 1, "Invalid use of FluidString1");
}
std::string_view TEquip::FluidString2() const {
  return NameInRole(OutletRoles::Split, 2, "Invalid use of FluidString2");
}

double TEquip::Duty() const {
  return (Out(1).EnthalpyFlow() + Out(2).EnthalpyFlow()) - (In(1).EnthalpyFlow() + In(2).EnthalpyFlow());
}

void TEquip::KeepResults() {
  kept_.inlets = inlets_;
  for (int i = 0; i < 2; ++i) {
    // Only the state part is copied; outlet names are fixed at construction and need no keeping.
    kept_.outlets[i] = outlets_[i];
    // An outlet without a name publishes no composition.
    if (!outlets_[i].Name.empty()) kept_.compositions[i].Assign(outlets_[i].Composition);
  }
  kept_.CompoundID = CompoundID;
  kept_.DutyValue = DutyValue;
  kept_.PowerValue = PowerValue;
}

void TEquip::GiveBackResults() {
  inlets_ = kept_.inlets;
  for (int i = 0; i < 2; ++i) {
    static_cast<StreamState&>(outlets_[i]) = kept_.outlets[i];
    if (!outlets_[i].Name.empty()) outlets_[i].Composition.Assign(kept_.compositions[i]);
  }
  CompoundID = kept_.CompoundID;
  DutyValue = kept_.DutyValue;
  PowerValue = kept_.PowerValue;
}

// Must run before StoreLastOutlet, or outlet 1 would be compared with itself. With a limit of
// 1000, changes 1 to 1000 return false and the 1001st returns true. The count then stops at 1001,
// and the answer stays true until a repeat sets it back to 0.
bool TEquip::Converged() {
  if (Repeats(Out(1), last_outlet_)) {
    unconverged_count_ = 0;
    return true;
  }
  if (unconverged_count_ <= Kind.UnconvergedLimit) ++unconverged_count_;
  return unconverged_count_ > Kind.UnconvergedLimit;
}

bool TEquip::Feeds(const TEquip& downstream) const {
  // Far beyond any plant, as is the walk of an imposed flow.
  constexpr size_t kMostEquipmentUpstream = 2000;
  // The starting equipment is not entered as seen, so when it is this one, only a real loop back
  // to it returns true.
  std::vector<const TEquip*> seen;
  std::vector<const TEquip*> unvisited{&downstream};
  while (!unvisited.empty() && seen.size() < kMostEquipmentUpstream) {
    const TEquip* equip = unvisited.back();
    unvisited.pop_back();
    for (const InletStream& inlet : equip->inlets_) {
      const TEquip* feed = inlet.Name.empty() ? nullptr : FindStreamOwner(inlet.Name).equip;
      if (feed == this) return true;
      // Skipping feeds already seen keeps a loop elsewhere in the plant from being walked round
      // until the cap.
      if (feed == nullptr || std::ranges::find(seen, feed) != seen.end()) continue;
      seen.push_back(feed);
      unvisited.push_back(feed);
    }
  }
  return false;
}

}  // namespace kalvor
