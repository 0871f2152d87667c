/*
 * Turns a pressure and an enthalpy or entropy into a Celsius temperature by one direct polynomial
 * evaluation. Region1Backward and Region2Backward pick the equation; each equation converts bar to
 * megapascal, shifts and scales its inputs and sums its term table. The caller must already know
 * the region, since no input is checked.
 */
#include "steam/engine/backward.h"

#include "foundation/units.h"
#include "steam/data/if97_backward.h"
#include "steam/engine/boundaries.h"

namespace kalvor::steam {
namespace {

constexpr double kSubregion2aMaxPressure = 40.0;  // bar
constexpr double kSubregion2cMaxEntropy = 5.85;   // kJ/(kg K)

constexpr double Megapascal(double p) { return p / kBarPerMegapascal; }

}  // namespace

double T1ph(double p, double h) { return Celsius(SumOfTerms<kBackward1ph>(Megapascal(p), h / 2500.0 + 1.0)); }
double T2aph(double p, double h) { return Celsius(SumOfTerms<kBackward2aph>(Megapascal(p), h / 2000.0 - 2.1)); }
double T2bph(double p, double h) { return Celsius(SumOfTerms<kBackward2bph>(Megapascal(p) - 2.0, h / 2000.0 - 2.6)); }
double T2cph(double p, double h) { return Celsius(SumOfTerms<kBackward2cph>(Megapascal(p) + 25.0, h / 2000.0 - 1.8)); }

double T1ps(double p, double s) { return Celsius(SumOfTerms<kBackward1ps>(Megapascal(p), s + 2.0)); }
double T2aps(double p, double s) {
  // Terms hold whole exponents, so the quarter powers of pressure in this equation come from
  // passing its fourth root: 0.001 bar is 0.0001 MPa and goes in as 0.1.
  return Celsius(SumOfTerms<kBackward2aps>(std::sqrt(std::sqrt(Megapascal(p))), s / 2.0 - 2.0));
}
double T2bps(double p, double s) { return Celsius(SumOfTerms<kBackward2bps>(Megapascal(p), 10.0 - s / 0.7853)); }
double T2cps(double p, double s) { return Celsius(SumOfTerms<kBackward2cps>(Megapascal(p), 2.0 - s / 2.9251)); }

double Region1Backward(SteamPropertyCode code, double p, double y) {
  if (code == SteamPropertyCode::Enthalpy) return T1ph(p, y);
  return code == SteamPropertyCode::Entropy ? T1ps(p, y) : 0.0;
}

double Region2Backward(SteamPropertyCode code, double p, double y) {
  if (code == SteamPropertyCode::Enthalpy) {
    // This test comes first because the 2b/2c boundary divides only the pressures above 40 bar; 40
    // bar itself is 2a.
    if (p <= kSubregion2aMaxPressure) return T2aph(p, y);
    return p >= B2bcPressure(y) ? T2cph(p, y) : T2bph(p, y);
  }
  if (code == SteamPropertyCode::Entropy) {
    if (p <= kSubregion2aMaxPressure) return T2aps(p, y);
    // Here a fixed entropy is the boundary: at 100 bar, 5.85 takes 2c and 6.0 takes 2b.
    return y <= kSubregion2cMaxEntropy ? T2cps(p, y) : T2bps(p, y);
  }
  return 0.0;
}

}  // namespace kalvor::steam
