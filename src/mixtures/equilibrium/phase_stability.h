// The stability of a dry mixture as a single phase, and the Gibbs energies by which the flash tells its phases and
// splits apart: the parts of the split that the files of the flash share.
#pragma once

#include <array>
#include <optional>

#include "mixtures/composition/composition.h"

namespace kalvor {

/// G / RT of the feed as a single phase of the kind, or nothing where the model has no such root.
std::optional<double> SinglePhaseGibbsEnergy(const TComposition& feed, MixPhase kind, double p, double t);

/// The stabler single phase of a feed, with the Gibbs energies of its two roots.
struct SinglePhase {
  double xVapour;               ///< 0 or 1
  std::optional<double> g;      ///< G / RT, if the model has the root
  std::optional<double> other;  ///< that of the other root
};

/// The single phase of the feed that has the lower Gibbs energy. Where the two roots are one, the phase of the
/// vapour fraction `near`, such as a split's that is no equilibrium, decides.
SinglePhase StablerSinglePhase(const TComposition& feed, double p, double t, double near);

/// G / RT of the split at the vapour fraction x of the mixture without its fuel, or nothing where a phase has no root.
std::optional<double> SplitGibbsEnergy(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                                       TComposition& Liq);

/// The K values of the trial phases that show the feed unstable: at most one vapour-like and one liquid-like.
class TrialStarts {
 public:
  PositionVector& Add() { return starts_[count_++]; }
  const PositionVector* begin() const { return starts_.data(); }
  const PositionVector* end() const { return starts_.data() + count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::array<PositionVector, 2> starts_{};
  int count_ = 0;
};

/// Michelsen's test of the feed's stability as the single phase `reference` (Fluid Phase Equilib. 9 (1982) 1): a trial
/// phase, vapour-like and then liquid-like from Wilson's K values, is substituted towards the stationary point of its
/// tangent-plane distance. Where that distance is negative the feed splits, and the K values between the trial and the
/// feed are a start for the split. Returns those of each trial that shows it; none where both end on the feed or fail.
TrialStarts UnstableTrialK(const TComposition& feed, MixPhase reference, double p, double t);

}  // namespace kalvor
