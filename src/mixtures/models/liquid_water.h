// Correlations for liquid water as a solvent.
#pragma once

namespace kalvor {

/// The specific volume of liquid water for Poynting factors, m3/kg, at t in degrees Celsius.
double V0l(double t);

/// The partial molar volumes of gases at infinite dilution in saturated water: Brelvi and O'Connell, AIChE J. 18 (1972)
/// 1239.
class BrelviOConnell {
 public:
  /// T in kelvin; the correlation holds its end values below 0.1 C and above 350 C.
  explicit BrelviOConnell(double T);

  /// In m3/kmol, for a solute with the given characteristic volume in cm3/mol.
  double PartialMolarVolume(double characteristicVolume) const;
  /// The saturation pressure of water at the temperature that was used, bar.
  double pSat() const { return pSat_; }

 private:
  double pSat_;
  double F_;  ///< the solute-solvent direct correlation integral, negated and reduced
  double K_;  ///< R T times the isothermal compressibility, cm3/mol
};

/// The molar mass of water in the correlations for aqueous solutions, kg/kmol.
inline constexpr double kSolventMolarMass = 18.016;

}  // namespace kalvor
