// Bubble and dew points by Raoult's law, K = pSat / p. They run on the ideal-gas route, where a compound above its
// critical temperature has a pseudo saturation pressure, so they always exist: good starts for the equation of state.
#include "mixtures/equilibrium/raoult.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/scoped_value.h"
#include "mixtures/equilibrium/saturation_search.h"

namespace kalvor {
namespace {

KALVOR_UNIT("PROPLB0");

constexpr double kBubbleKLimit = 1e6;
/// In a dew point each saturation pressure stays within this factor of 1 bar.
constexpr double kDewPressureLimit = 1e8;

constexpr int kMaxSteps = 50;
constexpr double kSecondPoint = 1.1;  // times 1/T
constexpr double kMaxCooling = 10.0;  // K per step

constexpr double kBubbleStart = -250.0;
constexpr double kBubbleMaxWarming = 60.0;
constexpr double kBubbleTolerance = 0.02;  // K

constexpr double kColdestDewStart = -180.0;
constexpr double kDewMaxWarming = 80.0;
constexpr int kDewLimitedSteps = 19;
constexpr int kDewSecantSteps = 25;
constexpr double kDewResidualTolerance = 0.001;
constexpr double kDewSecantTolerance = 0.1;  // K
constexpr double kDewBisectionTolerance = 0.01;
constexpr std::string_view kDewFailure = "TDewRaoult: iteration failed to converge within 50 iterations";

/// The bubble-temperature search starts at -250 C and takes its second point 2 K colder, where the vapour pressure
/// of the refrigerants of their own equations has already ended (R134a with 5 % N2 was refused its dew and bubble
/// temperatures at every pressure). Carried down to where the others' end, ln pSat of such a compound goes on straight
/// in 1/T, by Clausius and Clapeyron with the slope of its line's coldest kelvin. It is negligible there (R134a's is
/// 1e-66 bar at -250 C): what the search needs is a value.
double SaturationPressure(int position, double t) {
  PhaseState alwaysFound = PhaseState::Found;
  const double coldest = CompoundAt(position).ColdestSaturation();
  if (!VapourPressuresCarriedDown || t >= coldest || t < kColdestSaturation) {
    return TComposition::pSatPureLiq(position, alwaysFound, t);
  }

  const double pColdest = TComposition::pSatPureLiq(position, alwaysFound, coldest);
  const double pWarmer = TComposition::pSatPureLiq(position, alwaysFound, coldest + 1.0);
  const double uColdest = InverseKelvin(coldest);
  const double slope = DivDbl(ELog(pWarmer / pColdest), InverseKelvin(coldest + 1.0) - uColdest);
  return pColdest * Expon(slope * (InverseKelvin(t) - uColdest));
}

/// The bubble pressure; `partial` receives the partial pressures.
double BubblePressure(const TComposition& liquid, double t, PositionVector& partial) {
  double p = 0.0;
  for (const int i : liquid.Present()) {
    partial[i] = liquid[i] * SaturationPressure(i, t);
    p += partial[i];
  }
  return p;
}

void FormBubble(const TComposition& liquid, const PositionVector& partial, double p, TComposition& Vap,
                PositionVector& K) {
  Vap.Zero();
  for (const int i : liquid.Present()) {
    Vap[i] = DivDbl(partial[i], p);
    K[i] = LimitToRange(1.0 / kBubbleKLimit, kBubbleKLimit, DivDbl(Vap[i], liquid[i]));
  }
  Vap.CountComp();
}

/// The dew pressure: the sum of y p / pSat is linear in p and must be 1.
double DewPressure(const TComposition& vapour, double t, PositionVector& K) {
  double sum = 0.0;
  for (const int i : vapour.Present()) {
    K[i] = LimitToRange(1.0 / kDewPressureLimit, kDewPressureLimit, SaturationPressure(i, t));
    sum += vapour[i] / K[i];
  }
  for (const int i : vapour.Present()) K[i] *= sum;
  return DivDbl(1.0, sum);
}

/// The last trials of the dew-temperature secant on either side of the root, in u = 1/T.
struct DewBracket {
  std::optional<double> cold;
  double hot = 0.0;  // an infinite temperature
};

/// Takes over from a secant that does not settle, and gives the warm end of the bracket that is left.
template <class Residual>
double BisectDewTemperature(const Secant<Residual>& secant, const Residual& residual, DewBracket bracket) {
  if (!bracket.cold) GeneralIntRangeCheck(kDewFailure, kMaxSteps + 1, 1, kMaxSteps);
  double tCold = CelsiusOfInverse(secant.PreviousX());
  double tHot = CelsiusOfInverse(secant.X());
  double middle = (*bracket.cold + bracket.hot) / 2.0;
  double f = residual(middle);
  int steps = secant.Steps();
  do {
    ++steps;
    (f > 0.0 ? bracket.hot : *bracket.cold) = middle;
    (f > 0.0 ? tHot : tCold) = CelsiusOfInverse(middle);
    middle = (*bracket.cold + bracket.hot) / 2.0;
    f = residual(middle);
  } while (!(std::abs(f) < kDewResidualTolerance || std::abs(tHot - tCold) < kDewBisectionTolerance) &&
           steps <= kMaxSteps);
  GeneralIntRangeCheck(kDewFailure, steps, 1, kMaxSteps);
  return tHot;
}

template <class Residual>
double KelvinMoved(const Secant<Residual>& secant) {
  return std::abs(1.0 / secant.X() - 1.0 / secant.PreviousX());
}

}  // namespace

SaturationPoint TComposition::pBubbleRaoult(double t, TComposition& Vap, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.pBubbleRaoult");
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  if (const auto pure = PureSaturationPoint(*this, Sought::Pressure, t, Vap, K)) return *pure;

  PositionVector partial;
  const double p = BubblePressure(*this, t, partial);
  FormBubble(*this, partial, p, Vap, K);
  return {p, t, Count > 0 ? PhaseState::Found : PhaseState::Supercritical};
}

SaturationPoint TComposition::pDewRaoult(double t, TComposition& Liq, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.pDewRaoult");
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  if (const auto pure = PureSaturationPoint(*this, Sought::Pressure, t, Liq, K)) return *pure;

  const double p = DewPressure(*this, t, K);
  Liq.Assign(*this);
  EstimateIncipient(Incipient::Liquid, *this, K, Liq);
  return {p, t};
}

SaturationPoint TComposition::TBubbleRaoult(double p, TComposition& Vap, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.TBubbleRaoult");
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  if (const auto pure = PureSaturationPoint(*this, Sought::Temperature, p, Vap, K)) return *pure;

  PositionVector partial;
  double pBubble = 0.0;
  const double lnP = ELog(p);
  const auto residual = [&](double u) {
    pBubble = BubblePressure(*this, CelsiusOfInverse(u), partial);
    return ELog(pBubble) - lnP;
  };
  const double start = InverseKelvin(kBubbleStart);
  Secant secant(residual, start, kSecondPoint * start);
  do {
    secant.StepTo(LimitKelvinStep(secant.X(), secant.Proposal(), kMaxCooling, kBubbleMaxWarming));
  } while (!(KelvinMoved(secant) < kBubbleTolerance) && secant.Steps() <= kMaxSteps);
  GeneralIntRangeCheck("TBubbleRaoult: iteration failed to converge within 50 iterations", secant.Steps(), 1,
                       kMaxSteps);

  FormBubble(*this, partial, pBubble, Vap, K);
  return {p, CelsiusOfInverse(secant.X())};
}

SaturationPoint TComposition::TDewRaoult(double p, TComposition& Liq, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.TDewRaoult");
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  K = {};
  if (const auto pure = PureSaturationPoint(*this, Sought::Temperature, p, Liq, K)) return *pure;

  const double tBubble = TBubbleRaoult(p, Liq, K).t;
  Liq.Assign(*this);
  return RaoultDewTemperature(*this, p, tBubble, K);
}

SaturationPoint RaoultDewTemperature(const TComposition& vapour, double p, double tBubble, PositionVector& K) {
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  const double lnP = ELog(p);
  const auto residualAt = [&](double t) { return ELog(DewPressure(vapour, t, K)) - lnP; };
  const auto residual = [&](double u) { return residualAt(CelsiusOfInverse(u)); };

  // A warmer first residual gives the secant a slope where the heavy compounds all sit at their pressure limit.
  const double start = InverseKelvin(tBubble);
  Secant secant(residual, start, residualAt(std::max(tBubble, kColdestDewStart)), kSecondPoint * start);
  DewBracket bracket;
  bool converged = false;
  while (!converged && secant.Steps() <= kDewSecantSteps) {
    const double root = secant.Proposal();
    secant.StepTo(secant.Steps() < kDewLimitedSteps ? LimitKelvinStep(secant.X(), root, kMaxCooling, kDewMaxWarming)
                                                    : root);
    if (secant.F() < 0.0) {
      bracket.cold = secant.X();
    } else {
      bracket.hot = secant.X();
    }
    converged = std::abs(secant.F()) < kDewResidualTolerance || KelvinMoved(secant) < kDewSecantTolerance;
  }

  const double t = converged ? CelsiusOfInverse(secant.X()) : BisectDewTemperature(secant, residual, bracket);
  return {p, t, t > HighestCriticalTemperature(vapour) ? PhaseState::Supercritical : PhaseState::Found};
}

}  // namespace kalvor
