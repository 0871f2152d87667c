// Lithium bromide in water, and the two apparatus in which an absorption machine changes its concentration.
#include <algorithm>
#include <cmath>

#include "compounds/secant.h"
#include "foundation/error.h"
#include "kalvor/kalvor.h"
#include "refrigerants/lithium_bromide.h"
#include "steam/engine/root_search.h"
#include "steam/steam.h"
#include "worksheet/export_guard.h"

namespace kalvor {
namespace {

/// The result of a regenerator whose heat does not bring the solution to the boil.
constexpr double kNotBoiling = -9998.0;

struct Outlet {
  double x;              ///< % of lithium bromide
  double LiBrMassRatio;  ///< the water released or absorbed, kg per kg of entering solution
};

/// The solution that leaves an apparatus, and the vapour in equilibrium with it.
struct Equilibrium {
  double t;        ///< C
  double hVapour;  ///< kJ/kg
};

Equilibrium EquilibriumAt(double x, double tH2O) {
  const double t = LiBrAq->TSolxTH2O(x, tH2O);
  return {t, steam::Hptg(steam::pSat(tH2O), t)};
}

/// The concentration after 1 kg of solution has taken up `water` kg.
double Diluted(double x, double water) { return DivDbl(x / 100.0, 1.0 + water) * 100.0; }

constexpr double kBalanceTolerance = 1.0e-6;  // kJ/kg
constexpr int kMostSecantRounds = 50;

/// A mass ratio between 0 and `upper`, by bisection, for a balance that is 0 at some ratio there.
template <class Balance>
double SmallMassRatio(Balance balance, double upper, std::string_view tooManyRounds) {
  const auto giveUp = [tooManyRounds] { CheckStepCount(tooManyRounds, kMostSecantRounds + 1, kMostSecantRounds); };
  const double atZero = balance(0.0);
  if (std::abs(atZero) < kBalanceTolerance) return 0.0;
  if (!(atZero * balance(upper) < 0.0)) giveUp();
  steam::Bisection bisection(balance, 0.0, upper, atZero);
  constexpr int kMostHalvings = 100;
  for (int halving = 0; halving < kMostHalvings; ++halving) {
    bisection.Halve();
    if (std::abs(bisection.residual()) < kBalanceTolerance) return bisection.x();
  }
  giveUp();
  return bisection.x();
}

/// The mass ratio at which a heat balance, kJ per kg of entering solution, closes.
template <class Balance>
double SolveMassRatio(Balance balance, std::string_view tooManyRounds) {
  constexpr double kFirstGuess = 0.05;
  constexpr double kKeepSlopeBelow = 1.0e-6;
  Secant search(balance, kFirstGuess, 1.1 * kFirstGuess);
  do {
    // Each round shrinks the ratio by a tenth at most, so a secant from the first guess stops short of a ratio below
    // 3e-4: a little more heat than brings the solution to the boil, or a little heat taken out of an absorber.
    if (search.Steps() == kMostSecantRounds) return SmallMassRatio(balance, kFirstGuess, tooManyRounds);
    search.StepWithin(0.9, 1.11, kKeepSlopeBelow);
  } while (!(std::abs(search.F()) < kBalanceTolerance));
  return search.X();
}

/// A ratio at which the regenerator's solution would leave the Duehring chart.
class EBeyondTheChart : public ESimError {
 public:
  EBeyondTheChart() : ESimError("The solution would leave the regenerator beyond the charts.") {}
};

Outlet Regenerator(double q, double xIn, double hIn, double tH2O) {
  constexpr std::string_view kTooManyRounds = "Too may iterations in xOutRegTH2O_";
  const double hBoiling = LiBrAq->HSolxt(xIn, LiBrAq->TSolxTH2O(xIn, tH2O));
  if (hBoiling - hIn > q) return {kNotBoiling, kNotBoiling};
  // Just to the boil: nothing evaporates.
  if (hBoiling - hIn == q) return {xIn, 0.0};
  // Beyond this much water the outlet would leave the charts: more concentrated than the Duehring chart reaches,
  // towards the solubility line, or, where water boils hot, boiling hotter than the enthalpy chart reaches.
  const double hottest = kEnthalpyTemperatureSpan.highest;
  const double mostConcentrated =
      LiBrAq->TSolxTH2O(kMostConcentrated, tH2O) > hottest ? LiBrAq->xTSolTH2O(hottest, tH2O) : kMostConcentrated;
  const double mostReleased = 1.0 - xIn / mostConcentrated;
  const auto balance = [=](double released) {
    if (!(released <= mostReleased)) throw EBeyondTheChart();
    // At the last ratio itself, the outlet may come out a rounding beyond the ends.
    const double x = std::min(Diluted(xIn, -released), mostConcentrated);
    const auto [t, hVapour] = EquilibriumAt(x, tH2O);
    return released * hVapour + (1.0 - released) * LiBrAq->HSolxt(x, std::min(t, hottest)) - hIn - q;
  };
  double released = 0.0;
  try {
    released = SolveMassRatio(balance, kTooManyRounds);
  } catch (const EBeyondTheChart&) {
    // The heat may still leave the outlet on the chart, for the secant can step past its ratio.
    if (balance(mostReleased) < 0.0) throw;
    released = SmallMassRatio(balance, mostReleased, kTooManyRounds);
  }
  return {Diluted(xIn, -released), released};
}

Outlet Absorber(double q, double xIn, double h, double tH2O) {
  LiBrAq->TSolxTH2O(xIn, tH2O);  // The inlet must lie on the chart.
  if (q == 0.0) return {xIn, 0.0};
  const auto balance = [=](double absorbed) {
    return q - absorbed * (EquilibriumAt(Diluted(xIn, absorbed), tH2O).hVapour - h);
  };
  const double absorbed = SolveMassRatio(balance, "Too may iterations in xOutAbsTH2O_");
  return {Diluted(xIn, absorbed), absorbed};
}

double SolutionProperty(double (TLiBrAq::*property)(double, double) const, double first, double second) {
  return Guarded(kErrorResult, {first, second}, [=] { return (*LiBrAq.*property)(first, second); });
}

/// How an export gives the pressure in the apparatus.
enum class Level { WaterTemperature, Pressure };

double OutletValue(Outlet (*apparatus)(double, double, double, double), double Outlet::*value, double q, double xIn,
                   double h, Level given, double level) {
  return Guarded(kErrorResult, {q, xIn, h, level},
                 [=] { return apparatus(q, xIn, h, given == Level::Pressure ? steam::tSat(level) : level).*value; });
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

double KALVOR_CALL HSolxt_(double x, double t) { return SolutionProperty(&TLiBrAq::HSolxt, x, t); }
double KALVOR_CALL CpSolxt_(double x, double t) { return SolutionProperty(&TLiBrAq::CpSolxt, x, t); }
double KALVOR_CALL TSolxh_(double x, double h) { return SolutionProperty(&TLiBrAq::TSolxh, x, h); }
double KALVOR_CALL TH2OxTSol_(double x, double tSol) { return SolutionProperty(&TLiBrAq::TH2OxTSol, x, tSol); }
double KALVOR_CALL pH2OxTSol_(double x, double tSol) { return SolutionProperty(&TLiBrAq::pH2OxTSol, x, tSol); }
double KALVOR_CALL TSolxTH2O_(double x, double tH2O) { return SolutionProperty(&TLiBrAq::TSolxTH2O, x, tH2O); }
double KALVOR_CALL TSolxpH2O_(double x, double p) { return SolutionProperty(&TLiBrAq::TSolxpH2O, x, p); }
double KALVOR_CALL xTSolTH2O_(double tSol, double tH2O) { return SolutionProperty(&TLiBrAq::xTSolTH2O, tSol, tH2O); }
double KALVOR_CALL xTSolpH2O_(double tSol, double p) { return SolutionProperty(&TLiBrAq::xTSolpH2O, tSol, p); }

double KALVOR_CALL xOutRegTH2O_(double q, double xIn, double hIn, double tH2O) {
  return OutletValue(Regenerator, &Outlet::x, q, xIn, hIn, Level::WaterTemperature, tH2O);
}

double KALVOR_CALL xOutRegpH2O_(double q, double xIn, double hIn, double p) {
  return OutletValue(Regenerator, &Outlet::x, q, xIn, hIn, Level::Pressure, p);
}

double KALVOR_CALL MassRatioRegTH2O_(double q, double xIn, double hIn, double tH2O) {
  return OutletValue(Regenerator, &Outlet::LiBrMassRatio, q, xIn, hIn, Level::WaterTemperature, tH2O);
}

double KALVOR_CALL MassRatioRegpH2O_(double q, double xIn, double hIn, double p) {
  return OutletValue(Regenerator, &Outlet::LiBrMassRatio, q, xIn, hIn, Level::Pressure, p);
}

double KALVOR_CALL xOutAbsTH2O_(double q, double xIn, double /*Unused*/, double h, double tH2O) {
  return OutletValue(Absorber, &Outlet::x, q, xIn, h, Level::WaterTemperature, tH2O);
}

double KALVOR_CALL xOutAbspH2O_(double q, double xIn, double /*Unused*/, double h, double p) {
  return OutletValue(Absorber, &Outlet::x, q, xIn, h, Level::Pressure, p);
}

double KALVOR_CALL MassRatioAbsTH2O_(double q, double xIn, double /*Unused*/, double h, double tH2O) {
  return OutletValue(Absorber, &Outlet::LiBrMassRatio, q, xIn, h, Level::WaterTemperature, tH2O);
}

double KALVOR_CALL MassRatioAbspH2O_(double q, double xIn, double /*Unused*/, double h, double p) {
  return OutletValue(Absorber, &Outlet::LiBrMassRatio, q, xIn, h, Level::Pressure, p);
}
