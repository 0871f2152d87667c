// The flash at pressure and vapour fraction: the temperature at which the phases of that split are in equilibrium.
#include <cmath>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/missing_value.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/saturation_search.h"
#include "mixtures/equilibrium/superheated_liquid.h"
#include "mixtures/equilibrium/two_phase.h"
#include "steam/steam.h"

namespace kalvor {
namespace {

// Finds the temperature at which a feed under pressure p splits into a wanted vapour fraction, and
// leaves the two phases in Vap and Liq. TpxMix picks the route: TpxDef follows the condensing
// water or an aqueous liquid, while TpxSoave searches between the bubble and the dew temperature
// by the equation of state. Secants in 1/T do the main search, and bisections take over where
// those fail. The solvers share the phases through WantedSplit, so an evaluation in a secant
// starts from the compositions that the last one left.
KALVOR_UNIT("PROPLB0");

constexpr int kMaxSteps = 50;
constexpr int kMinSteps = 3;
constexpr double kTrivialSolution = 0.1;
/// The bisections stay clear of ice.
constexpr double kColdest = 0.1;

/// The split that is asked for. Given by mass, its mole fraction follows the phases as they change.
struct WantedSplit {
  TComposition& feed;
  Basis unit;
  double p;
  double x;
  TComposition& Vap;
  TComposition& Liq;

