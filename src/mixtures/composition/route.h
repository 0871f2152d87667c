// Which route, that is which value of `Thermodynamics`, a mixture property takes.
//
// A mixture with water keeps the route that the caller has set; a dry one moves to the equation of state. The outermost
// operation of a call chain decides for all below it, so that the phases of a flash are computed like their feed.
#pragma once

#include <optional>

#include "compounds/switches.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

/// Set while an operation that has chosen the route for its call chain is running.
inline bool ThermodynamicsChosen = false;

/// The water fraction of the outermost mixture that chose a route, while its call chain runs, nested calls that choose
/// again included. The gas of its phases fades onto the dry route's as that mixture loses its water, not as a phase
/// does: the vapour of a humid gas that condenses keeps its weight whatever little water it keeps.
inline std::optional<double> RouteWaterFraction;

/// The outermost mixture that chose a route, while its call chain runs. A phase of its split takes no greater share of
/// a compound's own properties than that mixture does, so that the phases of a split stand on one reference.
inline const TComposition* RouteMixture = nullptr;

/// The routes on which the liquid is water with whatever dissolves in it.
inline bool OnAqueousRoute() {
  return Thermodynamics == Thermo::DefaultThermo || Thermodynamics == Thermo::IdealGas ||
         Thermodynamics == Thermo::FastThermodynamics;
}

/// Chooses the route for a mixture, unless an operation further out has, until the scope ends.
class RouteChoice {
 public:
  enum Reach { kWholeChain, kNestedCallsChooseAgain };

  explicit RouteChoice(TGenComposition& mixture, Reach reach = kWholeChain) {
    if (!ThermodynamicsChosen) mixture.ChooseThermodynamics(Thermodynamics);
    if (const TComposition* chooser = RouteWaterFraction ? nullptr : mixture.AsMixture()) {
      RouteWaterFraction = chooser->Fractions[id::kH2O];
      RouteMixture = chooser;
    }
    if (reach == kWholeChain) ThermodynamicsChosen = true;
  }

 private:
  ScopedValue<Thermo> mode_{Thermodynamics};
  ScopedValue<bool> chosen_{ThermodynamicsChosen};
  ScopedValue<std::optional<double>> water_{RouteWaterFraction};
  ScopedValue<const TComposition*> mixture_{RouteMixture};
};

}  // namespace kalvor
