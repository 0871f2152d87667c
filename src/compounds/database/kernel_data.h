// The built-in data of the kernel compounds, IDs 1 to 38. An ID without a row gives zeros.
#pragma once

#include "compounds/database/data_rows.h"

namespace kalvor {

struct FixedPoints {
  double Tm = 0.0, Tb = 0.0, Tc = 0.0;  ///< melting, normal boiling and critical temperature, K
  double pc = 0.0;                      ///< bar
};

struct MolecularConstants {
  double Vc = 0.0;  ///< cm3/mol
  double Zc = 0.0;
  double omega = 0.0;
  double dipole = 0.0;  ///< debye
};

/// Enthalpies in kJ/kmol, entropies in kJ/(kmol K).
struct FormationData {
  bool combustible = false;
  double Hf = 0.0, Sf = 0.0;
  double HCorr = 0.0, SCorr = 0.0;
};

struct HeatCapacityRow {
  int id = 0;
  CoefficientSet coefs{};
  double TMin = 0.0;  ///< K
};

/// The conductivity of the dilute gas, W/(m K).
///   PowerLaw:    1e-4 L0 (T / 273.15 K)^(A + B m + C m^2), where m is t held between 0 C and the bound.
///   Polynomial:  L0 + A u + B u^2 + C u^3, where u is T held between 0 K and the bound.
struct KernelGasConductivity {
  GasConductivityMethod method = GasConductivityMethod::PowerLaw;
  double bound = 0.0;
  double L0 = 0.0, A = 0.0, B = 0.0, C = 0.0;
};

struct DiffusionConstants {
  double d1 = 0.0;  ///< relative collision diameter
  double d2 = 0.0, d3 = 0.0, d4 = 0.0;
};

/// The self-diffusion coefficient at 1.013 bar is D0 (T / 273.15 K)^(a + b t + c t^2), cm2/s.
struct SelfDiffusion {
  double D0 = 0.0, a = 0.0, b = 0.0, c = 0.0;
};

struct VaporisationData {
  double dHvb = 0.0;        ///< heat of vaporisation at the normal boiling point, kJ/kmol
  double volumeCoef = 0.0;  ///< of the pressure term in the enthalpy of the liquid, m3/kmol
  double thirdConstant = 0.0;
};

FixedPoints Comp_CritData(int id);
MolecularConstants Comp_ZcOmegaDipole(int id);
/// The volume of the liquid, m3/kmol.
double Comp_VLiq(int id);
FormationData Comp_FormationData(int id);
/// A to E of cp = A + B T + C T^2 + D T^3 + E / T^2, kJ/(kmol K), in the range of T (K). Raises when T is more than
/// 150 K below the compound's data.
CoefficientSet Comp_CpCoef(int id, double T);
VapourPressureCoefs Comp_VapPresCoef(int id);
VapourPressureRange Comp_VapPresRange(int id);
ViscosityCoefs Comp_LiqViscCoef(int id);
ViscosityRange Comp_LiqViscRange(int id);
LiquidConductivityData Comp_LiqLambdaData(int id);
KernelGasConductivity Comp_GasLambdaData(int id);
DiffusionConstants Comp_DiffusionData(int id);
SelfDiffusion Comp_DifCompData(int id);
/// Only argon, oxygen and nitrogen have a row.
VaporisationData Comp_dHVapData(int id);

}  // namespace kalvor
