// The search for the temperature at which a mixture with water has a given enthalpy, entropy or volume.
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "mixtures/composition/temporary.h"
#include "mixtures/state/property_family.h"

namespace kalvor {

/// One flash of the search.
struct Trial {
  double t = 0.0;  ///< degrees Celsius
  double y = 0.0;  ///< the property there
  double xVapour = 0.0;
  double xIce = 0.0;

  /// Little vapour is left, so the property is nearly linear in the temperature.
  bool MostlyLiquid() const { return std::abs(xVapour) < 0.01; }
};

/// Where a search stands.
struct SearchProgress {
  double target;
  /// Turns a tolerance per kg into the unit of the call.
  double scale;
  double molarMass;
  Trial previous{};
  Trial current{};
  int passes = 0;

  double Miss() const { return std::abs(current.y - target); }
  double LastStep() const { return std::abs(current.t - previous.t); }
  double LastChange() const { return std::abs(current.y - previous.y); }
  bool Crossed() const { return (current.y - target) * (previous.y - target) <= 0.0; }
  bool MostlyLiquid() const { return current.MostlyLiquid(); }
};

/// How far one step of Newton's method may go, K.
struct StepLimits {
  double down;
  double up;
};

/// All in which the inverses of enthalpy, entropy and volume differ.
struct SearchRules {
  using Test = bool (*)(const SearchProgress&);

  const PropertyFamily& family;
  std::string_view limitMessage;

  // The states that need no search.
  double (TComposition::*gasInverse)(Basis, double p, double y);
  MixState (TComposition::*waterInverse)(Basis, double p, double y, std::optional<double>);
  double (*fuelInverse)(Basis, double p, double y);
  /// Whether a state of the gas alone lies farther from the target than a search of the mixture would end, as the gas
  /// inverse can leave one where the gas's property bends sharply.
  Test gasFallsShort;
  /// The far end of the bracket when it is not the melting point, degrees Celsius.
  std::optional<double> secondEnd;

  /// A first trial whose property lies farther from the start than `widthFactor` times the change of water on
  /// evaporation is followed by coarse stepping.
  steam::WithTemperature (TGenCompound::*saturatedSteam)(Basis, double p) const;
  steam::WithTemperature (TGenCompound::*saturatedWater)(Basis, double p) const;
  double widthFactor;
  double coarseResolution;  ///< K
  Test coarseHit;
  /// Whether the trial on which the coarse steps end lies farther from the target than the refinement would end. In a
  /// mixture that is not rich in water, whose property has no step, the refinement then goes on from there.
  Test fallsShort;
  /// Whether the trial on which the steps end lies so far from the target that a chord between the last two trials is
  /// to close in on it: where a mixture rich in water condenses over a band too narrow for the coarse steps to
  /// resolve, and where the entropy's miss on its last step of the temperature would cost an isentrope more than its
  /// tolerance in enthalpy.
  Test closesInWithinBand;

  Test regulaFalsiDone;

  StepLimits stepsInLiquid;
  StepLimits stepsInVapour;
  /// dt/dy from the last two trials.
  double (*newtonSlope)(const SearchProgress&, double p, bool first);
  Test newtonDone;
  /// Whether the last trial is good enough when the passes run out.
  Test acceptable;

  double fineResolution;  ///< K
  /// Whether the property changes so much within the resolution that the lever rule must give the vapour fraction.
  Test jumps;
};

extern const SearchRules kEnthalpySearch;
extern const SearchRules kEntropySearch;
extern const SearchRules kVolumeSearch;

/// Whether the gas that carries a fuel is too little to count.
bool IsAllFuel(const TComposition& mixture);

/// The state of a mixture on an aqueous route at which the rules' property is y. `split` receives its phases.
MixState SearchTemperature(const SearchRules& rules, TComposition& mixture, Basis unit, double p, double y,
                           const TemporaryPhases& split);

}  // namespace kalvor
