// The secant and the substitution by which a flash splits a mixture into two phases at a vapour fraction.

#pragma once

#include <optional>
#include <utility>

#include "mixtures/composition/composition.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {

/// Whether all K values lie so close to 1, within `within`, that the two phases are one.
bool IsTrivial(const TComposition& feed, const PositionVector& K, double within = 0.01);

/// A trial of the split's secant: its vapour fraction and residual, and the K values and phases that it leaves.
struct SplitTrial {
  double x, f;
  PositionVector K;
  TComposition Vap, Liq;
};

/// The last trials of a secant on either side of the root. The residual, the sum of y - x, falls as the vapour
/// fraction rises, so a trial of a positive residual lies below the root and one of a negative residual above it.
/// Each trial substitutes the K values from those of the one before, and where the liquid's fugacity coefficients step
/// the residual at one vapour fraction depends on the side from which the trial came: the last trials of the two signs
/// can then lie the wrong way round, a ten-millionth apart, and the bracket is the last pair that lay the right way.
/// The natural gas at 20 bar, -106.053 C, ended so with a positive residual at 0.0216682 over a negative one at
/// 0.0216681, and Soave's split, 1.8 kJ/kg above the model's on either side, stood in.
class SplitBracket {
 public:
  struct Trial {
    double x, f;
  };

  void Take(double x, double f) {
    if (f > 0.0) below_ = {x, f};
    if (f < 0.0) above_ = {x, f};
    if (below_ && above_ && below_->x < above_->x) ordered_ = {*below_, *above_};
  }
  /// Whether trials of both signs have been seen, in the order of a residual that falls.
  bool Encloses() const { return ordered_.has_value(); }

  const Trial& Below() const { return ordered_->first; }
  const Trial& Above() const { return ordered_->second; }
  /// The vapour fraction of the last trial, where all trials have fallen on one side of the root, and whether that is
  /// the side below it.
  std::optional<double> OneSided() const {
    if (below_.has_value() == above_.has_value()) return std::nullopt;
    return (below_ ? below_ : above_)->x;
  }
  bool OneSidedBelow() const { return below_.has_value() && !above_.has_value(); }

 private:
  std::optional<Trial> below_, above_;
  std::optional<std::pair<Trial, Trial>> ordered_;
};

/// The vapour fraction of the fluid, unless the secant ends on something other than an equilibrium. Where `bracket`
/// is given, it takes the trials on either side of the root.
std::optional<double> SecantSplit(const SplitSearch& search, const TComposition& feed, double p, double t,
                                  TComposition& Vap, TComposition& Liq, PositionVector& K,
                                  SplitBracket* bracket = nullptr);

/// The vapour fraction of the fluid by regula falsi between the trials of a secant that did not close on either side of
/// the root, unless it ends on something other than an equilibrium. Where the heaviest compound is a trace, as CO2 in
/// air, its K value is so small that the residual falls steeply to a pole just beyond a vapour fraction of 1, and the
/// secant, sent by the bounds of its step to the end of the range, takes its slope across that fall: its steps shrink
/// below the noise in which it renews the slope, and it creeps towards the root until its limit. Where the chords close
/// on neither side either, the split is pinned at the step of the residual, and `atStep` is set; where no split in a
/// step of the liquid can stand there (`LiesInStepOfTheLiquid`), nothing is.
std::optional<double> BracketedSplit(const SplitSearch& search, const TComposition& feed, double p, double t,
                                     const SplitBracket& bracket, TComposition& Vap, TComposition& Liq,
                                     PositionVector& K, bool& atStep);

/// The fluid's vapour fraction by successive substitution of the fugacities: Soave's where `soave` is on, else those
/// of the route.
double SubstitutionSplit(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq,
                         PositionVector& K, bool soave = true);

}  // namespace kalvor
