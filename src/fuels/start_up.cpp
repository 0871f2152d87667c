/*
 * Puts the global settings at their starting values, builds the solids, fuels and gases, and later
 * frees them in reverse.
 */
#include "fuels/start_up.h"

#include "fuels/standard_fuels.h"
#include "fuels/standard_gases.h"
#include "mixtures/composition/route.h"

namespace kalvor {

void StartFuels() {
  Thermodynamics = Thermo::DefaultThermo;
  ThermodynamicsChosen = false;
  EmptyFuelAllowed = false;
  IcePointCheck = true;
  InitialiseLibraryCompositions();
  Initialise_Props();
  // Builds on `Air` and `IsoAir`, which `Initialise_Props` has just made.
  MakeAmbientAir();
}

void StopFuels() {
  FreeStandardGases();
  FreeLibraryCompositions();
}

}  // namespace kalvor
