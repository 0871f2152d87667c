// The pressure or the temperature at which a liquid starts to boil.
#include <algorithm>
#include <cmath>
#include <optional>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/fugacity_iteration.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/saturation_search.h"
#include "mixtures/equilibrium/superheated_liquid.h"
#include "mixtures/models/vapour_model.h"

namespace kalvor {
namespace {

KALVOR_UNIT("PROPLB0");

// The equation of state: the vapour is computed from the liquid.

constexpr SaturationSearch kSoavePressure{.sought = Sought::Pressure,
                                          .direction = Incipient::Gas,
                                          .fugacityTolerance = 1e-4,
                                          .secondPoint = 0.99,
                                          .stepDown = 0.8,
                                          .stepUp = 1.2,
                                          .noise = 1e-9,
                                          .tolerance = 1e-5,
                                          .minSteps = 1,
                                          .maxSteps = 50,
                                          .failure = "Too many iterations in pBubbleSoave routine",
                                          .endsWhenFlat = false};

constexpr SaturationSearch kSoaveTemperature{.sought = Sought::Temperature,
                                             .direction = Incipient::Gas,
                                             .fugacityTolerance = 1e-7,
                                             .logarithmic = true,
                                             .secondPoint = 1.01,
                                             .kelvinStep = 10.0,
                                             .noise = 1e-9,
                                             .tolerance = 1e-4,
                                             .minSteps = 1,
                                             .maxSteps = 50,
                                             .failure = "Too many iteration in TBubbleSoave routine",
                                             .endsWhenFlat = false,
                                             .endsWithoutLiquid = true};

constexpr double kKSpread = 5.0;
constexpr double kTrivialSolution = 0.05;
constexpr double kRaoultPressureFactor = 1.2;
constexpr double kWarmestReducedStart = 0.7;
constexpr double kHottestBubblePoint = 999.85;
/// With more than this of one compound, Raoult's bubble temperature is the answer.
constexpr double kDominantFraction = 0.99;

// The aqueous route: the vapour stays as first estimated, and the liquid is computed from it.

constexpr SaturationSearch kAqueousPressure{.sought = Sought::Pressure,
                                            .direction = Incipient::Liquid,
                                            .fugacityTolerance = 1e-4,
                                            .secondPoint = 1.001,
                                            .stepDown = 0.2,
                                            .stepUp = 5.0,
                                            .highestTrialPressure = 1000.0,
                                            .noise = 1e-9,
                                            .tolerance = 1e-5,
                                            .maxSteps = 100,
                                            .failure = "Too many iterations in pBubbleBasic routine",
                                            .endsWhenStalled = true,
                                            .highestPressure = kHighestAqueousPressure};

constexpr SaturationSearch kAqueousTemperature{.sought = Sought::Temperature,
                                               .direction = Incipient::Liquid,
                                               .fugacityTolerance = 1e-4,
                                               .secondPoint = 1.001,
                                               .stepDown = 0.5,
                                               .stepUp = 2.0,
                                               .noise = 1e-9,
                                               .tolerance = 1e-5,
                                               .maxSteps = 100,
                                               .failure = "Too many iterations in TBubbleBasic routine",
                                               .endsWhenStalled = true,
                                               .lowestTemperature = kColdestAqueousLiquid};

SaturationPoint AqueousBubblePoint(const TComposition& liquid, const SaturationSearch& search, SaturationPoint start,
                                   TComposition& Vap, PositionVector& K) {
  const TemporaryCopy Liq(liquid);
  Vap.Assign(liquid);
  liquid.DeterminekVec_pH(Liq, Vap, start.p, start.t, 0.0, K, 1);
  EstimateIncipient(Incipient::Gas, liquid, K, Vap);
  return ConcludeAqueous(liquid, SearchSaturation(search, start, Liq, Vap).point, Vap, Liq, K);
}

/// Soave's bubble point sought again from `start`, the vapour starting at each trial from the liquid and K. Raises
/// where none is found.
SaturationPoint SoughtAgain(TComposition& liquid, SaturationPoint start, TComposition& Vap, PositionVector& K) {
  const PositionVector KStart = K;
  const auto outcome =
      Attempt([&] { return SearchSaturation(kSoaveTemperature, start, liquid, Vap, &KStart, kHottestBubblePoint); });
  const bool found = outcome && !outcome->tooHot && outcome->point.state == PhaseState::Found &&
                     !PhasesAlike(liquid, FormKValues(liquid, Vap, liquid, PhaseState::Found, K), kTrivialSolution);
  if (!found) CompositionError(CompositionFault::Stated, {}, "The mixture has no such bubble or dew point.");
  return outcome->point;
}

/// The compound of which a liquid is nearly all, whose bubble point is then Raoult's.
std::optional<int> DominantCompound(const TComposition& liquid) {
  const auto present = liquid.Present();
  const auto dominant = std::ranges::find_if(present, [&](int i) { return liquid[i] > kDominantFraction; });
  if (dominant == present.end()) return std::nullopt;
  return *dominant;
}

/// The warmest bubble point of a liquid of nearly one compound, K: the compound's critical temperature, or the
/// liquid's pseudo-critical one if that lies lower.
double WarmestRaoultBubble(const TComposition& liquid, int dominant) {
  return std::min(CompoundAt(dominant).GetTCrit(), liquid.PseudoCriticals().TcMix);
}

/// Refuses the bubble point of a liquid of nearly one compound from that compound's critical pressure up, or from its
/// warmest bubble point. There Raoult's law reads the compound off the pseudo vapour pressure that stands in for a
/// compound above its critical point: 9 to 11 K over the compound's line and on to any pressure (propane with 0.5 %
/// ethane 114.9 C at 50 bar), or 9 bar under it (methane with 0.5 % ethane at -82.5 C).
void CheckRaoultBubblePoint(const TComposition& liquid, int dominant, double p, double t) {
  if (!(p < CompoundAt(dominant).GetpCrit()) || !(Kelvin(t) < WarmestRaoultBubble(liquid, dominant))) {
    CompositionError(CompositionFault::Stated, {}, "The mixture has no such bubble or dew point.");
  }
}

/// Raoult's bubble temperature settled onto the pressure within `kRaoultSettled`, so that the bubble pressure of that
/// temperature gives the pressure back: the search itself stops on a step of 0.02 K, up to 1.6e-3 bar off.
constexpr double kRaoultSettled = 1e-7;  // in ln p
constexpr int kRaoultSettlingSteps = 10;
/// How far the settled temperature may lie from the search's, K, and from the compound's own saturation temperature
/// when it is sought from there.
constexpr double kRaoultSettlingRange = 0.1;
constexpr double kRaoultFromTheLine = 2.0;

SaturationPoint SettledRaoult(TComposition& liquid, const SaturationPoint& found, TComposition& Vap, PositionVector& K,
                              double range) {
  const double lnP = ELog(found.p);
  const auto residual = [&](double u) { return ELog(liquid.pBubbleRaoult(CelsiusOfInverse(u), Vap, K).p) - lnP; };
  const double start = InverseKelvin(found.t);
  const double startResidual = residual(start);
  if (!(std::abs(startResidual) >= kRaoultSettled)) return found;
  Secant secant(residual, start, startResidual, start * (1.0 + kRaoultSettled));
  while (!(std::abs(secant.F()) < kRaoultSettled) && secant.Steps() < kRaoultSettlingSteps) {
    secant.StepTo(secant.Proposal());
  }
  const double t = CelsiusOfInverse(secant.X());
  if (!(std::abs(secant.F()) < kRaoultSettled && std::abs(t - found.t) < range)) {
    CompositionError(CompositionFault::Stated, {}, "The mixture has no such bubble or dew point.");
  }
  return {found.p, t, found.state};
}

/// Half the span, K, over which the incipient gas is taken about a bubble point to see that the liquid boils there.
constexpr double kBoilingSideSpan = 0.5;

/// The sum of the incipient gas of `liquid` at (p, t), starting from K, on the fugacities in force.
double IncipientGasSum(const TComposition& liquid, const PositionVector& K, double p, double t) {
  TemporaryCopy Liq(liquid), Vap(liquid);
  EstimateIncipient(Incipient::Gas, liquid, K, Vap);
  return IterateFugs(Incipient::Gas, Liq, Vap, p, t, kSoaveTemperature.fugacityTolerance, &K).sum;
}

/// Whether the liquid boils as it warms at a bubble point: the sum of its incipient gas, 1 at the point, rises with
/// the temperature. At high pressures Soave's equations also meet 1 on a colder branch, along which the gas would
/// come out of the liquid on cooling and the bubble temperature falls with p (CO2 with 10 % N2 from 77.5 bar: -43.7
/// C, and -93.7 C at 100 bar, where the flash holds that liquid whole up to -11 C and 13.7 C; with 5 % N2 from 42
/// bar, -67.4 C, where it boils at -36 C). The sum is compared across the point: next to the critical point it rises
/// over a few tenths of a kelvin and falls back towards 1 as the gas turns into the liquid (methane with 30 % N2 at 45
/// bar, -103.5 C, whose sum 1 K up is no longer over 1).
bool OnTheBoilingSide(const TComposition& liquid, const SaturationPoint& point, const PositionVector& K) {
  return IncipientGasSum(liquid, K, point.p, point.t + kBoilingSideSpan) >
         IncipientGasSum(liquid, K, point.p, point.t - kBoilingSideSpan);
}

/// The steps, K, by which the warm branch is sought above a root on the colder one, and the most of them. The root is
/// closed to 1e-6 in ln S: the secant's tolerance left it up to 0.02 K off, so that it fell as the pressure rose (CO2
/// with 5 % N2 from 68.48 to 68.49 bar).
constexpr double kWarmBranchStep = 2.0;
constexpr int kWarmBranchSteps = 100;
constexpr double kWarmBranchTolerance = 1e-6;
/// How far above Soave's bubble point of a dry liquid, K, the flash's fugacities may boil it, and how far under it they
/// must hold it whole.
constexpr double kModelsApart = 2.5;
constexpr double kWholeUnder = 1.0;

/// The bubble point on the warm branch of Soave's equations, above a root `cold` on the colder one, where the flash's
/// fugacities confirm it. Above the colder root the liquid is whole again until the sum of its incipient gas rises
/// through 1 on the warm branch; the search from the cold side had run past that branch. Close to the lowest pressure
/// at which the branches meet, Soave's warm root lies far under the flash's (CO2 with 5 % N2: 26 K at 42 bar, 4.5 K at
/// 50 bar, 1.8 K at 60 bar), and at higher pressures above it (CO2 with 10 % N2 at 90 bar: 2.3 K): a root is given
/// only where the liquid, by the flash's fugacities, is whole 1 K under it and boils within 2.5 K above it. Refuses
/// every other.
SaturationPoint WarmBranchBubblePoint(TComposition& liquid, const SaturationPoint& cold, TComposition& Vap,
                                      PositionVector& K) {
  const auto refuse = [] {
    CompositionError(CompositionFault::Stated, {}, "The mixture has no such bubble or dew point.");
  };
  const double p = cold.p;
  const PositionVector KStart = K;
  const double ceiling = HighestCriticalTemperature(liquid);
  const auto residual = [&](double t) { return ELog(IncipientGasSum(liquid, KStart, p, t)); };

  double low = cold.t + kBoilingSideSpan;
  double fLow = residual(low);
  if (!(fLow < 0.0)) refuse();
  double high = low, fHigh = fLow;
  for (int step = 0; step < kWarmBranchSteps && !(fHigh > 0.0); ++step) {
    low = high, fLow = fHigh;
    high = low + kWarmBranchStep;
    if (!(high < ceiling)) refuse();
    fHigh = residual(high);
  }
  if (!(fHigh > 0.0)) refuse();
  const auto t = IllinoisRoot(residual, low, fLow, high, fHigh, kWarmBranchTolerance, kWarmBranchSteps);
  if (!t) refuse();

  // Soave's incipient gas and K values at the root, from the K values of the colder one. A gas whose coefficients the
  // floor would hold is not sought again here.
  Vap.Assign(liquid);
  EstimateIncipient(Incipient::Gas, liquid, KStart, Vap);
  TemporaryCopy Liq(liquid);
  const IncipientPhase gas = IterateFugs(Incipient::Gas, Liq, Vap, p, *t, kSoaveTemperature.fugacityTolerance, &KStart);
  if (gas.state != PhaseState::Found || (!UnflooredSoaveGas && TVapourModel::SoaveGasBelowFloor(Vap, p, Kelvin(*t))) ||
      PhasesAlike(liquid, FormKValues(liquid, Vap, liquid, PhaseState::Found, K), kTrivialSolution)) {
    refuse();
  }

  // The flash's own fugacities: Lee and Kesler's where a condensable compound is present, Soave's held at the floor.
  const ScopedValue flash(SoaveSwitch, false);
  const ScopedValue floored(UnflooredSoaveGas, false);
  if (!(IncipientGasSum(liquid, K, p, *t - kWholeUnder) < 1.0 &&
        IncipientGasSum(liquid, K, p, *t + kModelsApart) > 1.0)) {
    refuse();
  }
  return {p, *t, PhaseState::Found};
}

/// The bubble point found, or where the liquid does not boil as it warms from it, the one on the warm branch above.
SaturationPoint OnTheWarmBranch(TComposition& liquid, const SaturationPoint& point, TComposition& Vap,
                                PositionVector& K) {
  return OnTheBoilingSide(liquid, point, K) ? point : WarmBranchBubblePoint(liquid, point, Vap, K);
}

/// Soave's bubble point of a dry liquid. Next to the critical point the search from the cold side can meet the
/// trivial solution, the vapour turning into the liquid, short of the bubble point, up to 10 K off the flash's own:
/// it is sought again from the pseudo-critical temperature, at whatever pressure it is met. There, too, a heavy
/// compound's fugacity coefficient in the vapour falls below the floor at which the flash's searches hold it, and the
/// point found with the floor lies off the equation's own, by up to 8 K: it is sought again, from that point, with the
/// coefficients as the equation gives them. Where such a search finds no point, none is given. Where the liquid does
/// not boil as it warms from the point found, that point lies on the colder branch, and the bubble point is the root
/// of the warm branch above it, given where the flash's fugacities confirm it.
///
/// A liquid of nearly one compound boils at Raoult's temperature, settled onto the pressure. Beyond the compound's
/// critical temperature Raoult's law has a second root on the pseudo vapour pressure, onto which the search from the
/// cold side can run (CO2 with 0.5 % N2 at 70 bar: 37.3 C, where CO2 boils at 28.7 C): the bubble point is then sought
/// from the compound's own saturation temperature.
SaturationPoint DryBubblePoint(TComposition& liquid, double p, TComposition& Vap, PositionVector& K) {
  const auto dominant = DominantCompound(liquid);
  if (dominant) CheckRaoultBubblePoint(liquid, *dominant, p, -kZeroCelsius);
  SaturationPoint point = liquid.TBubbleSoave(p, Vap, K);
  if (dominant) {
    const bool pastTheLine = !(Kelvin(point.t) < WarmestRaoultBubble(liquid, *dominant));
    point = pastTheLine ? SettledRaoult(liquid, {p, CompoundAt(*dominant).TSat(p)}, Vap, K, kRaoultFromTheLine)
                        : SettledRaoult(liquid, point, Vap, K, kRaoultSettlingRange);
    CheckRaoultBubblePoint(liquid, *dominant, p, point.t);
    return point;
  }
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  const ScopedValue soave(SoaveSwitch, true);
  const PseudoCritical critical = liquid.PseudoCriticals();
  if (point.state == PhaseState::SinglePhase) {
    SpreadKValues(liquid, kKSpread, K, UnitK::Kept);
    point = SoughtAgain(liquid, {p, Celsius(critical.TcMix)}, Vap, K);
  }
  if (point.state != PhaseState::Found) return point;
  if (!TVapourModel::SoaveGasBelowFloor(Vap, p, Kelvin(point.t))) return OnTheWarmBranch(liquid, point, Vap, K);
  const ScopedValue unfloored(UnflooredSoaveGas, true);
  return OnTheWarmBranch(liquid, SoughtAgain(liquid, point, Vap, K), Vap, K);
}

void RefuseOnFastRoute(std::string_view title) {
  if (Thermodynamics == Thermo::FastThermodynamics) throw ESimError(title, {" "});
}

}  // namespace

SaturationPoint TComposition::pBubbleBasic(double t, TComposition& Vap, PositionVector& K, Screening level) {
  KALVOR_ROUTINE("TComposition.pBubbleBasic");
  if (!OnAqueousRoute()) {
    // A liquid of nearly one compound boils at Raoult's temperature, and so at Raoult's pressure: by Soave's search,
    // with the other fugacities of the pressure, it boiled up to 4 % under the compound's own saturation pressure,
    // where a trace moves it by about its fraction, and not at the pressure of its bubble temperature.
    if (const auto dominant = DominantCompound(*this)) {
      const SaturationPoint point = pBubbleRaoult(t, Vap, K);
      CheckRaoultBubblePoint(*this, *dominant, point.p, t);
      return point;
    }
    return pBubbleSoave(t, Vap, K);
  }

  if (level >= Screening::Full && t >= kWaterCriticalTemperature) {
    Vap.Assign(*this);
    return NoSaturationPoint(Sought::Pressure, t, PhaseState::SinglePhase);
  }
  if (level >= Screening::PureCompound) {
    if (const auto pure = PureSaturationPoint(*this, Sought::Pressure, t, Vap, K)) return *pure;
  }
  RefuseOnFastRoute("Error in pBubbleBasic routine. FastThermodynamics: does not allow pBubble to be calculated.");

  SaturationPoint start{.t = t};
  start.p = 0.9 * pSatPureLiq(id::kH2O, start.state, t);
  return AqueousBubblePoint(*this, kAqueousPressure, start, Vap, K);
}

SaturationPoint TComposition::TBubbleBasic(double p, TComposition& Vap, PositionVector& K, Screening level) {
  KALVOR_ROUTINE("TComposition.TBubbleBasic");
  if (!OnAqueousRoute()) return DryBubblePoint(*this, p, Vap, K);

  // What the saturation pressure of water would have to be if nothing else evaporated.
  const double pWater = DivDbl(p, Fractions[id::kH2O]);
  if (level >= Screening::Full && pWater >= kWaterCriticalPressure) {
    Vap.Zero();
    return NoSaturationPoint(Sought::Temperature, p, PhaseState::SinglePhase);
  }
  if (level >= Screening::PureCompound) {
    if (const auto pure = PureSaturationPoint(*this, Sought::Temperature, p, Vap, K)) return *pure;
  }
  RefuseOnFastRoute("Error in TBubbleBasic routine. FastThermodynamics: does not allow Tbubble to be calculated.");

  SaturationPoint start{.p = p};
  start.t = TSatPureLiq(id::kH2O, start.state, pWater);
  return AqueousBubblePoint(*this, kAqueousTemperature, start, Vap, K);
}

SaturationPoint TComposition::pBubbleSoave(double t, TComposition& Vap, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.pBubbleSoave");
  if (const auto pure = PureSaturationPoint(*this, Sought::Pressure, t, Vap, K)) return *pure;

  K = {};
  SaturationPoint start = pBubbleRaoult(t, Vap, K);
  start.p *= kRaoultPressureFactor;
  if (start.state == PhaseState::Supercritical) {
    Vap.Assign(*this);
    return start;
  }
  SpreadKValues(*this, kKSpread, K);

  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  SaturationPoint point = SearchPointPastSuperheat(*this, K, [&] {
    EstimateIncipient(Incipient::Gas, *this, K, Vap);
    return SearchSaturation(kSoavePressure, start, *this, Vap, &K).point;
  });
  if (PhasesAlike(*this, FormKValues(*this, Vap, *this, point.state, K), kTrivialSolution)) {
    point.state = PhaseState::SinglePhase;
  }
  if (point.p > kMaxMixturePressure) point.state = PhaseState::OutOfRange;
  return point;
}

SaturationPoint TComposition::TBubbleSoave(double p, TComposition& Vap, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.TBubbleSoave");
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  K = {};
  if (p > kMaxMixturePressure) {
    Vap.Assign(*this);
    return NoSaturationPoint(Sought::Temperature, p, PhaseState::OutOfRange);
  }
  if (const auto pure = PureSaturationPoint(*this, Sought::Temperature, p, Vap, K)) return *pure;

  const ScopedValue soave(SoaveSwitch, true);
  PositionVector raoultK;
  const SaturationPoint raoult = TBubbleRaoult(p, Vap, raoultK);
  if (std::ranges::any_of(Present(), [this](int i) { return Fractions[i] > kDominantFraction; })) return raoult;

  // The K values of the dew point make the vapour richer in the light compounds than those of the bubble point.
  const ScopedValue estimates(QuickPSat, true);
  TDewRaoult(p, Temporary(*this), K);
  SpreadKValues(*this, kKSpread, K, UnitK::Kept);
  EstimateIncipient(Incipient::Gas, *this, K, Vap);

  const double start = std::min(raoult.t, Celsius(kWarmestReducedStart * PseudoCriticals().TcMix));
  auto [point, tooHot, collapsed, apart, startResidual] =
      SearchSaturation(kSoaveTemperature, {p, start}, *this, Vap, &K, kHottestBubblePoint);
  if (tooHot) {
    Vap.Assign(*this);
  } else if (PhasesAlike(*this, FormKValues(*this, Vap, *this, PhaseState::Found, K), kTrivialSolution)) {
    point.state = PhaseState::SinglePhase;
    K = raoultK;
  }
  if (point.state == PhaseState::Supercritical) point.t = raoult.t;
  return point;
}

}  // namespace kalvor
