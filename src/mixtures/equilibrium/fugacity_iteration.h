// The inner loop of the bubble and dew points.
#pragma once

#include <cstdint>

#include "mixtures/composition/vocabulary.h"

namespace kalvor {

class TComposition;

/// The phase that is computed from the other, known one.
enum class Incipient : std::uint8_t { Liquid = 0, Gas = 1 };

struct IncipientPhase {
  /// The sum of its mole fractions before they were normalised; 1 at the dew or the bubble point.
  double sum = 0.0;
  /// `Supercritical` when the known phase is a liquid without a liquid-like volume.
  PhaseState state = PhaseState::Found;
};

/// Finds, by successive substitution at p (bar) and t (C), the phase in which each compound has the fugacity that it
/// has in the known phase. That phase comes in as an estimate and leaves normalised, with the phase models of the known
/// one. `tolerance` is relative, on the sum. With `KStart` the estimate of an incipient gas is KStart times the liquid.
IncipientPhase IterateFugs(Incipient direction, TComposition& Liq, TComposition& Vap, double p, double t,
                           double tolerance, const PositionVector* KStart = nullptr);

}  // namespace kalvor
