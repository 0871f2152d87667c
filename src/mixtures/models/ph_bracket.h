// The bookkeeping of the searches for the pH at which a liquid's charges balance. Their limits and tolerances differ
// and stay with each.
#pragma once

#include <cmath>

#include "foundation/guarded_math.h"

namespace kalvor {

/// Where a search for the pH begins. With nothing known it scans upward, in even steps, from a pH below any root. Once
/// the activities are being settled the root moves little from one pass to the next: the search then walks from the
/// last pH towards the root, doubling its step, until it has the root between two points. Its first step is Newton's,
/// on the slope of the balance at the last root, where that is known, and else `step`.
struct PHStart {
  double pH = 0.0;
  double step = 0.0;
  bool fromBelow = true;
  double slope = 0.0;  ///< of the charge balance over the pH at the last root; 0 where unknown
};

/// Two pH values that are first moved until `chargeBalance(pH)` changes sign between them, then drawn together by
/// regula falsi. The charge balance of a strong solution is so curved that one end would stay put for many steps; an
/// end that stays twice running has its balance halved (the Illinois rule), so that the chord reaches past the root.
template <class ChargeBalance>
class PHBracket {
 public:
  PHBracket(ChargeBalance chargeBalance, const PHStart& start)
      : charge_balance_(chargeBalance),
        low_(Evaluate(start.pH)),
        high_(low_),
        step_(start.step),
        walks_(!start.fromBelow) {
    if (walks_ && start.slope < 0.0) {
      step_ = LimitToRange(kShortestStep, kLongestNewtonStep, std::abs(DivDbl(low_.balance, start.slope)));
    }
  }

  bool EnclosesRoot() const { return low_.balance * high_.balance <= 0.0; }
  double Lower() const { return low_.pH; }
  double Upper() const { return high_.pH; }
  double Width() const { return std::abs(high_.pH - low_.pH); }
  /// The balance at the pH evaluated last, at which the species are left.
  double LastBalance() const { return last_.balance; }
  /// The slope of the balance over the pH between the last two points evaluated: near the root, its slope there.
  /// Points closer than the shortest step give none: their balances differ by the trials' own tolerance.
  double Slope() const {
    const double run = last_.pH - before_last_.pH;
    return std::abs(run) < kShortestStep ? 0.0 : (last_.balance - before_last_.balance) / run;
  }
  /// The pH that the next `Widen` evaluates.
  double Next() const { return Rising() ? high_.pH + step_ : low_.pH - step_; }

  /// One step of the scan, or of the walk towards the root: the balance falls as the pH rises, so the root lies above
  /// where it is positive.
  void Widen() {
    if (Rising()) {
      low_ = high_;
      high_ = Evaluate(Next());
    } else {
      high_ = low_;
      low_ = Evaluate(Next());
    }
    if (walks_) step_ *= 2.0;
  }

  struct Point {
    double pH, balance;
  };

  /// Evaluates where the chord between the ends is 0, and makes that one of them.
  Point Narrow() {
    const double share = low_.balance == 0.0 ? 0.0 : DivDbl(low_.balance, low_.balance - high_.balance);
    const Point next = Evaluate(low_.pH + share * (high_.pH - low_.pH));
    const End kept = low_.balance * next.balance < 0.0 ? End::Low : End::High;
    (kept == End::Low ? high_ : low_) = next;
    if (kept == last_kept_) (kept == End::Low ? low_ : high_).balance /= 2.0;
    last_kept_ = kept;
    return next;
  }

 private:
  Point Evaluate(double pH) {
    before_last_ = last_;
    last_ = {pH, charge_balance_(pH)};
    return last_;
  }
  bool Rising() const { return !walks_ || high_.balance > 0.0; }

  enum class End { None, Low, High };

  static constexpr double kShortestStep = 1e-9, kLongestNewtonStep = 1.0;  // pH

  ChargeBalance charge_balance_;
  Point last_{}, before_last_{};
  Point low_, high_;
  double step_;
  bool walks_;
  End last_kept_ = End::None;
};

}  // namespace kalvor
