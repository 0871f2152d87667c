// The pressure or the temperature at which a vapour starts to condense.
//
// A dry vapour takes the equation of state. One with water condenses an aqueous solution on the default and the
// ideal-gas route, and pure water on the fast route.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_stability.h"
#include "mixtures/equilibrium/raoult.h"
#include "mixtures/equilibrium/saturation_search.h"
#include "mixtures/equilibrium/superheated_liquid.h"

namespace kalvor {
namespace {

KALVOR_UNIT("PROPLB0");

// The equation of state: the liquid is computed from the vapour.

constexpr SaturationSearch kSoavePressure{.sought = Sought::Pressure,
                                          .direction = Incipient::Liquid,
                                          .fugacityTolerance = 1e-8,
                                          .logarithmic = true,
                                          .settlesStart = true,
                                          .secondPoint = 1.001,
                                          .stepDown = 0.5,
                                          .stepUp = 2.0,
                                          .damped = true,
                                          .noise = 1e-6,
                                          .tolerance = 1e-6,
                                          .maxSteps = 50,
                                          .failure = "Too many iterations in pDewSoave",
                                          .failureFloor = 2};

constexpr SaturationSearch kSoaveTemperature{
    .sought = Sought::Temperature,
    .direction = Incipient::Liquid,
    .fugacityTolerance = 1e-4,
    .logarithmic = true,
    .settlesStart = true,
    .secondPoint = 1.01,
    .kelvinStep = 5.0,
    .noise = 1e-8,
    .tolerance = 0.005,
    .risesWithVariable = true,
    .maxSteps = 100,
    .failure = "TDewSoave: iteration failed to converge within 100 iteration."};

/// The search that settles a point that `search` found onto its root, started there: a tighter fugacity iteration,
/// short first steps and, so close to the root, no dips to guard against.
constexpr SaturationSearch SettlingSearch(SaturationSearch search, double tolerance, std::string_view failure) {
  search.fugacityTolerance = 1e-10;
  search.settlesStart = false;
  search.secondPoint = 1.00001;
  search.damped = false;
  search.noise = 1e-12;
  search.tolerance = tolerance;
  search.risesWithVariable = false;
  search.maxSteps = 20;
  search.failure = failure;
  return search;
}

// The worksheet's dew temperature of a gas of nearly one compound, settled onto Soave's root as closely as its dew
// pressure is found. The search's tolerance of 0.005 in ln S spans up to half a kelvin where the gas's saturation
// changes but slowly with t, next to the compound's critical point, and there the dew pressure of that temperature
// did not give the pressure back.
constexpr SaturationSearch kSoaveTemperatureSettled =
    SettlingSearch(kSoaveTemperature, 1e-7, "TDewSoave: the dew point did not settle.");
/// The same for the dew pressure, whose own tolerance of 1e-6 in ln S spans up to 1.5e-4 bar there.
constexpr SaturationSearch kSoavePressureSettled =
    SettlingSearch(kSoavePressure, 1e-8, "pDewSoave: the dew point did not settle.");

constexpr SaturationSearch RefusingCollapse(SaturationSearch search, double secondPoint) {
  search.refusesCollapse = true;
  search.secondPoint = secondPoint;
  return search;
}
// A gas of nearly one compound is liquid-like just below its compound's line, where the incipient liquid of a trial
// can run onto the gas itself: the search then starts again with a second point a tenth as far from the first.
constexpr SaturationSearch kSoaveTemperatureNearlyPure = RefusingCollapse(kSoaveTemperature, 1.01);
constexpr SaturationSearch kSoaveTemperatureNearlyPureAgain = RefusingCollapse(kSoaveTemperature, 1.001);

constexpr double kTrivialSolution = 0.1;
/// How far each new start of a dew temperature search lies below the one before, K, and how many there are.
constexpr double kColderStep = 2.0;
constexpr int kRestarts = 16;
/// A search for a pressure starts at this part of its estimate.
constexpr double kLowStart = 0.9;
/// The starts from which the dew pressure of a gas of nearly one compound is sought again, off its compound's line by
/// these parts of the line's pressure (below it where negative): up to 2 % above and below in steps of 0.5 %, then
/// between those above and on to 4 %, since next to the critical point a lighter trace of 1 % raises the dew pressure
/// so far and Soave's liquid exists only in a band of a few tenths of a percent.
constexpr auto kOffTheLine = std::to_array<double>(
    {0.005, 0.01, 0.015, 0.02, -0.005, -0.01, -0.015, -0.02, 0.0025, 0.0075, 0.0125, 0.0175, 0.025, 0.03, 0.035, 0.04});
/// The distance between Soave's incipient liquid and the gas (the largest |ln K|) below which a dew pressure of a gas
/// of nearly one compound is no root of its own: ln S, of the order of its square, then lies within the search's
/// tolerance of 1e-6 wherever the search stops. The liquid that the search runs onto as it collapses lies within
/// 1e-13 of the gas; next to the critical point a true root keeps 0.1 and more.
constexpr double kLiquidOfItsOwn = 0.01;
/// The part of its pseudo-critical temperature from which a gas of nearly one compound is next to the critical point.
constexpr double kNearItsCriticalPoint = 0.95;
// For the pressure and the temperature: how far the first K values are spread, and the last may lie from 1.
constexpr double kPressureKSpread = 5.0, kPressureKLimit = 1e10;
constexpr double kTemperatureKSpread = 10.0, kTemperatureKLimit = 1e8;
/// A dew point whose |ln S| lies under `enough` is kept as found: a dew temperature within 4e-7 and a dew pressure
/// within 1e-7 give each other back within 1e-4 bar.
struct Settling {
  const SaturationSearch& search;
  double enough;
  double kLimit;
};
constexpr Settling kSettledTemperature{kSoaveTemperatureSettled, 4e-7, kTemperatureKLimit};
constexpr Settling kSettledPressure{kSoavePressureSettled, 1e-7, kPressureKLimit};
/// How far a settled dew point may lie from the one that the search found, in K or bar: more than its tolerance spans.
constexpr double kSettlingRange = 2.0;

SaturationPoint ConcludeSoave(const TComposition& vapour, SaturationPoint point, const TComposition& Liq,
                              PositionVector& K, double kLimit) {
  if (PhasesAlike(vapour, FormKValues(vapour, vapour, Liq, point.state, K, kLimit), kTrivialSolution)) {
    point.state = PhaseState::SinglePhase;
  }
  return point;
}

// The aqueous route. The pressure search keeps the liquid as first estimated and computes the vapour from it.

constexpr SaturationSearch kAqueousPressure{.sought = Sought::Pressure,
                                            .direction = Incipient::Gas,
                                            .fugacityTolerance = 1e-4,
                                            .secondPoint = 1.001,
                                            .stepDown = 0.2,
                                            .stepUp = 5.0,
                                            .noise = 1e-6,
                                            .tolerance = 1e-5,
                                            .maxSteps = 100,
                                            .failure = "Too many iterations in pDewBasic routine",
                                            .highestPressure = kHighestAqueousPressure};

constexpr SaturationSearch kAqueousTemperature{.sought = Sought::Temperature,
                                               .direction = Incipient::Liquid,
                                               .fugacityTolerance = 1e-4,
                                               .logarithmic = true,
                                               .secondPoint = 1.01,
                                               .stepDown = 0.98,
                                               .stepUp = 1.02,
                                               .noise = 1e-6,
                                               .tolerance = 1e-4,
                                               .maxSteps = 30,
                                               .lowestTemperature = kColdestAqueousLiquid};

/// What dissolves raises the dew point by at most this above the boiling point of water, K.
constexpr double kMaxDewPointElevation = 10.0;

/// The search, from a liquid estimated in so many `passes`.
SaturationPoint SearchAqueous(const TComposition& vapour, const SaturationSearch& search, SaturationPoint start,
                              int passes, TComposition& Liq, PositionVector& K) {
  const TemporaryCopy Vap(vapour);
  Liq.Assign(vapour);
  EnrichWithWater(Liq);
  vapour.DeterminekVec_pH(Liq, Vap, start.p, start.t, 1.0, K, passes);
  EstimateIncipient(Incipient::Liquid, vapour, K, Liq);
  return SearchSaturation(search, start, Liq, Vap).point;
}

void CheckWaterContent(std::string_view message, double yWater) {
  GeneralRangeCheck(message, yWater, 1e-6, 1.000000000000001);
}

/// A start somewhat below the dew temperature of water at its partial pressure, and clear of the triple point.
double ColdStart(double pWater) { return Compound(id::kH2O).TSat(std::max(0.7 * pWater, 0.009174855)); }

// The fast route: the dew point is where the gas is saturated with water.

constexpr double kWaterSaturationTolerance = 1e-4;
/// How closely the dew temperature holds the water's saturation in ln p, and the step in 1/T, 1/K, from which the
/// secant takes a new slope.
struct WaterDewSearch {
  double tolerance;
  double noise;
};
constexpr WaterDewSearch kWaterDew{kWaterSaturationTolerance, 1e-6};
/// The worksheet's dew temperature is held to a millionth of a kelvin: the search's 1e-4 spans up to 7 mK next to
/// water's critical pressure, and steam with 1 ppm of N2 at 100 bar had its dew point 5e-4 K under the boiling point of
/// water, seven times as far as its trace lowers it, and under the vapour end of its own flash. The gas being fixed,
/// the saturation is smooth in t, and the secant renews its slope down to that resolution.
constexpr WaterDewSearch kSettledWaterDew{1e-8, 1e-12};
constexpr int kWaterSaturationSteps = 30;
constexpr double kHighestWaterDewPressure = 218.4336;  // 0.99 of the critical pressure
constexpr double kNonCondensingK = 1e12;

void CondenseWaterAlone(const TComposition& vapour, double kWater, TComposition& Liq, PositionVector& K) {
  CondensePureWater(Liq);
  for (const int i : vapour.Present()) K[i] = kNonCondensingK;
  K[id::kH2O] = kWater;
}

SaturationPoint WaterDewTemperature(const TComposition& vapour, double p, TComposition& Liq, PositionVector& K,
                                    const WaterDewSearch& search) {
  const double pWater = p * vapour[id::kH2O];
  const double lnPWater = ELog(pWater);
  double pSaturated = 0.0;
  const auto residual = [&](double u) {
    pSaturated = vapour.pSatMixFixedGas(p, CelsiusOfInverse(u));
    return ELog(pSaturated) - lnPWater;
  };
  const double start = InverseKelvin(ColdStart(pWater));
  Secant secant(residual, start, 1.01 * start);
  do {
    secant.StepWithin(0.8, 1.25, search.noise);
  } while (!(std::abs(secant.F()) < search.tolerance) && secant.Steps() <= kWaterSaturationSteps);

  CondenseWaterAlone(vapour, pSaturated / p, Liq, K);
  return {p, CelsiusOfInverse(secant.X())};
}

/// By successive substitution, since the saturation pressure in the gas depends but little on the total pressure.
SaturationPoint WaterDewPressure(const TComposition& vapour, SaturationPoint start, TComposition& Liq,
                                 PositionVector& K) {
  double pSaturated = start.p;
  double p = 1.0;
  for (int step = 0; step <= kWaterSaturationSteps; ++step) {
    const double previous = std::exchange(p, std::min(pSaturated / vapour[id::kH2O], kHighestWaterDewPressure));
    pSaturated = vapour.pSatMixFixedGas(p, start.t);
    if (step > 0 && DivDbl(std::abs(p - previous), p) < kWaterSaturationTolerance) break;
  }
  CondenseWaterAlone(vapour, DivDbl(pSaturated, p), Liq, K);
  return {p, start.t, p < kHighestWaterDewPressure ? start.state : PhaseState::OutOfRange};
}

/// What Soave's dew point search does where it ends on the gas itself.
enum class TrivialEnd : std::uint8_t { Stands, SoughtBeyond };

/// The dew point `found` of a gas of nearly one compound settled onto its root, or as found where the settling search
/// does not end there, on a liquid of its own, within `kSettlingRange`. A point already close enough is kept as found,
/// and so are its liquid and K values.
SaturationPoint Settled(const Settling& settling, TComposition& gas, const SaturationPoint& found, TComposition& Liq,
                        PositionVector& K, double ceiling = kUnlimited) {
  const TemporaryCopy liquid(Liq);
  const PositionVector kept = K;
  const auto settled = Attempt([&] { return SearchSaturation(settling.search, found, Liq, gas, nullptr, ceiling); });
  const auto moved = [&](const SaturationPoint& point) {
    return std::abs(point.t - found.t) + std::abs(point.p - found.p);
  };
  if (settled && std::abs(settled->startResidual) >= settling.enough && settled->point.state == PhaseState::Found &&
      !(MostApart(gas, Liq) < kLiquidOfItsOwn) && moved(settled->point) < kSettlingRange) {
    return ConcludeSoave(gas, settled->point, Liq, K, settling.kLimit);
  }
  liquid->AssignTo(Liq);
  K = kept;
  return found;
}

SaturationPoint SoaveDewPressure(TComposition& gas, double t, TComposition& Liq, PositionVector& K,
                                 TrivialEnd trivialEnd);

/// How closely the dew pressure of a dew temperature found through it gives the pressure back, in ln p, and in how
/// many steps of at most a kelvin it is sought.
constexpr double kThroughPressure = 1e-7;
constexpr int kThroughPressureSteps = 12;
constexpr double kThroughPressureStep = 1.0;

/// The worksheet's dew temperature of a gas of nearly one compound next to the compound's critical point where the
/// temperature search meets only the gas: there the dew pressure's search, from starts on and about the compound's
/// line, can still hold Soave's liquid, and the dew temperature is the one whose dew pressure is p. Nothing where a dew
/// pressure on the way is refused or the search does not close.
std::optional<SaturationPoint> DewTemperatureThroughPressure(TComposition& gas, int position, double p,
                                                             TComposition& Liq, PositionVector& K) {
  PhaseState ownLine = PhaseState::Found;
  const double tLine = TComposition::TSatPureLiq(position, ownLine, p);
  if (ownLine != PhaseState::Found || !(Kelvin(tLine) > kNearItsCriticalPoint * gas.PseudoCriticals().TcMix)) {
    return std::nullopt;
  }
  const double lnP = ELog(p);
  const auto residual = [&](double t) {
    return ELog(SoaveDewPressure(gas, t, Liq, K, TrivialEnd::SoughtBeyond).p) - lnP;
  };
  const auto found = Attempt([&] {
    Secant secant(residual, tLine, tLine - 0.1 * kThroughPressureStep);
    while (!(std::abs(secant.F()) < kThroughPressure) && secant.Steps() < kThroughPressureSteps) {
      secant.StepTo(
          LimitToRange(secant.X() - kThroughPressureStep, secant.X() + kThroughPressureStep, secant.Proposal()));
    }
    return std::pair{std::abs(secant.F()) < kThroughPressure, secant.X()};
  });
  if (!found || !found->first) return std::nullopt;
  return SaturationPoint{p, found->second, PhaseState::Found};
}

/// How far above a dew point on a liquid rich in a heavy trace the search for the gas's main one starts, K.
constexpr double kAboveTheTracesRoot = 1.0;
/// How far apart the liquids of two dew points lie (the largest |ln K| between them) where they are two roots: where
/// the search stops at two points of one root, next to the critical region, their liquids lie within 0.01 of each
/// other and up to 0.25 K apart; the liquids of air and of its CO2 lie 3 to 5 apart.
constexpr double kAnotherLiquid = 1.0;
/// How far from the gas (the largest |ln K|) a dew point's liquid lies where it is rich in a trace of the gas: CO2's
/// from air 7.7 to 8; the liquids of the gases' own dew points reached from colder starts lie within 3.1 of them (air
/// from 26 bar 2.6, the natural gas of six compounds 3.0, the LPG 0.3).
constexpr double kLiquidOfATrace = 5.0;

/// A compound of which a gas holds less than this part can have a dew point of its own above the gas's.
constexpr double kTrace = 1e-3;
bool HoldsATrace(const TComposition& gas) {
  return std::ranges::any_of(gas.Present(), [&](int i) { return gas[i] < kTrace; });
}

/// Whether the gas's own liquid root has less Gibbs energy than its gas root at t: the gas has then split already, and
/// a dew point there is no point at which it starts to condense.
bool LiquidRootStabler(const TComposition& gas, double p, double t) {
  const auto asGas = SinglePhaseGibbsEnergy(gas, MixPhase::Gas, p, t);
  const auto asLiquid = SinglePhaseGibbsEnergy(gas, MixPhase::Liquid, p, t);
  return asGas && asLiquid && *asLiquid < *asGas;
}

/// A dew point above `found`, on a liquid of nearly the gas's own composition. A trace of a heavy compound has a dew
/// point of its own, on a liquid rich in it, which the search from the spread K values reaches; next to the critical
/// region the gas's main dew point rises above it, and a gas that cools condenses there first (air with 0.03 % CO2 at
/// 24 bar: CO2's liquid at -150.42 C, air's at -149.92 C; from 24.5 bar CO2's lies where the gas's own liquid root is
/// already the stabler, and from 25 bar under the bubble point). That root is sought from the K values of the gas's
/// own bubble point, from a little above `found`. Nothing where the liquid of `found` is not rich in a trace, or that
/// root is not found, lies no warmer, or the gas is not the stabler there; Liq and K are then those of `found` again.
std::optional<SaturationPoint> MainDewPointAbove(TComposition& gas, double p, const SaturationPoint& found,
                                                 TComposition& Liq, PositionVector& K, double ceiling) {
  if (!(MostApart(gas, Liq) > kLiquidOfATrace)) return std::nullopt;
  const TemporaryCopy liquid(Liq);
  const PositionVector kept = K;
  TComposition bubbleVapour = gas;
  PositionVector bubbleK{};
  const auto bubble = Attempt([&] { return gas.TBubbleSoave(p, bubbleVapour, bubbleK); });
  const auto above = Attempt([&] {
    K = bubbleK;
    Liq.Assign(gas);
    EstimateIncipient(Incipient::Liquid, gas, K, Liq);
    const SearchOutcome outcome =
        SearchSaturation(kSoaveTemperatureNearlyPure, {p, found.t + kAboveTheTracesRoot}, Liq, gas, nullptr, ceiling);
    return std::pair{outcome, ConcludeSoave(gas, outcome.point, Liq, K, kTemperatureKLimit)};
  });
  if (bubble && bubble->state == PhaseState::Found && above && above->second.state == PhaseState::Found &&
      !above->first.collapsed && above->second.t > found.t && MostApart(*liquid, Liq) > kAnotherLiquid &&
      !LiquidRootStabler(gas, p, above->second.t)) {
    return above->second;
  }
  liquid->AssignTo(Liq);
  K = kept;
  return std::nullopt;
}

SaturationPoint SoaveDewTemperature(TComposition& gas, double p, TComposition& Liq, PositionVector& K,
                                    TrivialEnd trivialEnd) {
  const ScopedValue soave(SoaveSwitch, true);
  if (const auto pure = PureSaturationPoint(gas, Sought::Temperature, p, Liq, K)) return *pure;

  // The K values of the bubble point make the liquid richer in the heavy compounds than those of the dew point.
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  K = {};
  PositionVector unusedK;
  const double start = RaoultDewTemperature(gas, p, gas.TBubbleRaoult(p, Liq, K).t, unusedK).t;
  SpreadKValues(gas, kTemperatureKSpread, K);
  const PositionVector spread = K;

  const double ceiling = HighestCriticalTemperature(gas);
  int position = 0;
  const bool nearlyPure = gas.NearlyOneCompound(position);
  const auto searchFrom = [&](double from, bool refusingCollapse) {
    K = spread;
    Liq.Assign(gas);
    EstimateIncipient(Incipient::Liquid, gas, K, Liq);
    SearchOutcome outcome = SearchSaturation(refusingCollapse ? kSoaveTemperatureNearlyPure : kSoaveTemperature,
                                             {p, from}, Liq, gas, nullptr, ceiling);
    if (outcome.collapsed) {
      const double farthest = outcome.apart.farthest;
      Liq.Assign(gas);
      EstimateIncipient(Incipient::Liquid, gas, K, Liq);
      outcome = SearchSaturation(kSoaveTemperatureNearlyPureAgain, {p, from}, Liq, gas, nullptr, ceiling);
      outcome.apart.farthest = std::max(outcome.apart.farthest, farthest);
    }
    return std::pair{outcome, ConcludeSoave(gas, outcome.point, Liq, K, kTemperatureKLimit)};
  };
  const auto [outcome, point] = searchFrom(start, nearlyPure);
  const bool worksheet = trivialEnd == TrivialEnd::SoughtBeyond;
  const auto answer = [&](const SaturationPoint& found) {
    return worksheet && nearlyPure ? Settled(kSettledTemperature, gas, found, Liq, K, ceiling) : found;
  };
  const auto onGas = [](const PhasesApart& apart, double farthest) { return RanOntoKnown(apart.end, farthest); };
  if (!worksheet || point.state != PhaseState::SinglePhase || !onGas(outcome.apart, outcome.apart.farthest)) {
    return answer(point);
  }

  // Next to the critical region the Raoult start can lie where the incipient liquid runs onto the gas itself. The dew
  // point then lies colder, and a search finds it from a start where the liquid has a composition of its own and the
  // gas is not yet saturated: such a start is sought in steps colder and, once a start with a saturated gas has been
  // passed, by halving. A liquid found counts only if it lies as far from the gas as any seen, within the part that
  // marks a collapse. Where the gas has a warmer dew point on another liquid, its own above a trace's or a trace's
  // above its own, that one is the answer, and a point where the gas's own liquid root is already the stabler is
  // refused. Where none is found the dew point lies where the liquid runs onto the gas, and is refused. Above the
  // pseudo-critical pressure, where the dew line runs on towards its highest pressure along the other side of the
  // envelope, the end on the gas is refused as it stands.
  const auto startCollapsed = [](const PhasesApart& apart) { return RanOntoKnown(apart.start, apart.unsettled); };
  const bool belowCritical = p <= gas.PseudoCriticals().pcMix;
  double farthest = outcome.apart.farthest;
  double hotter = start, colder = -kUnlimited;
  for (int restart = 0; belowCritical && startCollapsed(outcome.apart) && restart < kRestarts; ++restart) {
    const double from = colder == -kUnlimited ? hotter - kColderStep : 0.5 * (hotter + colder);
    const auto [again, found] = searchFrom(from, true);
    farthest = std::max(farthest, again.apart.farthest);
    if (!startCollapsed(again.apart) && !(again.startResidual < 0.0)) {
      colder = from;
    } else if (!startCollapsed(again.apart) && !onGas(again.apart, farthest)) {
      if (const auto above = MainDewPointAbove(gas, p, found, Liq, K, ceiling)) return answer(*above);
      if (LiquidRootStabler(gas, p, found.t)) break;
      if (!(MostApart(gas, Liq) > kLiquidOfATrace) && HoldsATrace(gas)) {
        const TemporaryCopy liquid(Liq);
        const PositionVector kept = K;
        const auto trace = Attempt([&] { return searchFrom(found.t + kAboveTheTracesRoot, true); });
        if (trace && trace->second.state == PhaseState::Found && !trace->first.collapsed && trace->second.t > found.t &&
            MostApart(gas, Liq) > kLiquidOfATrace && !LiquidRootStabler(gas, p, trace->second.t)) {
          return answer(trace->second);
        }
        liquid->AssignTo(Liq);
        K = kept;
      }
      return answer(found);
    } else {
      hotter = from;
    }
  }
  if (nearlyPure && belowCritical) {
    if (const auto found = DewTemperatureThroughPressure(gas, position, p, Liq, K)) return *found;
  }
  CompositionError(CompositionFault::Stated, {}, "The mixture has no such bubble or dew point.");
}

SaturationPoint SoaveDewPressure(TComposition& gas, double t, TComposition& Liq, PositionVector& K,
                                 TrivialEnd trivialEnd) {
  if (const auto pure = PureSaturationPoint(gas, Sought::Pressure, t, Liq, K)) return *pure;

  K = {};
  const double raoultStart = kLowStart * gas.pDewRaoult(t, Liq, K).p;
  SpreadKValues(gas, kPressureKSpread, K);
  const PositionVector spread = K;

  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  bool converged = false;
  const auto search = [&](double start) {
    const SaturationPoint point = SearchPointPastSuperheat(Liq, K, [&] {
      EstimateIncipient(Incipient::Liquid, gas, K, Liq);
      return SearchSaturation(kSoavePressure, {start, t}, Liq, gas).point;
    });
    converged = point.state == PhaseState::Found;
    return ConcludeSoave(gas, point, Liq, K, kPressureKLimit);
  };
  // A gas of nearly one compound takes Soave's coefficients in both phases, as its dew temperature does. With another
  // model's for the gas alone the compound's own two phases differ, and the dew pressure lay up to 4 % under the
  // compound's saturation pressure. Under that pressure Soave's incipient liquid can have no volume of its own and run
  // onto the gas, so the search starts on the compound's line, from which a trace of another compound moves it little.
  // Next to the compound's critical point it can meet only the gas itself there: the worksheet's dew pressure is then
  // sought again from starts a little above the line, where the gas is more saturated (the root of a lighter trace
  // lies there), and then a little below it (that of a heavier trace, whose liquid runs onto the gas on the line).
  // There the phases are alike by the test of the K values, and a root whose liquid keeps a composition of its own
  // counts as the worksheet's; it is settled onto the root, as the dew temperature is. Where every start meets only
  // the gas the worksheet's dew pressure is refused, and elsewhere the search with the other fugacities stands in.
  if (int position = 0; gas.NearlyOneCompound(position)) {
    const ScopedValue soave(SoaveSwitch, true);
    PhaseState ownLine = PhaseState::Found;
    const double pSat = TComposition::pSatPureLiq(position, ownLine, t);
    const bool nearCritical = Kelvin(t) > kNearItsCriticalPoint * gas.PseudoCriticals().TcMix;
    const bool worksheet = trivialEnd == TrivialEnd::SoughtBeyond && nearCritical;
    const int starts = worksheet ? static_cast<int>(kOffTheLine.size()) : 0;
    for (int start = 0; start <= starts; ++start) {
      const SaturationPoint point = search(pSat * (1.0 + (start == 0 ? 0.0 : kOffTheLine[start - 1])));
      const bool ownRoot = converged && !(MostApart(gas, Liq) < kLiquidOfItsOwn);
      if (worksheet && (point.state != PhaseState::SinglePhase || ownRoot)) {
        return Settled(kSettledPressure, gas, point, Liq, K);
      }
      if (point.state != PhaseState::SinglePhase) return point;
      K = spread;
    }
    if (worksheet) CompositionError(CompositionFault::Stated, {}, "The mixture has no such bubble or dew point.");
  }
  return search(raoultStart);
}

/// The dew temperature on the route that is set, on the fast route by `waterDew`.
SaturationPoint AqueousDewTemperature(TComposition& gas, double p, TComposition& Liq, PositionVector& K,
                                      Screening level, const WaterDewSearch& waterDew) {
  if (!OnAqueousRoute()) return gas.TDewSoave(p, Liq, K);

  CheckWaterContent("Vapour water content out of bounds. Xh2o= ", gas[id::kH2O]);
  const double pWater = p * gas[id::kH2O];
  if (level >= Screening::Full && pWater >= kWaterCriticalPressure) {
    Liq.Zero();
    return NoSaturationPoint(Sought::Temperature, p, PhaseState::SinglePhase);
  }
  if (std::string names; gas.ListNonVolatiles(names)) {
    throw ESimError("ERROR IN MIXTURE PROPERTIES LIBRARY ",
                    {"Error in TDewMix", "Non-volatile(s): " + names + " in gaseous mixture"});
  }
  K = {};
  if (level >= Screening::PureCompound) {
    if (const auto pure = PureSaturationPoint(gas, Sought::Temperature, p, Liq, K)) return *pure;
  }
  if (Thermodynamics == Thermo::FastThermodynamics) return WaterDewTemperature(gas, p, Liq, K, waterDew);

  SaturationPoint point = SearchAqueous(gas, kAqueousTemperature, {p, ColdStart(pWater)}, /*passes=*/5, Liq, K);
  if (point.state != PhaseState::SinglePhase) {
    // Above its critical pressure water no longer boils, and its boiling line ends at the critical point.
    const double tBoil = p < kWaterCriticalPressure ? Compound(id::kH2O).TSat(p) : kWaterCriticalTemperature;
    point.t = std::min(point.t, tBoil + kMaxDewPointElevation);
  }
  return ConcludeAqueous(gas, point, gas, Liq, K);
}

}  // namespace

SaturationPoint TComposition::pDewBasic(double t, TComposition& Liq, PositionVector& K, Screening level) {
  KALVOR_ROUTINE("TComposition.pDewBasic");
  if (!OnAqueousRoute()) return pDewSoave(t, Liq, K);

  K = {};
  Liq.Zero();
  CheckWaterContent("Vapour water content out of bounds. xH2O= ", Fractions[id::kH2O]);
  if (level >= Screening::Full && t >= kWaterCriticalTemperature) {
    return NoSaturationPoint(Sought::Pressure, t, PhaseState::SinglePhase);
  }
  if (level >= Screening::PureCompound) {
    if (const auto pure = PureSaturationPoint(*this, Sought::Pressure, t, Liq, K)) return *pure;
  }

  SaturationPoint start{.t = t};
  start.p = kLowStart * pSatPureLiq(id::kH2O, start.state, t) / Fractions[id::kH2O];
  if (Thermodynamics == Thermo::FastThermodynamics) return WaterDewPressure(*this, start, Liq, K);
  return ConcludeAqueous(*this, SearchAqueous(*this, kAqueousPressure, start, /*passes=*/1, Liq, K), *this, Liq, K);
}

SaturationPoint TComposition::TDewBasic(double p, TComposition& Liq, PositionVector& K, Screening level) {
  KALVOR_ROUTINE("TComposition.TDewBasic");
  return AqueousDewTemperature(*this, p, Liq, K, level, kWaterDew);
}

SaturationPoint TComposition::pDewSoave(double t, TComposition& Liq, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.pDewSoave");
  return SoaveDewPressure(*this, t, Liq, K, TrivialEnd::Stands);
}

SaturationPoint TComposition::pDewWithoutTrivialEnd(double t, TComposition& Liq, PositionVector& K, Screening level) {
  KALVOR_ROUTINE("TComposition.pDewWithoutTrivialEnd");
  if (OnAqueousRoute()) return pDewBasic(t, Liq, K, level);
  return SoaveDewPressure(*this, t, Liq, K, TrivialEnd::SoughtBeyond);
}

SaturationPoint TComposition::TDewSoave(double p, TComposition& Liq, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.TDewSoave");
  return SoaveDewTemperature(*this, p, Liq, K, TrivialEnd::Stands);
}

SaturationPoint TComposition::TDewWithoutTrivialEnd(double p, TComposition& Liq, PositionVector& K, Screening level) {
  KALVOR_ROUTINE("TComposition.TDewWithoutTrivialEnd");
  if (OnAqueousRoute()) return AqueousDewTemperature(*this, p, Liq, K, level, kSettledWaterDew);
  return SoaveDewTemperature(*this, p, Liq, K, TrivialEnd::SoughtBeyond);
}

}  // namespace kalvor
