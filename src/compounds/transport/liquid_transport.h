// The correlations for the viscosity, the conductivity and the surface tension of a pure liquid, chosen by the method
// that the compound carries. They do not test the phase. p is in bar, t in C.
#pragma once

namespace kalvor {

class TCompound;

/// Pa s; 0 for a compound without a method.
double LiquidViscosityOf(const TCompound& compound, double p, double t);

/// W/(m K); 0 for a compound without a method or a family.
double LiquidConductivityOf(const TCompound& compound, double t);

/// N/m, after Brock and Bird with Miller's estimate of Riedel's factor.
double SurfaceTensionOf(const TCompound& compound, double t);

}  // namespace kalvor
