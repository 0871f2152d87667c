// Enthalpy, Gibbs energy and volume of a liquid as a solution in water.
//
// Each is summed per kg of water along the path by which the solution could be made: liquid water and ideal gases, the
// gases dissolved, the molecules dissociated, and last the departure from the ideal solution.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/models/aqueous_model.h"
#include "mixtures/models/liquid_water.h"
#include "steam/steam.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

constexpr double kMolPerKmol = 1000.0;
/// Keeps a pressure clear of the saturation line of water.
constexpr double kIntoLiquidWater = 1.001;

const TCompound& Water() { return Compound(id::kH2O); }

/// The pressure below which the steam tables have no liquid at t. They start at the triple point.
double BoilingPressure(double t) { return steam::pSat(LimitToRange(0.011, 373.946, t)); }

/// The pressure for the water of a solution, which may be a little above the boiling point of pure water.
double SolventPressure(double p, double t) { return std::max(p, kIntoLiquidWater * BoilingPressure(t)); }

/// The same for a liquid that is taken as water.
double PureWaterPressure(double p, double t) { return kIntoLiquidWater * std::max(p, BoilingPressure(t)); }

bool TakenAsWater(const TComposition& liquid) {
  return liquid.IsPureWater() || Thermodynamics == Thermo::FastThermodynamics;
}

/// The kmol of liquid that hold a kg of water. Raises for a liquid without water.
double KmolPerKgOfWater(const TComposition& liquid) { return DivDbl(1.0, liquid[id::kH2O] * Water().GetMW()); }

const AqueousState& SpeciesOf(TComposition& liquid, Speciation speciation, double p, double T) {
  if (speciation == Speciation::Determine) TAqueousModel::DetermineAqueousCompounds(liquid, p, T);
  return liquid.Aqueous();
}

/// The sum of x_i property(compound i) over the compounds that dissolve from the gas.
template <class Property>
double SumOverGases(const TComposition& liquid, const Property& property) {
  double sum = 0.0;
  for (const int i : liquid.Present()) {
    const TCompound& compound = CompoundAt(i);
    if (i != id::kH2O && !compound.Electrolyte) sum += liquid[i] * property(compound);
  }
  return sum;
}

/// The logarithm of a solute's fugacity per unit molality in the ideal solution.
double LnHenry(int species, const SpeciesVector& m, const BrelviOConnell& solvent, double p, double T) {
  const TMolecularSolute& solute = AqueousSolute(species);
  return ELog(solute.FugPureSpecies(m, solvent.PartialMolarVolume(solute.Volume), p, T));
}

/// Moles of a species in a kg of water.
double AmountOf(int species, const SpeciesVector& m) { return species == aq::kH2O ? kWaterMolality : m[species]; }

// Enthalpies, kJ per kg of water

/// The change of a solute's ln H over the step dT below T, K^-1. H holds its value below the lowest temperature of
/// its correlation, the ice point, where this solution is still liquid; a step reaching below that point would lose
/// the heat of solution, so there the step is taken at that point instead.
double LnHenrySlope(int species, const SpeciesVector& m, const BrelviOConnell& solvent,
                    const BrelviOConnell& coolerSolvent, double p, double T, double dT) {
  const double lowest = AqueousSolute(species).TMin + dT;
  if (T < lowest) return LnHenrySlope(species, m, BrelviOConnell(lowest), BrelviOConnell(lowest - dT), p, lowest, dT);
  return (LnHenry(species, m, solvent, p, T) - LnHenry(species, m, coolerSolvent, p, T - dT)) / dT;
}

/// That of dissolving the gases as molecules, and that of the solid electrolytes.
double DissolutionEnthalpy(const AqueousState& solution, double p, double t) {
  constexpr double dT = 0.001;
  const double T = Kelvin(t);
  const SpeciesVector& m = solution.Molality;
  const BrelviOConnell solvent(T), coolerSolvent(T - dT);
  double sum = 0.0;
  for (int j = 1; j <= aq::kLastSpecies; ++j) {
    if (solution.Total[j] == 0.0) continue;
    const TAqueousSpecies& species = AqueousSpeciesRegistry(j);
    if (species.IsMolecularSolute) {
      const double slope = LnHenrySlope(j, m, solvent, coolerSolvent, p, T, dT);
      sum -= solution.Total[j] * VantHoffEnthalpy(slope, T);
    } else if (species.IsElectrolyte) {
      sum += m[species.AssociatedIndex] * species.Compound->Hpts(Basis::PerKmol, p, t) / kMolPerKmol;
    }
  }
  return sum;
}

