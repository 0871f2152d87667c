#pragma once

#include <array>
#include <span>

#include "compounds/reaction.h"
#include "foundation/kalvor_object.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

/// A reaction with the kelvins that are added to the temperature for its equilibrium constant: the approach to
/// equilibrium of a real reactor.
struct ReactionSlot {
  const TReaction* reaction = nullptr;
  double deviation = 0.0;
};

/// The reactions over which a mixture comes to equilibrium, and the equilibrium last found with them.
class TReactionsList : public TKalvorObject {
 public:
  static constexpr int kMaxReactions = 21;

  std::string_view ClassName() const override { return "TReactionsList"; }

  /// Replaces the reactions; when it raises there are none. Null and empty reactions take no part.
  void SetReactions(std::span<const TReaction* const> reactions, std::span<const double> deviations);
  /// Copies the reactions and deviations of another list.
  void AssignDataBlock(const TReactionsList& source) { slots_ = source.slots_; }

  /// Brings the feed to equilibrium at p (bar) and t (C), starting from the last result. Raises for a reaction that is
  /// listed twice, and when the reactions and the element balances do not determine all compounds.
  const TComposition& Equilibrate(const TComposition& feed, double p, double t);

  /// A reaction is stored as its number in `GasReactions`.
  void ReadData(TBlockStream& stream) override;
  void Store(TBlockStream& stream) const override;

 private:
  std::array<ReactionSlot, kMaxReactions> slots_{};
  TComposition result_;
};

}  // namespace kalvor
