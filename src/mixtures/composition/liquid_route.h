// The route on which a liquid that a flash has split off is evaluated.
#pragma once

#include "mixtures/composition/composition.h"
#include "mixtures/composition/route.h"

namespace kalvor {

/// Chooses the route for a liquid as `RouteChoice` does, until the scope ends. The fast route condenses water alone; a
/// flash that has formed a solution in its place wants the solution's own model, which the fast route would count as
/// water: the solution's enthalpy would then lose its dissolved gases and their heat of formation.
class LiquidRoute {
 public:
  explicit LiquidRoute(TComposition& liquid, RouteChoice::Reach reach = RouteChoice::kWholeChain)
      : route_(liquid, reach), solution_(Thermodynamics == Thermo::FastThermodynamics && !liquid.IsPureWater()) {
    if (solution_) Thermodynamics = Thermo::DefaultThermo;
  }

  /// Whether the fast route's liquid is a solution, which must be speciated anew.
  bool FormedSolution() const { return solution_; }

 private:
  RouteChoice route_;
  ScopedValue<Thermo> mode_{Thermodynamics};
  bool solution_;
};

}  // namespace kalvor
