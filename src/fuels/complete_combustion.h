#pragma once

namespace kalvor {

class TComposition;
class TFuelComposition;

/// What one kg of a stream and its environment weigh once it has burnt.
struct CombustionMasses {
  double mFlueTot;  ///< gas and solids, kg
  double xFly;      ///< the solids' share of that
};

/// Burns one kg of a stream, `FuelFraction` of it `Fuel` and the rest the gas part of `Gas`, in `ExergyDilution` kg of
/// dead state: `DeadStateSolidsFraction` of `DeadStateSolids` in `AmbientAir`.
///
/// Everything ends as what is stable there: iron as Fe2O3, lime and magnesia as carbonates, sulphur and chlorine as
/// calcium salts. `flue` receives the gases and `Residue` the solids. It raises when the calcium does not suffice.
CombustionMasses CompleteCombustion(const TComposition& Gas, const TFuelComposition& Fuel, TComposition& flue,
                                    double FuelFraction, TFuelComposition& Residue);

}  // namespace kalvor
