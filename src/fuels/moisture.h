// The moisture of a fuel: ice up to 0 C and saturated liquid water above, per kg, at t in degrees Celsius. Enthalpy and
// entropy are on the scale of the steam tables, and go on with a constant heat capacity above 300 C.
#pragma once

namespace kalvor {

/// kJ/kg.
double HFuelMois(double t);
/// kJ/(kg K).
double SMois(double t);
/// m3/kg.
double VMois(double t);
/// kJ/(kg K), always that of the liquid.
double CpMois(double t);

}  // namespace kalvor
