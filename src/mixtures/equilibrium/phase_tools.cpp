/*
 * Prepares, reshapes and judges the vapour and liquid compositions of a split. A guess starts as a
 * copy of the feed or as water, Wilson's K values can be spread to set the phases apart, and
 * FormKValues turns two compositions back into K values with a measure of their difference.
 * CanBeLiquid and PhasesSwapped judge a liquid by pseudo-critical properties. Results go into the
 * caller's arguments.
 */
#include "mixtures/equilibrium/phase_tools.h"

#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "compounds/eos/lee_kesler.h"
#include "mixtures/composition/standard_mixtures.h"

namespace kalvor {

double HighestCriticalTemperature(const TComposition& mix, double threshold) {
  double highest = 0.0;
  for (const int i : mix.Present()) {
    if (mix[i] > threshold) highest = std::max(highest, CompoundAt(i).GetTCrit());
  }
  // Where no compound exceeds the threshold this is absolute zero, so every real temperature lies
  // above it.
  return Celsius(highest);
}

void CopyToBothPhases(const TComposition& feed, TComposition& Vap, TComposition& Liq) {
  feed.AssignTo(Vap);
  feed.AssignTo(Liq);
}

void ShareFuel(const TComposition& feed, TComposition& Vap, TComposition& Liq) {
  Vap.SetFuelComposition(feed.GetFuelComposition());
  Liq.SetFuelComposition(feed.GetFuelComposition());
}

void CondensePureWater(TComposition& Liq) {
  if (SteamVapour == nullptr) CompositionError(CompositionFault::NotInitialised);
  Liq.Assign(*SteamVapour);
}

void EnrichWithWater(TComposition& Liq) {
  if (Liq[id::kH2O] >= 0.5) return;
  // The other fractions stay in proportion: with water at 0.1 the sum becomes 9.9, and water ends
  // at 9 / 9.9 = 0.91.
  Liq[id::kH2O] = 9.0;
  Liq.SelfNormalise();
}

bool DissolvesStrongly(const TComposition& mix) {
  constexpr double kLevel = 0.001;  // mole fraction
  return mix[id::kNH3] > kLevel || mix[id::kHCl] > kLevel;
}

// G. M. Wilson, 65th National AIChE Meeting (1969), paper 15C.
double WilsonK(const TCompound& compound, double p, double t) {
  const double exponent =
      5.373 * (1.0 + compound.SoaveAcentricFactor()) * (1.0 - DivDbl(compound.GetTCrit(), Kelvin(t)));
  return DivDbl(compound.GetpCrit(), p) * Expon(exponent);
}

PositionVector WilsonKValues(const TComposition& mix, double p, double t) {
  PositionVector K;
  for (const int i : mix.Present()) K[i] = WilsonK(CompoundAt(i), p, t);
  return K;
}

void SpreadKValues(const TComposition& mix, double factor, PositionVector& K, UnitK unit) {
  for (const int i : mix.Present()) {
    if (K[i] == 1.0 && unit == UnitK::Kept) continue;
    // A K of exactly 1 that is not kept takes the division and ends at 1 / factor.
    K[i] = K[i] > 1.0 ? K[i] * factor : K[i] / factor;
  }
}

double FormKValues(const TComposition& mix, const TComposition& Vap, const TComposition& Liq, PhaseState state,
                   PositionVector& K, double limit) {
  double sum = 0.0;
  for (const int i : mix.Present()) {
    // With the default infinite limit the lower bound is 0, so the ratio passes unchanged.
    K[i] = state == PhaseState::Found ? LimitToRange(1.0 / limit, limit, DivDbl(Vap[i], Liq[i])) : 1.0;
    sum += Square(1.0 - K[i]);
  }
  return std::sqrt(sum);
}

bool CanBeLiquid(const TComposition& Liq, const TComposition& Vap, double p, double t) {
  constexpr double kMargin = 0.8;
  const PseudoCritical critical = Liq.PseudoCriticals();
  const double Tr = Kelvin(t) / critical.TcMix;
  const double pr = p / critical.pcMix;
  if (Tr < 1.0) return pr > kMargin * lee_kesler::pSatLeeKeslerRed(Tr, critical.OmegaMix);
  return pr > 1.0 && !PhasesSwapped(Liq, Vap, t);
}

bool PhasesSwapped(const TComposition& Liq, const TComposition& Vap, double t) {
  const double Tc = Liq.PseudoCriticals().TcMix;
  // Equal pseudo-critical temperatures count as swapped too, so CanBeLiquid rejects two identical
  // phases at or above them.
  return !(Kelvin(t) < Tc) && !(Tc > Vap.PseudoCriticals().TcMix);
}

}  // namespace kalvor
