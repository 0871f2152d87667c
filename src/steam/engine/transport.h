#pragma once

// Viscosity (Pa s), thermal conductivity (W/(m K)), surface tension (N/m) and static dielectric constant. Densities rho
// are in kg/m3.

#include "steam/engine/boundaries.h"

namespace kalvor::steam {

/// The equation that supplies the derivatives in the conductivity's critical enhancement, and the pressure it needs.
struct ConductivityContext {
  Region region;
  double p;
};

/// (dp/dT) at constant v, Pa/K.
double DpDtAtContext(const ConductivityContext& context, double t, double rho);
/// (dv/dp) at constant T, m3/(kg Pa).
double DvDpAtContext(const ConductivityContext& context, double t, double rho);

// The formulations, without a range check.
double ViscosityRhoT(double rho, double t);
double ConductivityRhoT(const ConductivityContext& context, double rho, double t);
double SurfaceTension(double t);
double DielectricConstantRhoT(double rho, double t);

// At (p, t). The phase test allows no margin.
double ViscptgSub(double p, double t);
double ViscptlSub(double p, double t);
double LambdaptgSub(double p, double t);
double LambdaptlSub(double p, double t);
double StaticDielectricConstantSub(double p, double t);

// On the saturation line.
double ViscpSatgSub(double p);
double ViscpSatlSub(double p);
double VisctSatgSub(double t);
double VisctSatlSub(double t);
double LambdapSatgSub(double p);
double LambdapSatlSub(double p);
double LambdatSatgSub(double t);
double LambdatSatlSub(double t);
double SigmatSub(double t);

}  // namespace kalvor::steam
