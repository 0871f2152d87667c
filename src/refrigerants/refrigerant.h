#pragma once

#include "compounds/compound.h"
#include "refrigerants/helmholtz.h"

namespace kalvor {

struct RefrigerantData;

/// A compound whose single-phase properties come from a fundamental equation of state. Its saturation line is that of
/// the ancillary vapour-pressure equation; the saturated and two-phase states, the inverse functions and the transport
/// properties are those that TCompound composes from these.
///
/// Enthalpy and entropy have the IIR reference: 200 kJ/kg and 1 kJ/(kg K) for the saturated liquid at 0 C.
class TRefrigerant : public TCompound {
 public:
  /// Registers the fluid under the ID of its data, which must outlive it.
  explicit TRefrigerant(const RefrigerantData& data);

  /// The reduced Helmholtz energy at a density in kg/m3, whether or not that state is stable.
  HelmholtzState StateAtDensity(double rho, double t) const;

  // The ideal gas of the fluid's own equation, on the fluid's own reference, per kmol with T in kelvin. Outside the
  // equation's temperatures its heat capacity is held at that of the nearer end, where its ideal part was fitted: past
  // them some of those parts run far off, and that of R152a turns negative before 800 C.
  double CpGasId(double T) const override;
  double HGasId(double T) const override;
  double SGasId(double p, double T) const override;
  bool IdealGasOfItsOwn() const override { return true; }
  /// The tables give four of the fluids none, and with 0 Soave's equation puts their vapour pressure far above their
  /// own (R134a's at 37 C some 40 % above): these have the one of its definition, from their own vapour pressure.
  double SoaveAcentricFactor() const override { return soaveOmega_; }
  double pSat(double t) const override;
  double ColdestSaturation() const override { return -250.0; }

  // Within 5 % of the saturation pressure either side may be asked for, as long as the equation has its root.
  double Zptg(double p, double t) const override;
  double Hptg(Basis basis, double p, double t) const override;
  double Sptg(Basis basis, double p, double t) const override;
  double Vptg(Basis basis, double p, double t) const override;
  double Cpptg(Basis basis, double p, double t) const override;
  double Wptg(double p, double t) const override;
  double Kappaptg(double p, double t) const override;
  double JTCoefptg(double p, double t) const override;

  double Zptl(double p, double t) const override;
  double Hptl(Basis basis, double p, double t) const override;
  double Sptl(Basis basis, double p, double t) const override;
  double Vptl(Basis basis, double p, double t) const override;
  double Cpptl(Basis basis, double p, double t) const override;
  double Wptl(double p, double t) const override;
  double Kappaptl(double p, double t) const override;
  double JTCoefptl(double p, double t) const override;

  /// Within its range, and below its critical point within 5 % of its own vapour pressure on the other side, as its
  /// side functions admit a state.
  bool HasSide(FluidSide side, double p, double t) const override;

  WithQuality Cppt(Basis basis, double p, double t) const override;
  /// The fluid's equation gives them in closed form.
  bool DerivativesFromDifferences() const override { return false; }
  /// Its sides are its equation's own roots, read where they are asked for.
  bool SidesFadeAbovePc() const override { return false; }
  /// The IIR reference.
  bool HasReferenceOfItsOwn() const override { return true; }

  WithQuality pvt(Basis basis, double v, double t) const override;
  WithPressureAndQuality Uvt(Basis basis, double v, double t) const override;
  WithPressureAndQuality Cvvt(Basis basis, double v, double t) const override;
  double Cvvtl(Basis basis, double v, double t) const override;
  double Cvvtg(Basis basis, double v, double t) const override;

  double Lambdaptg(double p, double t) const override;
  double Lambdaptl(double p, double t) const override;

 private:
  class Phase;
  struct Contents;

  // The ancillary equations: pSat / CritPressureEOS and the saturated liquid's rho / CritDensity.
  double Dimless_pSat(double theta) const;
  double Dimless_RhoSatl(double theta) const;
  double Theta(double t) const;
  /// The ideal gas per kmol at T and 1 atm.
  struct IdealGas {
    double h, s, cp;
  };
  IdealGas IdealGasAt(double T) const;
  HelmholtzIsotherm IsothermAt(double t) const;

  /// The density of one side, kg/m3, after the range and phase checks.
  double Density(FluidSide side, const HelmholtzIsotherm& isotherm, double p, double t) const;
  Phase PhaseAt(FluidSide side, double p, double t) const;
  /// What fills the volume v at t, after the range checks.
  Contents ContentsAt(Basis basis, double v, double t) const;
  double OnePhaseCv(FluidSide side, Basis basis, double v, double t) const;

  const RefrigerantData& data_;
  double soaveOmega_;
};

}  // namespace kalvor