/// That of forming the ions. Of the protons that the acids give off, all that are not left have met hydroxide.
double DissociationEnthalpy(const SpeciesVector& m, double T) {
  double sum = 0.0;
  double protons = 0.0;
  for (int j = aq::kFirstCation; j <= aq::kLastAnion; ++j) {
    if (j == aq::kH || j == aq::kOH || m[j] == 0.0) continue;
    const TIon& ion = AqueousIon(j);
    const TAqueousSpecies& parent = AqueousSpeciesRegistry(ion.Parent);
    sum += m[j] * (ion.dHDissociation(T) + (parent.IsIon ? parent.dHDissociation(T) : 0.0));
    if (ion.IsAnion) protons += m[j] * std::abs(ion.Charge);
  }
  return sum - (protons - m[aq::kH]) * AqueousIon(aq::kH).dHDissociation(T);
}

/// -R T^2 times the sum of n dln(gamma)/dT, over 1 K.
double ExcessEnthalpy(const SpeciesVector& m, double p, double T) {
  const SpeciesVector gamma = TAqueousModel::ActivitiesOf(m, p, T).Gamma;
  const SpeciesVector cooler = TAqueousModel::ActivitiesOf(m, p, T - 1.0).Gamma;
  double slope = 0.0;
  for (int j = 1; j <= aq::kLastSpecies; ++j) slope += AmountOf(j, m) * ELog(gamma[j] / cooler[j]);
  return -VantHoffEnthalpy(slope, T);
}

// Gibbs energy

/// The standard chemical potentials of the species, kJ/mol. Those of the solutes and their ions count from the ideal
/// gas at 1 bar, and that of H+ is 0.
SpeciesVector StandardPotentials(const SpeciesVector& m, double p, double t) {
  using namespace aq;
  const double T = Kelvin(t);
  const double RT = kGasConstantKJ * T / kMolPerKmol;
  const BrelviOConnell solvent(T);
  SpeciesVector mu{};
  mu[kH2O] = Water().Gptl(Basis::PerKmol, SolventPressure(p, t), t) / kMolPerKmol;
  for (int j = 1; j <= kLastSpecies; ++j) {
    const TAqueousSpecies& species = AqueousSpeciesRegistry(j);
    if (species.IsMolecularSolute) mu[j] = RT * LnHenry(j, m, solvent, p, T);
    if (species.IsElectrolyte) mu[j] = species.Compound->Gpts(Basis::PerKmol, p, t) / kMolPerKmol;
  }

  const auto dG = [&](int ion) { return -RT * ELog(AqueousIon(ion).KDissociation(T)); };
  mu[kOH] = dG(kH) + mu[kH2O];
  for (const int ion : {kHS, kCN, kCl}) mu[ion] = dG(ion) + mu[AqueousIon(ion).Parent];
  for (const int ion : {kHCO3, kHSO3, kHSO4}) mu[ion] = dG(ion) + mu[AqueousIon(ion).Parent] + mu[kH2O];
  for (const int ion : {kCO3, kS, kSO3, kSO4}) mu[ion] = dG(ion) + mu[AqueousIon(ion).Parent];
  mu[kNa] = AqueousIon(kNa).dGDissociation(T) + mu[kNaOH] - mu[kOH];
  mu[kNH4] = dG(kNH4) + mu[kNH3] + mu[kH2O] - mu[kOH];
  mu[kNH2CO2] = dG(kNH2CO2) + mu[kNH3] + mu[kHCO3] - mu[kH2O];
  return mu;
}

