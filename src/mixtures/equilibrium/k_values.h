// What the iterations on the K values, y / x, have in common.
#pragma once

#include <array>

#include "mixtures/composition/vocabulary.h"

namespace kalvor {

/// A compound counts towards `HasElectrolytes` above this mole fraction in the K-value and fugacity iterations.
inline constexpr double kElectrolyteTrace = 1e-20;

/// Whether the phase equilibrium hangs on the pH of the liquid: an acid gas meets ammonia, or a strong acid or base is
/// present, each above the mole fraction `trace`.
bool HasElectrolytes(const TComposition& mix, double trace);

/// The fugacity coefficients of two phases.
struct FugacityCoefficients {
  PositionVector liquid, gas;
};

/// Sets the K value, phi liquid / phi gas on the mole-fraction scale, of each compound present in `feed`.
void SetKValues(PositionVector& K, const TComposition& feed, const FugacityCoefficients& phi, TComposition& Liq,
                const TComposition& Vap, double p, double t);

/// The K values of an iteration's last passes. Their mean damps an iteration that has begun to oscillate.
class KValueHistory {
 public:
  /// Keeps the K values of the compounds now present in `feed`, which must outlive it.
  explicit KValueHistory(const TComposition& feed) : feed_(feed) {}

  void Add(const PositionVector& K);
  /// The mean over the last 20 passes, or over all there have been; it stands until the next call.
  const PositionVector& Mean();

 private:
  static constexpr int kDepth = 20;

  const TComposition& feed_;
  int passes_ = 0;
  /// A ring. Only what has been added is read, so it is not cleared.
  std::array<PositionArray, kDepth> entries_;
  /// Made once for all the passes: a vector of every position costs more to clear than the mean of a few compounds.
  PositionVector mean_;
};

}  // namespace kalvor
