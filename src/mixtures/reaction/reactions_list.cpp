/*
 * Keeps the reactions of a mixture in fixed slots and solves the equilibrium over those in use. A
 * mixture gets its list with the first SetReactionsList, which has to come before
 * EquilibrateIsothermal. The last equilibrium stays in the list, where it serves as the estimate
 * for the next one. Loading and storing carry the reactions and deviations, but not that result.
 */
#include "mixtures/reaction/reactions_list.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "compounds/data/gas_reactions.h"
#include "foundation/block_stream.h"
#include "foundation/error.h"
#include "mixtures/reaction/chemical_equilibrium.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

void TReactionsList::SetReactions(std::span<const TReaction* const> reactions, std::span<const double> deviations) {
  // Clears all slots first, so that a shorter list leaves no old reactions behind its end.
  slots_ = {};
  const int count = static_cast<int>(reactions.size());
  GeneralIntRangeCheck("Number of reac. out of bounds in TMixture.ChangeReactionsList. Nos given =", count, 1,
                       kMaxReactions);
  // Both bounds are count: each reaction needs its own deviation, or the loop would read past the
  // end of the span.
  GeneralIntRangeCheck("No of Equil. Dev. temps out of Bounds. Number given =  ", static_cast<int>(deviations.size()),
                       count, count);
  for (int k = 0; k < count; ++k) slots_[k] = {reactions[k], deviations[k]};
}

const TComposition& TReactionsList::Equilibrate(const TComposition& feed, double p, double t) {
  std::vector<ReactionSlot> active;
  for (const ReactionSlot& slot : slots_) {
    if (slot.reaction == nullptr || slot.reaction->IsEmpty()) continue;
    // Compares pointers, so a repeat counts even with another deviation. Null and empty slots are
    // skipped before this and may repeat.
    if (std::ranges::count(active, slot.reaction, &ReactionSlot::reaction) > 0) {
      throw ESimError(kEquilibrateTitle,
                      {"There is a chemical reaction occuring more than once in the reaction list."});
    }
    active.push_back(slot);
  }
  if (active.empty()) {
    result_.Assign(feed);
  } else {
    Equilibrate_Isothermal(feed, active, p, t, result_);
  }
  // The reference is to the list's own result, which the next call overwrites; copy it to keep it.
  return result_;
}

void TReactionsList::ReadData(TBlockStream& stream) {
  KALVOR_ROUTINE("TReactionsList.Load");
  TKalvorObject::ReadData(stream);
  for (ReactionSlot& slot : slots_) {
    // All the numbers come before all the deviations, in the order that Store writes them.
    const auto number = stream.ReadValue<std::int32_t>();
    GeneralIntRangeCheck("Reaction number", number, 0, static_cast<int>(GasReactions.size()) - 1);
    slot.reaction = &GasReactions[number];
  }
  for (ReactionSlot& slot : slots_) slot.deviation = stream.ReadValue<double>();
}

void TReactionsList::Store(TBlockStream& stream) const {
  KALVOR_ROUTINE("TReactionsList.Store");
  TKalvorObject::Store(stream);
  // A null slot is written as 0 and so comes back pointing at the first entry of GasReactions, not
  // as null.
  for (const ReactionSlot& slot : slots_) stream.WriteValue<std::int32_t>(slot.reaction ? slot.reaction->Number : 0);
  for (const ReactionSlot& slot : slots_) stream.WriteValue(slot.deviation);
}

void TComposition::ReactionsListDeleter::operator()(TReactionsList* list) const {
  // Defined here because the list must be a complete type, and its header itself needs that of
  // TComposition.
  std::default_delete<TReactionsList>()(list);
}

void TComposition::SetReactionsList(std::span<const TReaction* const> reactions, std::span<const double> deviations) {
  KALVOR_ROUTINE("TComposition.SetReactionsList");
  if (!reactions_) reactions_.reset(std::make_unique<TReactionsList>().release());
  reactions_->SetReactions(reactions, deviations);
}

const TComposition& TComposition::EquilibrateIsothermal(double p, double t) {
  KALVOR_ROUTINE("TComposition.EquilibrateIsothermal");
  if (!reactions_) {
    throw ESimError("Error In EquilibrateIsothermal routine : reaction list has not yet been set",
                    {" Error In EquilibrateIsothermal routine"});
  }
  return reactions_->Equilibrate(*this, p, t);
}

}  // namespace kalvor
