#include "fuels/start_up.h"

#include "compounds/switches.h"
#include "fuels/standard_gases.h"

namespace kalvor {

void StartFuels() {
  Thermodynamics = Thermo::DefaultThermo;
  Initialise_Props();
  MakeAmbientAir();
}

void StopFuels() { FreeStandardGases(); }

}  // namespace kalvor
