// A bound on the time that a search over flashes may take.
//
// Every loop has its own limit, but they nest four deep, and where the flashes of a dry mixture settle badly their
// product would hold the host up for seconds. The work is counted rather than timed, so a call ends alike everywhere.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/error.h"

namespace kalvor {

/// Rises with every evaluation of a phase's fugacity coefficients. Only differences are read.
inline std::int64_t FugacityWork = 0;

/// The cost of one evaluation: so much for the phase's volume, and one for each compound.
inline void CountFugacityWork(int compounds) { FugacityWork += 24 + compounds; }

class WorkLimit {
 public:
  /// About an eighth of a second: some hundreds of ordinary two-phase flashes.
  static constexpr double kFlashes = 3.4e6;

  explicit WorkLimit(std::string_view message, double allowance = kFlashes)
      : message_(message), allowance_(allowance) {}

  /// Raises the range error named `message` once the allowance is spent.
  void Check() const { GeneralRangeCheck(message_, Spent(), 0.0, allowance_); }

  /// Whether the allowance is spent, so that the next `Check` raises.
  bool Exhausted() const { return Spent() > allowance_; }

  /// The work that may be spent.
  double Allowance() const { return allowance_; }

  /// The work counted against the limit so far.
  double Spent() const { return static_cast<double>(FugacityWork - start_); }

  /// The work that may still be done before the allowance is spent.
  double Left() const { return allowance_ - Spent(); }

  /// The same limit, with the work done since the count stood at `since` not held against it.
  WorkLimit Sparing(std::int64_t since) const {
    WorkLimit limit = *this;
    limit.start_ += FugacityWork - since;
    return limit;
  }

 private:
  std::string_view message_;
  double allowance_;
  std::int64_t start_ = FugacityWork;
};

}  // namespace kalvor
