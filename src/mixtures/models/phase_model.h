// The interface through which a mixture asks for the properties of one of its phases.
#pragma once

#include <string_view>

#include "compounds/compound_ids.h"
#include "compounds/solution/aqueous_species.h"
#include "foundation/kalvor_object.h"
#include "mixtures/composition/vocabulary.h"

namespace kalvor {

class TComposition;

/// While this is on, an aqueous liquid holds all its solutes undissociated.
inline bool NonElectrolyteRoute = false;

/// A search for the pH at which a liquid's charges balance, as the phase models see it. The search owns it and passes
/// it to one evaluation after another at the same pressure and temperature.
struct TrialPH {
  /// The pH to evaluate the liquid at.
  double pH = 0.0;
  /// Whether the models may take what does not depend on the pH from the last evaluation that did not.
  bool reuse = false;

  /// The outcome: (cations - anions) / (cations + anions) at that pH.
  double chargeBalance = 0.0;

  // What the models keep for reuse.
  SpeciesVector dissociationConstants{};
  PositionVector basePhi{};  ///< liquid fugacity coefficients of the undissociated compounds
  PositionVector gasPhi{};
};

/// The volume root of a phase.
struct PhaseVolume {
  double V = 0.0;  ///< m3/kmol
  double Z = 0.0;
};

/// A model of a gas or a liquid phase. Models are shared by all mixtures and hold no state: every operation takes a
/// composition, with p in bar and T in kelvin, and returns what it evaluated. What a model does not cover is 0.
class TPhaseModel : public TKalvorObject {
 public:
  std::string_view ClassName() const override { return "TPhaseModel"; }

  virtual PhaseVolume MixVolume(const TComposition& mix, MixPhase phase, double p, double T) const;
  /// The pressure at which the phase has the molar volume v, m3/kmol.
  virtual double MixPressure(const TComposition& mix, MixPhase phase, double v, double T) const;
  /// Whether the mixture is too far above its critical temperature for the model to have a liquid-like volume.
  virtual bool LiquidAboveCritical(const TComposition& mix, double T) const;

  /// The fugacity coefficient in that phase of each compound present. An aqueous liquid is left with the species that
  /// were found: at the pH of `trial` when there is one, else at the pH where its charges balance.
  virtual PositionVector CalcFugCoefs(TComposition& mix, MixPhase phase, double p, double T, TrialPH* trial) const;
  /// The same into `phi`, which holds no compound beyond the positions in use: a search that asks for them pass after
  /// pass keeps one vector instead of clearing a new one of room for every compound.
  virtual void FillFugCoefs(PositionVector& phi, TComposition& mix, MixPhase phase, double p, double T,
                            TrialPH* trial) const;
  /// The fugacity coefficient of one compound in the gas.
  virtual double FugCoefComp(const TComposition& mix, int position, double p, double T) const;
  /// The factor that takes the K value of a dissolved gas from the model's concentration scale to mole fractions; 1 by
  /// default. fH2O is the fugacity of water in the vapour, bar.
  virtual double MolalityFactor(const TComposition& mix, int position, double T, double fH2O) const;
  /// The saturation pressure of one compound, bar. From its critical temperature up the state is `Supercritical`.
  virtual double pSatPureLiq(int position, PhaseState& state, double T) const;

  // Molar Gibbs energy, internal energy and enthalpy, kJ/kmol, and entropy, kJ/(kmol K).
  virtual double GasGFunction(TComposition& mix, double p, double T) const;
  virtual double GasUFunction(TComposition& mix, double p, double T) const;
  virtual double GasHFunction(TComposition& mix, double p, double T) const;
  virtual double GasSFunction(TComposition& mix, double p, double T) const;
  virtual double LiquidGFunction(TComposition& mix, double p, double T) const;
  virtual double LiquidUFunction(TComposition& mix, double p, double T) const;
  virtual double LiquidHFunction(TComposition& mix, double p, double T) const;
  virtual double LiquidSFunction(TComposition& mix, double p, double T) const;

  // Dynamic viscosity, Pa s, and thermal conductivity, W/(m K), at t in degrees Celsius.
  virtual double ViscGas(TComposition& mix, double p, double t) const;
  virtual double ViscLiq(TComposition& mix, double p, double t) const;
  virtual double LambdaGas(TComposition& mix, double p, double t) const;
  virtual double LambdaLiq(TComposition& mix, double p, double t) const;

 protected:
  /// The share of a molar value that falls to the fluid of a mixture that also carries a solid or liquid fuel.
  static double ScaleByNonFuelShare(const TComposition& mix, double value);
};

/// The reduced temperature from which `PseudoSaturationPressure` is constant.
inline constexpr double kPseudoSaturationTrLimit = 3.19;
/// The generalised curve has no ground beyond its limit, and the bound of Raoult's law that it sets on the solubility
/// of a gas in a liquid goes out over this band of reduced temperature above it.
inline constexpr double kPseudoSaturationFadeBand = 0.5;

/// Whether the compound at a position is one of the quantum gases, helium, neon and hydrogen, which Soave's liquid
/// takes by Raoult's law with their pseudo saturation pressure under 50 bar.
constexpr bool IsQuantumGas(int position) { return position == id::kHe || position == id::kNe || position == id::kH2; }

/// The stand-in for the vapour pressure of a compound above its critical temperature, in the unit of pc: a generalised
/// curve for the fugacity of a gas as a hypothetical liquid.
constexpr double PseudoSaturationPressure(double pc, double Tr) {
  const double f = Tr < kPseudoSaturationTrLimit ? ((-0.4257 * Tr + 0.503) * Tr + 6.4165) * Tr - 5.92 : 6.0;
  return pc * f / 0.75;
}

}  // namespace kalvor