  // Worked out anew from what Vap and Liq hold at the moment, so both need a composition before
  // the first call.
  double MoleFraction() const { return TComposition::ConvertxVapMassMolar(Vap, Liq, x, unit); }
};

// Leaves room for rounding at both ends: -5e-7 passes, -2e-6 is refused.
void CheckFraction(std::string_view message, double fraction) { GeneralRangeCheck(message, fraction, -1e-6, 1.000001); }

/// Bisects the flash at (p, t), which follows the pH where plain substitution swings between an acid and a basic
/// liquid.
SaturationPoint BisectElectrolytes(const WantedSplit& split) {
  // The bisection closes in on a temperature, not on a fraction, so where the fraction jumps it
  // can end far from the wanted one. With 0.30 wanted, a last trial of 0.295 counts as found and
  // one of 0.32 as out of range.
  constexpr double kReached = 0.01;
  double x = 0.0;
  const double t = BisectTemperature(kColdest, kWaterCriticalTemperature, [&](double trial) {
    x = split.feed.XptDef(split.unit, split.p, trial, split.Vap, split.Liq).xVapour;
    // The second test is for a wanted fraction of 1, which no trial can exceed: a feed that is all
    // vapour then still counts as too warm.
    return x > split.x || x == 1.0;
  });
  return {split.p, t, std::abs(x - split.x) < kReached ? PhaseState::Found : PhaseState::OutOfRange};
}

/// A secant in 1/T, from `start`, on the sum of y - x of an aqueous liquid and its vapour.
SaturationPoint SolveAqueous(const WantedSplit& split, double start) {
  constexpr int kPasses = 9;
  constexpr double kFlatSlope = 1e-6;
  constexpr double kTolerance = 5e-5;
  constexpr double kUnsettled = 1e-3;
  constexpr double kTemperatureTolerance = 0.01;
  constexpr double kAtLimit = 0.001;  // K

  PositionVector K;
  SaturationPoint point{split.p, start};
  const auto residualAt = [&](double t) {
    // Records the temperature after `residual` has limited it, which is how the loop below notices
    // that the search has run into a bound.
    point.t = t;
    const double x = split.MoleFraction();
    split.feed.DeterminekVec_pH(split.Liq, split.Vap, split.p, t, x, K, kPasses);
    return split.feed.LVCompositions(K, split.Liq, x, split.Vap);
  };
  const auto residual = [&](double u) {
    return residualAt(LimitToRange(kColdestAqueousLiquid, kWaterCriticalTemperature, CelsiusOfInverse(u)));
  };

  CopyToBothPhases(split.feed, split.Vap, split.Liq);
  residualAt(start);  // lets the phases settle
  // The second point is slightly colder than the first: from 373.15 K, 1.001/T gives 372.78 K.
  Secant secant(residual, InverseKelvin(start), residualAt(start), 1.001 * InverseKelvin(start));
  for (bool done = false; !done;) {
    const bool atLimit = point.t < kColdestAqueousLiquid + kAtLimit || point.t > kWaterCriticalTemperature - kAtLimit;
    // A secant step divides by the slope, so a flat one would throw the search far off. At a bound
    // the search may still make its first step, which can lead back inside.
    if (std::abs(secant.Slope()) < kFlatSlope || (atLimit && secant.Steps() > 0)) {
      return {split.p, point.t, PhaseState::OutOfRange};
    }
    const double previous = point.t;
    secant.StepWithin(0.9, 1.1);
    // A temperature that hardly moves also ends the loop, whatever the residual, as does running
    // out of steps. The residual therefore has to be tested again afterwards.
    done = (std::abs(secant.F()) < kTolerance && secant.Steps() >= kMinSteps) || secant.Steps() > kMaxSteps ||
           std::abs(point.t - previous) < kTemperatureTolerance;
  }

  // Written as a negation so that a residual that is not a number also goes to the bisection.
  if (!(std::abs(secant.F()) < kUnsettled) && HasElectrolytes(split.feed, kElectrolyteTrace))
    return BisectElectrolytes(split);
  const double deviation = FormKValues(split.Liq, split.Vap, split.Liq, point.state, K);
  // The limit grows with the number of compounds: for 4 of them it is 0.1 * 2 = 0.2. Below it the
  // two phases are too alike to be a split.
  if (deviation < kTrivialSolution * std::sqrt(split.Liq.Count)) point.state = PhaseState::SinglePhase;
  return point;
}

/// A bisection on the water that condenses, between the ice point and the dew point.
SaturationPoint TpxFastThermodynamics(const WantedSplit& split) {
  KALVOR_ROUTINE("TComposition.TpxDef.TpxFastThermodynamics");
  constexpr double kTolerance = 1e-5;

  const auto condensedAt = [&](double t) {
    return split.feed.pSatMix(Basis::PerKmol, split.p, t, &split.Vap).condensed;
  };
  const auto shortfallAt = [&](double t) {
    // This has to come first, because it puts the gas at t into Vap, from which MoleFraction then
    // converts. A positive shortfall means too little water has condensed, so t is too warm: with
    // 0.9 kmol of vapour wanted and 0.06 condensed it is 0.04.
    const double condensed = condensedAt(t);
    return 1.0 - split.MoleFraction() - condensed;
  };

  split.feed.AssignTo(split.Vap);
  CondensePureWater(split.Liq);
  const double wanted = 1.0 - split.MoleFraction();
  const double most = condensedAt(kColdest);
  // Cooling further cannot help, as the bisection starts at kColdest. If at most 0.25 kmol/kmol
  // condenses there, the lowest vapour fraction is 0.75.
  if (most < wanted) {
    throw ESimError(Format("Error in TpxFastThermodynamics. Required vapour fraction too low. Minimum vapour fraction "
                           "allowed: %10.4f [kmol/kmol].",
                           1.0 - most),
                    {" "});
  }

  PositionVector K;
  const SaturationPoint dew = split.feed.TDewBasic(split.p, split.Liq, K);
  double cold = kColdest;
  double warm = dew.t;
  double t = (cold + warm) / 2.0;
  double shortfall = shortfallAt(t);
  int steps = 0;
  do {
    (shortfall > 0.0 ? warm : cold) = t;
    t = (cold + warm) / 2.0;
    shortfall = shortfallAt(t);
  } while (++steps <= kMaxSteps && !(std::abs(shortfall) < kTolerance));
  // The count reaches 51 only when the loop runs out of steps; a tolerance met on the 50th still
  // passes.
  GeneralIntRangeCheck("Too many iterations in TpxFastThermodynamics", steps, 1, kMaxSteps);
  return {split.p, t, dew.state};
}

/// A secant in 1/T between the bubble and the dew temperature, by the equation of state.
SaturationPoint SolveBetween(const WantedSplit& split, double tBubble, double tDew, PositionVector& K) {
  constexpr double kTolerance = 1e-7;
  constexpr double kNoise = 1e-6;
  const auto residual = [&](double u) {
    split.feed.DeterminekVec(split.Liq, split.Vap, split.p, CelsiusOfInverse(u), split.MoleFraction(), K);
    return split.feed.LVCompositions(K, split.Liq, split.MoleFraction(), split.Vap);
  };
  // Inverse temperatures reverse the order: the warmer dew point gives the lower bound of u and
  // the bubble point the upper one.
  const double uBubble = InverseKelvin(tBubble);
  const double uDew = InverseKelvin(tDew);
  const double ceiling = HighestCriticalTemperature(split.feed);
  const double start = InverseKelvin((tBubble + tDew) / 2.0);
  Secant secant(residual, start, 1.01 * start);
  do {
    // At most half-way to either end of the two-phase range.
    const double u = LimitToRange((secant.X() + uDew) / 2.0, (secant.X() + uBubble) / 2.0, secant.Proposal());
    // The temperature of 0 is no result here. TpxSoave hands this point on unchanged because its
    // state is not Found.
    if (CelsiusOfInverse(u) > ceiling) return {split.p, 0.0, PhaseState::Supercritical};
    secant.StepTo(u, kNoise);
  } while (!(std::abs(secant.F()) < kTolerance && secant.Steps() >= kMinSteps) && secant.Steps() <= kMaxSteps);
  GeneralIntRangeCheck("Too many iterations in routine TpxSoave.", secant.Steps(), 1, kMaxSteps);
  return {split.p, CelsiusOfInverse(secant.X())};
}

/// For when that fails, as it does where the root of Lee and Kesler's fugacities lies just outside Soave's range.
SaturationPoint BisectBetween(const WantedSplit& split, double tBubble, double tDew, PositionVector& K) {
  const double t = BisectTemperature(tBubble, tDew, [&](double trial) {
    const double x =
        split.feed.VLE_Isothermal(MixProperty::V, split.unit, split.p, trial, split.Vap, split.Liq).xVapour;
    return x > split.x || x == 1.0;
  });
  // The last trial need not have hit the wanted fraction exactly. Its K values are kept, and the
  // phases are formed from them again at the fraction asked for.
  FormKValues(split.feed, split.Vap, split.Liq, PhaseState::Found, K);
  split.feed.LVCompositions(K, split.Liq, split.MoleFraction(), split.Vap);
  return {split.p, t};
}

}  // namespace

SaturationPoint TComposition::TpxMix(Basis unit, double p, double x, double xIce, Phases phases) {
  KALVOR_ROUTINE("TComposition.TpxMix");
  const TemporaryPhases split(*this, phases);
  // Has to stand before OnAqueousRoute, which must answer for the route chosen for this mixture.
  // The ice fraction counts on the aqueous route only.
  const RouteChoice route(*this);
  CheckPressure(p);
  if (OnAqueousRoute()) return TpxDef(unit, p, x, xIce, split.Vap, split.Liq);
  PositionVector K;
  return TpxSoave(unit, p, x, split.Vap, split.Liq, K);
}

SaturationPoint TComposition::TpxDef(Basis unit, double p, double x, double xIce, TComposition& Vap, TComposition& Liq,
                                     Screening option) {
  // A pure compound boils at one temperature whatever the fraction, so both phases are the feed.
  // Without x the call goes on to the melting line, even for a pure compound.
  if (const TCompound* pure = IsPureCompound(); pure != nullptr && !IsMissingValue(x)) {
    CopyToBothPhases(*this, Vap, Liq);
    return {p, pure->TSat(p)};
  }
  KALVOR_ROUTINE("TComposition.TpxDef");
  if (IsMissingValue(x)) {
    CheckFraction("Ice fraction out of bounds. Fraction = ", xIce);
    const double t = steam::tMelt(p);
    return {p, t, XptDef(unit, p, t, Vap, Liq, xIce).state};
  }
  CheckFraction("Vapour fraction out of bounds. Fraction = ", x);

  PhaseState water = PhaseState::Found;
  // The boiling point of water at its partial pressure: at 10 bar with a water fraction of 0.2
  // that is 2 bar, or about 120 C.
  const double start = TSatPureLiq(id::kH2O, water, p * Fractions[id::kH2O]);
  if (water != PhaseState::Found || (option >= Screening::Full && start > kWaterCriticalTemperature)) {
    CompositionError(CompositionFault::Stated, {}, "The water of the mixture is above its critical pressure.");
  }

  const WantedSplit split{*this, unit, p, x, Vap, Liq};
  const bool fast = Thermodynamics == Thermo::FastThermodynamics;
  if (fast && !DissolvesStrongly(*this)) return TpxFastThermodynamics(split);
  // SolveAqueous needs the full aqueous model, so the fast route is replaced until this function
  // returns.
  const ScopedValue route(Thermodynamics, fast ? Thermo::DefaultThermo : Thermodynamics);
  return OnAqueousRoute() ? SolveAqueous(split, start) : SaturationPoint{.p = p};
}

SaturationPoint TComposition::TpxSoave(Basis unit, double p, double x, TComposition& Vap, TComposition& Liq,
                                       PositionVector& K) {
  KALVOR_ROUTINE("TComposition.TpxSoave");
  if (const auto pure = PureSaturationPoint(*this, Sought::Temperature, p, Liq, K)) {
    AssignTo(Vap);
    return *pure;
  }

  // The first K values are those of the first bubble over the first drop.
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  const SaturationPoint bubble = TBubbleSoave(p, Vap, K);
  const SaturationPoint dew = TDewSoave(p, Liq, K);
  FormKValues(*this, Vap, Liq, PhaseState::Found, K);
  const WantedSplit split{*this, unit, p, x, Vap, Liq};
  const auto solve = [&] {
    // SolveBetween reads the split from the phases before it has formed any, so they are first set
    // from the K values at hand.
    LVCompositions(K, Liq, split.MoleFraction(), Vap);
    return SolveBetween(split, bubble.t, dew.t, K);
  };

  auto point = Attempt([&] { return SearchPointPastSuperheat(Liq, K, solve); });
  if (point && point->state != PhaseState::Found) return *point;
  // An empty point means that the secant failed. A point whose liquid cannot be one is discarded
  // as well, and both cases go to the bisection.
  if (!point || !CanBeLiquid(Liq, Vap, p, point->t)) {
    if (dew.state != PhaseState::Found && p > PseudoCriticals().pcMix)
      CompositionError(CompositionFault::Stated, {}, "The mixture has no two phases at this pressure.");
    // Without a bubble point, as where its search ends on the trivial solution, the liquid may be as cold as any.
    const double coldest = bubble.state == PhaseState::Found ? bubble.t : kMinMixtureTemperature;
    point = BisectBetween(split, coldest, dew.t, K);
  }
  const bool trivial = PhasesAlike(Liq, FormKValues(Liq, Vap, Liq, dew.state, K), kTrivialSolution);
  // The state is that of the dew point, so a bubble point that was not found does not show in it.
  return {p, point->t, trivial ? PhaseState::SinglePhase : dew.state};
}

}  // namespace kalvor
