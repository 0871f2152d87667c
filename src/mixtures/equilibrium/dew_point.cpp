// The pressure or the temperature at which a vapour starts to condense.
//
// A dry vapour takes the equation of state. One with water condenses an aqueous solution on the default and the
// ideal-gas route, and pure water on the fast route.
#include <algorithm>
#include <cmath>
#include <string>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/raoult.h"
#include "mixtures/equilibrium/saturation_search.h"
#include "mixtures/equilibrium/superheated_liquid.h"

namespace kalvor {
namespace {

KALVOR_UNIT("PROPLB0");

// The equation of state: the liquid is computed from the vapour.

constexpr SaturationSearch kSoavePressure{.sought = Sought::Pressure,
                                          .direction = Incipient::Liquid,
                                          .fugacity_tolerance = 1e-8,
                                          .logarithmic = true,
                                          .settles_start = true,
                                          .second_point = 1.001,
                                          .step_down = 0.5,
                                          .step_up = 2.0,
                                          .damped = true,
                                          .noise = 1e-6,
                                          .tolerance = 1e-6,
                                          .max_steps = 50,
                                          .failure = "Too many iterations in pDewSoave"};

constexpr SaturationSearch kSoaveTemperature{
    .sought = Sought::Temperature,
    .direction = Incipient::Liquid,
    .fugacity_tolerance = 1e-4,
    .logarithmic = true,
    .settles_start = true,
    .second_point = 1.01,
    .kelvin_step = 5.0,
    .noise = 1e-8,
    .tolerance = 0.005,
    .max_steps = 100,
    .failure = "TDewSoave: iteration failed to converge within 100 iteration."};

constexpr double kTrivialSolution = 0.1;

SaturationPoint ConcludeSoave(const TComposition& vapour, SaturationPoint point, const TComposition& Liq,
                              PositionVector& K, double k_limit) {
  if (PhasesAlike(vapour, FormKValues(vapour, vapour, Liq, point.state, K, k_limit), kTrivialSolution)) {
    point.state = PhaseState::SinglePhase;
  }
  return point;
}

// The aqueous route. The pressure search keeps the liquid as first estimated and computes the vapour from it.

constexpr SaturationSearch kAqueousPressure{.sought = Sought::Pressure,
                                            .direction = Incipient::Gas,
                                            .fugacity_tolerance = 1e-4,
                                            .second_point = 1.001,
                                            .step_down = 0.2,
                                            .step_up = 5.0,
                                            .noise = 1e-6,
                                            .tolerance = 1e-5,
                                            .max_steps = 100,
                                            .failure = "Too many iterations in pDewBasic routine",
                                            .highest_pressure = kHighestAqueousPressure};

constexpr SaturationSearch kAqueousTemperature{.sought = Sought::Temperature,
                                               .direction = Incipient::Liquid,
                                               .fugacity_tolerance = 1e-4,
                                               .logarithmic = true,
                                               .second_point = 1.01,
                                               .step_down = 0.98,
                                               .step_up = 1.02,
                                               .noise = 1e-6,
                                               .tolerance = 1e-4,
                                               .max_steps = 30,
                                               .lowest_temperature = kColdestAqueousLiquid};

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

void CheckWaterContent(std::string_view message, double y_water) {
  GeneralRangeCheck(message, y_water, 1e-6, 1.000000000000001);
}

/// A start somewhat below the dew temperature of water at its partial pressure, and clear of the triple point.
double ColdStart(double p_water) { return Compound(id::kH2O).TSat(std::max(0.7 * p_water, 0.009174855)); }

// The fast route: the dew point is where the gas is saturated with water.

constexpr double kWaterSaturationTolerance = 1e-4;
constexpr int kWaterSaturationSteps = 30;
constexpr double kHighestWaterDewPressure = 218.4336;  // 0.99 of the critical pressure
constexpr double kNonCondensingK = 1e12;

void CondenseWaterAlone(const TComposition& vapour, double k_water, TComposition& Liq, PositionVector& K) {
  CondensePureWater(Liq);
  for (const int i : vapour.Present()) K[i] = kNonCondensingK;
  K[id::kH2O] = k_water;
}

SaturationPoint WaterDewTemperature(const TComposition& vapour, double p, TComposition& Liq, PositionVector& K) {
  const double p_water = p * vapour[id::kH2O];
  const double ln_p_water = ELog(p_water);
  double p_saturated = 0.0;
  const auto residual = [&](double u) {
    p_saturated = vapour.pSatMixFixedGas(p, CelsiusOfInverse(u));
    return ELog(p_saturated) - ln_p_water;
  };
  const double start = InverseKelvin(ColdStart(p_water));
  Secant secant(residual, start, 1.01 * start);
  do {
    secant.StepWithin(0.8, 1.25, 1e-6);
  } while (!(std::abs(secant.F()) < kWaterSaturationTolerance) && secant.Steps() <= kWaterSaturationSteps);

  CondenseWaterAlone(vapour, p_saturated / p, Liq, K);
  return {p, CelsiusOfInverse(secant.X())};
}

/// By successive substitution, since the saturation pressure in the gas depends but little on the total pressure.
SaturationPoint WaterDewPressure(const TComposition& vapour, SaturationPoint start, TComposition& Liq,
                                 PositionVector& K) {
  double p_saturated = start.p;
  double p = 1.0;
  for (int step = 0; step <= kWaterSaturationSteps; ++step) {
    const double previous = std::exchange(p, std::min(p_saturated / vapour[id::kH2O], kHighestWaterDewPressure));
    p_saturated = vapour.pSatMixFixedGas(p, start.t);
    if (step > 0 && DivDbl(std::abs(p - previous), p) < kWaterSaturationTolerance) break;
  }
  CondenseWaterAlone(vapour, DivDbl(p_saturated, p), Liq, K);
  return {p, start.t, p < kHighestWaterDewPressure ? start.state : PhaseState::OutOfRange};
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
  start.p = 0.9 * pSatPureLiq(id::kH2O, start.state, t) / Fractions[id::kH2O];
  if (Thermodynamics == Thermo::FastThermodynamics) return WaterDewPressure(*this, start, Liq, K);
  return ConcludeAqueous(*this, SearchAqueous(*this, kAqueousPressure, start, 1, Liq, K), *this, Liq, K);
}

SaturationPoint TComposition::TDewBasic(double p, TComposition& Liq, PositionVector& K, Screening level) {
  KALVOR_ROUTINE("TComposition.TDewBasic");
  if (!OnAqueousRoute()) return TDewSoave(p, Liq, K);

  CheckWaterContent("Vapour water content out of bounds. Xh2o= ", Fractions[id::kH2O]);
  const double p_water = p * Fractions[id::kH2O];
  if (level >= Screening::Full && p_water >= kWaterCriticalPressure) {
    Liq.Zero();
    return NoSaturationPoint(Sought::Temperature, p, PhaseState::SinglePhase);
  }
  if (std::string names; ListNonVolatiles(names)) {
    throw ESimError("ERROR IN MIXTURE PROPERTIES LIBRARY ",
                    {"Error in TDewMix", "Non-volatile(s): " + names + " in gaseous mixture"});
  }
  K = {};
  if (level >= Screening::PureCompound) {
    if (const auto pure = PureSaturationPoint(*this, Sought::Temperature, p, Liq, K)) return *pure;
  }
  if (Thermodynamics == Thermo::FastThermodynamics) return WaterDewTemperature(*this, p, Liq, K);

  SaturationPoint point = SearchAqueous(*this, kAqueousTemperature, {p, ColdStart(p_water)}, 5, Liq, K);
  if (point.state != PhaseState::SinglePhase) {
    point.t = std::min(point.t, Compound(id::kH2O).TSat(p) + kMaxDewPointElevation);
  }
  return ConcludeAqueous(*this, point, *this, Liq, K);
}

SaturationPoint TComposition::pDewSoave(double t, TComposition& Liq, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.pDewSoave");
  if (const auto pure = PureSaturationPoint(*this, Sought::Pressure, t, Liq, K)) return *pure;

  K = {};
  const double start = 0.9 * pDewRaoult(t, Liq, K).p;
  SpreadKValues(*this, 5.0, K);

  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  const SaturationPoint point = SearchPointPastSuperheat(Liq, K, [&] {
    EstimateIncipient(Incipient::Liquid, *this, K, Liq);
    return SearchSaturation(kSoavePressure, {start, t}, Liq, *this).point;
  });
  return ConcludeSoave(*this, point, Liq, K, 1e10);
}

SaturationPoint TComposition::TDewSoave(double p, TComposition& Liq, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.TDewSoave");
  const ScopedValue soave(SoaveSwitch, true);
  if (const auto pure = PureSaturationPoint(*this, Sought::Temperature, p, Liq, K)) return *pure;

  // The K values of the bubble point make the liquid richer in the heavy compounds than those of the dew point.
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  K = {};
  PositionVector unused_K;
  const double start = RaoultDewTemperature(*this, p, TBubbleRaoult(p, Liq, K).t, unused_K).t;
  SpreadKValues(*this, 10.0, K);
  Liq.Assign(*this);
  EstimateIncipient(Incipient::Liquid, *this, K, Liq);

  const double ceiling = HighestCriticalTemperature(*this);
  const SaturationPoint point = SearchSaturation(kSoaveTemperature, {p, start}, Liq, *this, nullptr, ceiling).point;
  return ConcludeSoave(*this, point, Liq, K, 1e8);
}

}  // namespace kalvor
