// The properties of a mechanical mixture of solids, each with cp = a + b T + c / T^2 (Maier and Kelley, 1932).
#include "compounds/database/solid_data.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "fuels/mass_fractions.h"
#include "fuels/solids_composition.h"

namespace kalvor {

KALVOR_UNIT("PROPLIB1");

namespace {

/// The data of the solids, weighted by mass.
struct MeanSolid {
  double h0 = 0.0;  ///< at 25 C, kJ/kg
  double s0 = 0.0;  ///< at 25 C, kJ/(kg K)
  double a = 0.0, b = 0.0, c = 0.0;
  double v = 0.0;  ///< m3/kg
};

/// `perKg(mean)` of the normalised solids, in the unit asked for.
template <class Property>
double SolidsProperty(const TSolidsComposition& amounts, Basis unit, Property perKg) {
  const TSolidsComposition solids = Normalised(amounts);
  MeanSolid mean;
  for (const int ID : solids.SolidIDs()) {
    const double w = solids.MassFraction[ID];
    const SolidFormationData formation = Comp_SolidFormationData(ID);
    const SolidHeatCapacity cp = Comp_SolidCpCoef(ID);
    mean.h0 += w * (formation.Hf + formation.HCorr);
    mean.s0 += w * (formation.Sf + formation.SCorr);
    mean.a += w * cp.a;
    mean.b += w * cp.b;
    mean.c += w * cp.c;
    mean.v += w * Comp_VSolid(ID);
  }
  return FromPerKg(solids, unit, perKg(mean));
}

const TSolidsComposition& Checked(const TSolidsComposition* solids, std::string_view title) {
  if (solids == nullptr) throw ESimError(title, {"Solids composition object not assigned."});
  return *solids;
}

}  // namespace

// The integral of cp starts at 298.16 K; the other two constants are its square and its reciprocal, rounded.
double TSolidsComposition::HSolid(Basis unit, double t) const {
  KALVOR_ROUTINE("TSolidsComposition.HSolid");
  return SolidsProperty(*this, unit, [T = Kelvin(t)](const MeanSolid& m) {
    return m.h0 + m.a * (T - 298.16) + m.b / 2.0 * (T * T - 88899.4) - m.c * (DivDbl(1.0, T) - 0.003354);
  });
}

// That of cp / T starts at 298.15 K; the other two constants are its logarithm and its inverse square.
double TSolidsComposition::SSolid(Basis unit, double t) const {
  KALVOR_ROUTINE("TSolidsComposition.SSolid");
  return SolidsProperty(*this, unit, [T = Kelvin(t)](const MeanSolid& m) {
    return m.s0 + m.a * (ELog(T) - 5.69759672) + m.b * (T - 298.15) - m.c / 2.0 * (1.0 / (T * T) - 1.12494262e-5);
  });
}

double TSolidsComposition::CpSolid(Basis unit, double t) const {
  KALVOR_ROUTINE("TSolidsComposition.CpSolid");
  return SolidsProperty(*this, unit,
                        [T = Kelvin(t)](const MeanSolid& m) { return m.a + m.b * T + DivDbl(m.c, T * T); });
}

double TSolidsComposition::VSolid(Basis unit, double /*t*/) const {
  KALVOR_ROUTINE("TSolidsComposition.VSolid");
  return SolidsProperty(*this, unit, [](const MeanSolid& m) { return m.v; });
}

double HSolid(const TSolidsComposition* solids, Basis unit, double t) {
  KALVOR_ROUTINE("HSolid");
  return Checked(solids, "ERROR IN HSOLID FUNCTION").HSolid(unit, t);
}

double SSolid(const TSolidsComposition* solids, Basis unit, double t) {
  KALVOR_ROUTINE("SSolid");
  return Checked(solids, "ERROR IN SSOLID FUNCTION").SSolid(unit, t);
}

double CpSolid(const TSolidsComposition* solids, Basis unit, double t) {
  KALVOR_ROUTINE("CpSolid");
  return Checked(solids, "ERROR IN CpSOLID FUNCTION").CpSolid(unit, t);
}

double VSolid(const TSolidsComposition* solids, Basis unit, double t) {
  KALVOR_ROUTINE("VSolid");
  return Checked(solids, "ERROR IN VSOLID FUNCTION").VSolid(unit, t);
}

}  // namespace kalvor