/// The sum of the chemical potentials of the water and of all that is dissolved in it, kJ per kg of water.
double SumOfPotentials(const SpeciesVector& m, double p, double t) {
  constexpr double kNegligibleMolality = 1e-9;
  const double T = Kelvin(t);
  const double RT = kGasConstantKJ * T / kMolPerKmol;
  const SpeciesVector mu = StandardPotentials(m, p, t);
  const Activities activities = TAqueousModel::ActivitiesOf(m, p, T);
  double sum = kWaterMolality * (mu[aq::kH2O] + RT * ELog(activities.WaterActivity));
  for (int j = aq::kH2O + 1; j <= aq::kLastSpecies; ++j) {
    if (NonElectrolyteRoute && AqueousSpeciesRegistry(j).IsIon) continue;
    if (m[j] > kNegligibleMolality) sum += m[j] * (mu[j] + RT * ELog(activities.Gamma[j] * m[j]));
  }
  return sum;
}

// Volume

/// What the ions add to a kg of water, m3: their own volumes, and R T times the sum of n dln(gamma)/dp over 1 bar.
double IonicVolume(const SpeciesVector& m, double p, double T) {
  constexpr double kM3PerCm3 = 1e-6;
  const SpeciesVector gamma = TAqueousModel::ActivitiesOf(m, p, T, SolventState::AtPressure).Gamma;
  const SpeciesVector compressed = TAqueousModel::ActivitiesOf(m, p + 1.0, T, SolventState::AtPressure).Gamma;
  double volume = 0.0;
  double slope = kWaterMolality * ELog(compressed[aq::kH2O] / gamma[aq::kH2O]);
  for (int j = aq::kFirstCation; j <= aq::kLastAnion; ++j) {
    volume += m[j] * AqueousIon(j).Volume * kM3PerCm3;
    slope += m[j] * ELog(compressed[j] / gamma[j]);
  }
  return volume + kGasConstant * T * slope / (kMolPerKmol * kPascalPerBar);
}

}  // namespace

double TComposition::HSolution(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TComposition.HSolution");
  if (TakenAsWater(*this)) return InUnit(unit, Water().Hptl(Basis::PerKmol, PureWaterPressure(p, t), t));
  const double T = Kelvin(t);
  const double kmol = KmolPerKgOfWater(*this);
  const AqueousState& solution = SpeciesOf(*this, speciation, p, T);
  const double gases = SumOverGases(*this, [T](const TCompound& gas) { return gas.HGasId(T); });
  double h = Water().Hptl(Basis::PerKg, SolventPressure(p, t), t) + DissolutionEnthalpy(solution, p, t);
  if (!NonElectrolyteRoute) h += DissociationEnthalpy(solution.Molality, T) + ExcessEnthalpy(solution.Molality, p, T);
  return InUnit(unit, gases + h / kmol);
}

// It always takes the species that the composition holds.
double TComposition::GSolution(Basis unit, Speciation, double p, double t) {
  KALVOR_ROUTINE("TCompound.GSolution");
  if (TakenAsWater(*this)) return InUnit(unit, Water().Gptl(Basis::PerKmol, PureWaterPressure(p, t), t));
  const double kmol = KmolPerKgOfWater(*this);
  const double gases = SumOverGases(*this, [t](const TCompound& gas) { return gas.GGasId(1.0, Kelvin(t)); });
  return InUnit(unit, gases + SumOfPotentials(Aqueous().Molality, p, t) / kmol);
}

// The volume of dissolved molecules is neglected.
double TComposition::VSolution(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TComposition.VSolution");
  if (TakenAsWater(*this)) return InUnit(unit, Water().Vptl(Basis::PerKmol, PureWaterPressure(p, t), t));
  constexpr double kHottestLiquid = 373.0;
  const double kmol = KmolPerKgOfWater(*this);
  const AqueousState& solution = SpeciesOf(*this, speciation, p, Kelvin(t));
  const double tLiquid = std::min(t, kHottestLiquid);
  double v = Water().Vptl(Basis::PerKg, PureWaterPressure(p, tLiquid), tLiquid);
  if (!NonElectrolyteRoute) v += IonicVolume(solution.Molality, p, Kelvin(t));
  return InUnit(unit, v / kmol);
}

}  // namespace kalvor
