// The bookkeeping of the searches for the pH at which a liquid's charges balance. Their limits and tolerances differ
// and stay with each.
#pragma once

#include "foundation/guarded_math.h"

namespace kalvor {

/// Two pH values that are first moved up until `chargeBalance(pH)` changes sign between them, then drawn together by
/// regula falsi.
template <class ChargeBalance>
class PHBracket {
 public:
  PHBracket(ChargeBalance chargeBalance, double start)
      : charge_balance_(chargeBalance), low_(Evaluate(start)), high_(low_) {}

  bool EnclosesRoot() const { return low_.balance * high_.balance <= 0.0; }
  double Upper() const { return high_.pH; }

  void StepUp(double step) {
    low_ = high_;
    high_ = Evaluate(low_.pH + step);
  }

  struct Point {
    double pH, balance;
  };

  /// Evaluates where the chord between the ends is 0, and makes that one of them.
  Point Narrow() {
    const double share = low_.balance == 0.0 ? 0.0 : DivDbl(low_.balance, low_.balance - high_.balance);
    const Point next = Evaluate(low_.pH + share * (high_.pH - low_.pH));
    (low_.balance * next.balance < 0.0 ? high_ : low_) = next;
    return next;
  }

 private:
  Point Evaluate(double pH) { return {pH, charge_balance_(pH)}; }

  ChargeBalance charge_balance_;
  Point low_, high_;
};

}  // namespace kalvor
