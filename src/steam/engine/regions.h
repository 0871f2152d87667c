#pragma once

// The basic equations of IAPWS-IF97. They check nothing, and give 0 for a property that a region does not offer.

#include <array>

#include "steam/property_code.h"

namespace kalvor::steam {

/// Liquid up to 350 C.
double Region1Property(SteamPropertyCode code, double p, double t);
/// Vapour up to 800 C; the only region that offers the ideal-gas Gibbs energy and the fugacity coefficient.
double Region2Property(SteamPropertyCode code, double p, double t);
/// The dense fluid around the critical point, at the density rho in kg/m3; the only region that offers the Helmholtz
/// energy and the pressure.
double Region3Property(SteamPropertyCode code, double rho, double t);
/// Vapour from 800 to 2000 C.
double Region5Property(SteamPropertyCode code, double p, double t);

/// p / (rho R T) of region 3 along one isotherm. A density search pays for the temperature terms once.
class Region3PressureFactor {
 public:
  /// T in kelvin.
  explicit Region3PressureFactor(double T);

  /// rho in kg/m3.
  double operator()(double rho) const;

 private:
  /// By power of the reduced density, 0 to 11.
  std::array<double, 12> coefficients_{};
};

}  // namespace kalvor::steam
