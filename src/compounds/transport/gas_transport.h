// The corresponding-states correlations for the viscosity and the conductivity of a gas, which pure compounds and
// mixtures share. All are given by Poling, Prausnitz and O'Connell, The Properties of Gases and Liquids, 5th ed.
#pragma once

#include "compounds/transport/transport_data.h"

namespace kalvor {

class TCompound;

/// The critical volume Zc R Tc / pc, m3/kmol, for Tc in K and pc in bar.
double CriticalVolume(double Tc, double pc, double Zc);
double CriticalVolume(const TCompound& compound);

/// Lucas's inverse viscosity xi, 1/uP, for Tc in K, pc in bar and the molar mass in kg/kmol.
double LucasInverseViscosity(double Tc, double pc, double M);

/// Lucas's corrections of the dilute gas; those of a mixture are averages of its compounds'.
struct LucasFactors {
  double polarity = 1.0;
  double quantum = 1.0;  ///< differs from 1 for helium and hydrogen
};

/// The corrections of a compound at T in kelvin.
LucasFactors LucasFactorsOf(const TCompound& compound, double T);

/// The viscosity of a gas, Pa s, at a reduced temperature and pressure. Below Tr = 1 it holds up to saturation only.
double LucasViscosity(double Tr, double pr, double xi, const LucasFactors& factors);

/// The cubic in T, held between 0 K and TMax, of GasConductivityMethod::Polynomial, W/(m K).
double PolynomialConductivity(const GasConductivityData& data, double T);

struct CriticalScale {
  double Tc = 0.0;  ///< K
  double pc = 0.0;  ///< bar
  double Zc = 0.0;
  double M = 0.0;  ///< kg/kmol
};

/// The leading factors of the Stiel-Thodos equations for reduced densities up to 0.5, up to 2 and above.
struct StielThodosFactors {
  double low = 0.0123, middle = 0.0115, high = 0.00262;
};

/// What a dense gas conducts more than the dilute one, W/(m K), at the reduced density Vc / V: Stiel and Thodos.
double StielThodosExcess(const CriticalScale& scale, double reducedDensity, const StielThodosFactors& factors = {});

/// StielThodosExcess of a pure compound at the volume V, m3/kmol.
double DenseGasExcess(const TCompound& compound, double V, const StielThodosFactors& factors = {});

}  // namespace kalvor
