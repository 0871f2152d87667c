// The two cubic equations of state of the vapour model, each solved for one mixture at p (bar) and T (K).
#pragma once

#include "compounds/switches.h"
#include "mixtures/composition/vocabulary.h"

namespace kalvor {

class TComposition;

/// Whether the route in force takes the gas from `RedlichKwongGas`.
inline bool OnRedlichKwongRoute() {
  return Thermodynamics == Thermo::DefaultThermo || Thermodynamics == Thermo::FastThermodynamics;
}

/// A gas after Redlich and Kwong, Chem. Rev. 44 (1949) 233, without interaction parameters.
class RedlichKwongGas {
 public:
  RedlichKwongGas(const TComposition& mix, double p, double T);

  double Z() const { return Z_; }
  /// The smallest root, which is Z itself where the gas cannot condense.
  double LiquidZ() const { return liquid_Z_; }
  /// Whether Z is the gas's root, rather than the stand-in that a gas gets where the only root is a liquid's.
  bool HasGasRoot() const { return has_gas_root_; }

  /// H - H ideal, kJ/kmol.
  double EnthalpyDeparture() const;
  /// The logarithm of the fugacity coefficient of the gas as a whole.
  double LnFug() const;
  /// The same for the compound at a position.
  double LnPhi(int position) const;

 private:
  double T_;
  double root_a_ = 0.0;  ///< square root of the mixture's attraction parameter
  double b_ = 0.0;       ///< its covolume
  double Z_, liquid_Z_;
  bool has_gas_root_;
  double repulsion_;   ///< ln(Z - B)
  double attraction_;  ///< (A / B) ln(1 + B / Z)
};

/// A gas or a liquid after Soave, Chem. Eng. Sci. 27 (1972) 1197.
class SoavePhase {
 public:
  SoavePhase(const TComposition& mix, MixPhase phase, double p, double T);

  /// The largest root, whichever the phase.
  double LargestZ() const { return largest_Z_; }
  /// The same without the rest of the phase: no fugacity coefficients are asked of it.
  static double LargestZ(const TComposition& mix, MixPhase phase, double p, double T);

  /// The logarithm of the fugacity coefficient of the compound at a position. The interaction parameters enter it
  /// through the mixture's attraction parameter only.
  double LnPhi(int position) const;

 private:
  /// The mixture's attraction parameter a and covolume b at T, and the square root of each compound's a in `rootA`.
  struct Parameters {
    double a, b;
  };
  static Parameters DetermineCoefKwong(const TComposition& mix, double T, PositionArray& rootA);

  /// Square roots of the compounds' attraction parameters at T; 0 for a position in use that holds none of the mixture.
  PositionArray root_a_i_;
  double a_, root_a_, b_;
  double Z_, largest_Z_;
  double repulsion_, attraction_;  ///< as for RedlichKwongGas
};

}  // namespace kalvor
