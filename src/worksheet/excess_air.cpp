/*
 * Relates the excess-air ratio to the flue gas in both directions. `CompleteFlueGas` checks Lambda
 * and builds the gas, `FlueComponentPercent` reads one mole fraction from it, and
 * `LambdaForFlueComponent` runs a secant search over that reading. `LambdaOfFlows` stands apart
 * and works from mass flows.
 */
#include "worksheet/excess_air.h"

#include <algorithm>
#include <cmath>

#include "compounds/secant.h"

namespace kalvor {
namespace {

/// Where the search starts: just lean, or, when the NO needs more oxygen than is left there, as lean as that takes.
double FirstLambda(const Reactants& streams, Pollutants pollutants) {
  constexpr double kJustLean = 1.0001;
  constexpr double kLeanest = 100.0;
  double Lambda = kJustLean;
  while (pollutants.OxygenGain() < 0.0 && Lambda < kLeanest &&
         (*LeanFlueGas(streams, Lambda, {}))[id::kO2] < -pollutants.OxygenGain()) {
    // Doubles the excess over 1, as in 1.0001, 1.0002, 1.0004; the last doubling may pass
    // kLeanest, from about 53.4 to 105.9.
    Lambda += Lambda - 1.0;
  }
  return Lambda;
}

}  // namespace

std::unique_ptr<TComposition> CompleteFlueGas(const Reactants& streams, double Lambda, Pollutants pollutants) {
  constexpr double kNearlyStoichiometric = 0.99999;
  // Negated so that a NaN is refused too; 0.999995 passes and is then raised to 1.
  if (!(Lambda >= kNearlyStoichiometric)) throw ESimError("Too little oxidant for complete combustion.");
  return LeanFlueGas(streams, std::max(Lambda, 1.0), pollutants);
}

double FlueComponentPercent(const Reactants& streams, int position, double Lambda, Pollutants pollutants) {
  return 100.0 * (*CompleteFlueGas(streams, Lambda, pollutants))[position];
}

double LambdaForFlueComponent(const Reactants& streams, int position, double percent, Pollutants pollutants) {
  constexpr double kFirstStep = 0.01;
  constexpr double kShortestChord = 1e-5;
  constexpr double kTolerance = 0.001;  // mol %
  constexpr int kMaxSteps = 50;

  const double first = FirstLambda(streams, pollutants);
  Secant secant([&](double Lambda) { return percent - FlueComponentPercent(streams, position, Lambda, pollutants); },
                first, first + kFirstStep);
  do {
    CheckStepCount("Too many iterations in LambdaForFlueComponent", secant.Steps() + 1, kMaxSteps);
    secant.StepTo(secant.Proposal(), kShortestChord);
  } while (!(std::abs(secant.F()) < kTolerance));
  return secant.X();
}

double LambdaOfFlows(const Reactants& streams, double mFuel, double mOx) {
  constexpr double kStoichiometric = 1.000001;
  constexpr double kLambdaWithoutFuel = 1e8;
  // Taken a millionth above 1, so flows in exactly stoichiometric ratio give about 0.999999, which
  // `CompleteFlueGas` still accepts.
  const double demand = streams.SpecificOxidant(Basis::PerKg, kStoichiometric);
  return mFuel == 0.0 ? kLambdaWithoutFuel : DivDbl(mOx / mFuel, demand);
}

}  // namespace kalvor
