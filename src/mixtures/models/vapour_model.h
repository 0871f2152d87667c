#pragma once

#include <cstdint>

#include "mixtures/models/phase_model.h"

namespace kalvor {

/// While this is on, a liquid below its boiling pressure has the Lee-Kesler fugacity coefficients of the saturated
/// liquid. Otherwise it has that liquid's fugacities.
inline bool SaturatedLiquidCoefficients = false;

/// Rises wherever that setting decides a value: a liquid below its boiling pressure whose fugacity coefficients are
/// those of the saturated liquid or its fugacities, or a search that gives up on a split it cannot leave while its
/// liquids lie there. Only differences are read.
inline std::int64_t SaturatedLiquidStandIns = 0;

/// While this is on, Soave's fugacity coefficients of a gas are taken as the equation gives them. Otherwise they are
/// held at no less than a floor, which keeps the searches of the flash away from unphysical trials.
inline bool UnflooredSoaveGas = false;

/// The equation of state of gas mixtures, and of liquid mixtures without water. `Thermodynamics` selects the equation:
///
/// - `DefaultThermo`, `FastThermodynamics`: Redlich-Kwong, for the gas only; a liquid has no departures.
/// - `EquationOfState`: Lee-Kesler-Ploecker. Fugacity coefficients come from Soave-Redlich-Kwong instead while
///   `SoaveSwitch` is on, and for mixtures of permanent gases.
/// - `IdealGas`: no departures.
class TVapourModel : public TPhaseModel {
 public:
  std::string_view ClassName() const override { return "TVapourModel"; }

  PhaseVolume MixVolume(const TComposition& mix, MixPhase phase, double p, double T) const override;
  double MixPressure(const TComposition& mix, MixPhase phase, double v, double T) const override;
  bool LiquidAboveCritical(const TComposition& mix, double T) const override;
  /// Whether the Lee-Kesler root of the liquid is that of the saturated liquid at a higher pressure.
  static bool LiquidSuperheated(const TComposition& mix, double p, double T);
  // The Lee-Kesler-Ploecker volumes of the gas and the liquid root on any route, m3/kmol.
  static double LKVptg(const TComposition& mix, double p, double T);
  static double LKVptl(const TComposition& mix, double p, double T);
  /// Whether the gas's volume on the route in force is that of roots of its equation: below the critical temperature
  /// Lee-Kesler's search for a gas's root can end short of one, where the isotherm has no gas at the pressure, and
  /// Redlich-Kwong's gas has a stand-in where the cubic's only root is a liquid's.
  static bool GasRootFound(const TComposition& mix, double p, double T);

  PositionVector CalcFugCoefs(TComposition& mix, MixPhase phase, double p, double T, TrialPH* trial) const override;
  void FillFugCoefs(PositionVector& phi, TComposition& mix, MixPhase phase, double p, double T,
                    TrialPH* trial) const override;
  double FugCoefComp(const TComposition& mix, int position, double p, double T) const override;
  /// Whether Soave's fugacity coefficient of a compound of the gas lies below that floor.
  static bool SoaveGasBelowFloor(const TComposition& gas, double p, double T);
  /// Above the critical temperature: the pseudo saturation pressure on the ideal-gas route, else 0.
  double pSatPureLiq(int position, PhaseState& state, double T) const override;
  /// The logarithm of the fugacity coefficient of the phase as a whole.
  static double LnFug(const TComposition& mix, MixPhase phase, double p, double T);

  // The phase minus the ideal gas at the same p and T, kJ/kmol and kJ/(kmol K).
  static double dGExcess(const TComposition& mix, MixPhase phase, double p, double T);
  static double dHexcess(const TComposition& mix, MixPhase phase, double p, double T);
  static double dSexcess(const TComposition& mix, MixPhase phase, double p, double T);
  /// The internal energy of the phase minus the enthalpy of the ideal gas; the p V of a liquid is neglected.
  double dUexcess(const TComposition& mix, MixPhase phase, double p, double T) const;

  double GasGFunction(TComposition& mix, double p, double T) const override;
  double GasUFunction(TComposition& mix, double p, double T) const override;
  double GasHFunction(TComposition& mix, double p, double T) const override;
  double GasSFunction(TComposition& mix, double p, double T) const override;
  double LiquidGFunction(TComposition& mix, double p, double T) const override;
  double LiquidUFunction(TComposition& mix, double p, double T) const override;
  double LiquidHFunction(TComposition& mix, double p, double T) const override;
  double LiquidSFunction(TComposition& mix, double p, double T) const override;

  double ViscGas(TComposition& mix, double p, double t) const override;
  double ViscLiq(TComposition& mix, double p, double t) const override;
  double LambdaGas(TComposition& mix, double p, double t) const override;
  double LambdaLiq(TComposition& mix, double p, double t) const override;

 private:
  /// p V of the phase, kJ/kmol.
  double FlowWork(const TComposition& mix, MixPhase phase, double p, double T) const;
};

}  // namespace kalvor
