/*
 * Computes viscosity, thermal conductivity, surface tension and the static dielectric constant of
 * water and steam from correlations in temperature and, but for surface tension, density. A query
 * for viscosity or conductivity first settles the region or saturation class, turns away what is
 * out of range, then takes a volume from the steam tables and hands its reciprocal to the formula
 * as density. Conductivity also carries the region and pressure along, because its critical term
 * needs derivatives from that region's own equation. Refusals come back as codes in place of the
 * value, so a caller must test for them before calculating further.
 */
#include "steam/engine/transport.h"

#include "foundation/units.h"
#include "steam/data/dielectric.h"
#include "steam/data/transport.h"
#include "steam/engine/members.h"
#include "steam/engine/regions.h"

namespace kalvor::steam {
namespace {

// The reference values of the IAPS Formulations 1985. They are close to the critical point, but not that of IF97.
constexpr double kReferenceKelvin = 647.226;
constexpr double kReferenceDensity = 317.763;  // kg/m3
// Serves to make the two derivatives of the critical term dimensionless; the pressure in a context
// stays in bar.
constexpr double kReferencePascal = 22.115e6;
constexpr double kReferenceViscosity = 55.071e-6;  // Pa s
constexpr double kReferenceConductivity = 0.4945;  // W/(m K)

/// The form that viscosity and conductivity share, reduced: a dilute-gas factor times a dense-fluid factor.
template <const auto& DiluteTerms, const auto& DenseTerms>
double Background(double rho, double t) {
  const double Tr = Kelvin(t) / kReferenceKelvin;
  const double rhoR = rho / kReferenceDensity;
  // At zero density the exponent vanishes and the dilute-gas factor alone remains.
  return std::sqrt(Tr) / SumOfTerms<DiluteTerms>(1.0 / Tr, 1.0) *
         std::exp(rhoR * SumOfTerms<DenseTerms>(1.0 / Tr - 1.0, rhoR - 1.0));
}

/// The reduced conductivity that density fluctuations add around the critical point.
double CriticalEnhancement(const ConductivityContext& context, double rho, double t) {
  const double Tr = Kelvin(t) / kReferenceKelvin;
  const double rhoR = rho / kReferenceDensity;
  // Stays reduced, without the factor in Pa s, as the term below is itself reduced.
  const double viscosity = Background<kViscosityDilute, kViscosityDense>(rho, t);
  const double dpdT = DpDtAtContext(context, t, rho) * kReferenceKelvin / kReferencePascal;
  // The reduced compressibility, rhoR times d(rhoR)/d(pR), rewritten with d(rho) = -rho^2 dv. A
  // stable state has a negative dv/dp, so the minus sign makes the base of the fractional power
  // positive.
  const double chi = -rho * rhoR * rhoR * DvDpAtContext(context, t, rho) * kReferencePascal;
  // The exponential confines the term to the critical neighbourhood: at Tr = 1.1 and rhoR = 2 it
  // is exp(-0.1866 - 1), about 0.31. The density must be above zero, since it divides here.
  return 0.0013848 / viscosity * IntegerPower<2>(Tr / rhoR * dpdT) * SteamPower(chi, 0.4678) * std::sqrt(rhoR) *
         std::exp(-18.66 * IntegerPower<2>(Tr - 1.0) - IntegerPower<4>(rhoR - 1.0));
}

// Region 3's equation is explicit in density and the others in pressure, so either rho or
// context.p goes unused. A failed region yields its code, which the critical term would take for a
// derivative; SinglePhase therefore turns such regions away first.
double AtContext(SteamPropertyCode code, const ConductivityContext& context, double t, double rho) {
  switch (context.region) {
    case Region::Liquid: return Region1Property(code, context.p, t);
    case Region::Vapour: return Region2Property(code, context.p, t);
    case Region::NearCritical: return Region3Property(code, rho, t);
    case Region::HighTemperature: return Region5Property(code, context.p, t);
    default: return CodeOf(context.region);
  }
}

enum class Transport { Viscosity, Conductivity };

double Evaluate(Transport property, const ConductivityContext& context, double v, double t) {
  return property == Transport::Viscosity ? ViscosityRhoT(1.0 / v, t) : ConductivityRhoT(context, 1.0 / v, t);
}

double SinglePhase(Transport property, Side side, double p, double t) {
  const double highest = property == Transport::Viscosity ? 900.0 : 800.0;  // C
  const Location found = IF97Region(p, t);
  // Vapour at 850 C passes this limit for viscosity but not for conductivity. Liquid has no limit
  // of its own here and is left to the region and phase tests.
  if (side == Side::Vapour && t > highest) return kTemperatureOutOfRange;
  if (Failed(found.region)) return CodeOf(found.region);
  if (const int refusal = TestPhase(side, found.side)) return refusal;
  return Evaluate(property, {found.region, p}, VptSub(p, t).value, t);
}

/// Without the phase test: just below the triple point the sublimation pressure lies on IF97's liquid side.
double Saturated(Transport property, Side side, SaturationClass saturation, double ps, double ts) {
  const bool liquid = side == Side::Liquid;
  // The small shift places the volume on the wanted side of the line, where rounding could
  // otherwise pick the other phase's equation. The formula itself is then evaluated at ts.
  const double t = liquid ? ts - kSaturationOffset : ts + kSaturationOffset;
  const double v = UntestedProperty(SteamPropertyCode::Volume, side, ps, t);
  // Must come before the reciprocal is taken, which would turn the code into a plausible density.
  if (IsFailureCode(v)) return v;
  const Region outsideRegion3 = liquid ? Region::Liquid : Region::Vapour;
  return Evaluate(property, {saturation == SaturationClass::Region3 ? Region::NearCritical : outsideRegion3, ps}, v,
                  ts);
}

double SaturatedAtPressure(Transport property, Side side, double p) {
  const SaturationClass saturation = PressureClass(p);
  return Failed(saturation) ? CodeOf(saturation) : Saturated(property, side, saturation, p, SatTemperature(p));
}

// A negative saturation pressure is a failure code and is handed on unchanged.
double SaturatedAtTemperature(Transport property, Side side, double t) {
  const double ps = pSatSub(t);
  return ps < 0.0 ? ps : Saturated(property, side, TemperatureClass(t), ps, t);
}

}  // namespace

double DpDtAtContext(const ConductivityContext& context, double t, double rho) {
  return AtContext(SteamPropertyCode::DpDt, context, t, rho);
}

double DvDpAtContext(const ConductivityContext& context, double t, double rho) {
  return AtContext(SteamPropertyCode::DvDp, context, t, rho);
}

// For industrial use the viscosity goes without a critical enhancement.
double ViscosityRhoT(double rho, double t) {
  return Background<kViscosityDilute, kViscosityDense>(rho, t) * kReferenceViscosity;
}

// Both parts are reduced by the same reference conductivity, so they are added first and scaled
// once.
double ConductivityRhoT(const ConductivityContext& context, double rho, double t) {
  return (Background<kConductivityDilute, kConductivityDense>(rho, t) + CriticalEnhancement(context, rho, t)) *
         kReferenceConductivity;
}

// IAPWS Release on Surface Tension of Ordinary Water Substance (1994).
double SurfaceTension(double t) {
  const double tau = 1.0 - Kelvin(t) / kCriticalKelvin;
  // At tau = 0.5 this gives about 0.0679 N/m. From the critical temperature up there is no
  // surface, and the zero also keeps a negative base out of the fractional power.
  return tau > 0.0 ? 0.2358 * SteamPower(tau, 1.256) * (1.0 - 0.625 * tau) : 0.0;
}

// IAPWS Release on the Static Dielectric Constant (1997), with the values of the constants that it was fitted with.
double DielectricConstantRhoT(double rho, double t) {
  constexpr double kAvogadro = 6.0221367e23;            // 1/mol
  constexpr double kBoltzmann = 1.380658e-23;           // J/K
  constexpr double kPermittivity = 8.854187817620e-12;  // C2/(J m)
  constexpr double kPolarizability = 1.636e-40;         // C2 m2/J
  constexpr double kDipoleMoment = 6.138e-30;           // C m
  constexpr double kMolarMass = 0.018015268;            // kg/mol

  const double T = Kelvin(t);
  const double delta = rho / kCriticalDensity;
  // The fourth root makes whole powers of the argument quarter powers of the temperature ratio.
  // The last term needs T above 228 K, where its base reaches zero.
  const double g = 1.0 + SumOfTerms<kHarrisAlder>(delta, std::sqrt(std::sqrt(kCriticalKelvin / T))) +
                   kHarrisAlderSupercooled * delta * SteamPower(T / 228.0 - 1.0, -1.2);
  const double molecules = kAvogadro * rho / kMolarMass;  // 1/m3
  // A carries the permanent dipoles, weighted by their correlation g, and fades as 1/T; B carries
  // the induced polarization and depends on density alone.
  const double A = molecules * kDipoleMoment * kDipoleMoment * g / (kPermittivity * kBoltzmann * T);
  const double B = molecules * kPolarizability / (3.0 * kPermittivity);
  const double root = std::sqrt(9.0 + 2.0 * A + 18.0 * B + A * A + 10.0 * A * B + 9.0 * B * B);
  // At zero density A and B vanish, root is 3 and the result is 1, as for a vacuum. B is about
  // 0.21 at 1000 kg/m3, well short of the 1 at which the denominator would vanish.
  return (1.0 + A + 5.0 * B + root) / (4.0 - 4.0 * B);
}

double ViscptgSub(double p, double t) { return SinglePhase(Transport::Viscosity, Side::Vapour, p, t); }
double ViscptlSub(double p, double t) { return SinglePhase(Transport::Viscosity, Side::Liquid, p, t); }
double LambdaptgSub(double p, double t) { return SinglePhase(Transport::Conductivity, Side::Vapour, p, t); }
double LambdaptlSub(double p, double t) { return SinglePhase(Transport::Conductivity, Side::Liquid, p, t); }

// Takes no side and makes no phase test: the phase is whichever VptSub finds at (p, t).
double StaticDielectricConstantSub(double p, double t) {
  if (t > kRegion5Temperature) return kTemperatureOutOfRange;
  const double v = VptSub(p, t).value;
  return IsFailureCode(v) ? v : DielectricConstantRhoT(1.0 / v, t);
}

double ViscpSatgSub(double p) { return SaturatedAtPressure(Transport::Viscosity, Side::Vapour, p); }
double ViscpSatlSub(double p) { return SaturatedAtPressure(Transport::Viscosity, Side::Liquid, p); }
double VisctSatgSub(double t) { return SaturatedAtTemperature(Transport::Viscosity, Side::Vapour, t); }
double VisctSatlSub(double t) { return SaturatedAtTemperature(Transport::Viscosity, Side::Liquid, t); }
double LambdapSatgSub(double p) { return SaturatedAtPressure(Transport::Conductivity, Side::Vapour, p); }
double LambdapSatlSub(double p) { return SaturatedAtPressure(Transport::Conductivity, Side::Liquid, p); }
double LambdatSatgSub(double t) { return SaturatedAtTemperature(Transport::Conductivity, Side::Vapour, t); }
double LambdatSatlSub(double t) { return SaturatedAtTemperature(Transport::Conductivity, Side::Liquid, t); }

// The range is tested here because SurfaceTension answers a plain zero above the critical
// temperature, which a caller could not tell from a valid result.
double SigmatSub(double t) {
  const SaturationClass saturation = TemperatureClass(t);
  return Failed(saturation) ? CodeOf(saturation) : SurfaceTension(t);
}

}  // namespace kalvor::steam
