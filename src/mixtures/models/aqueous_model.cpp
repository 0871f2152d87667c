// The fugacities and the activities of the aqueous model.

#include "mixtures/models/aqueous_model.h"

#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/route.h"
#include "mixtures/models/liquid_water.h"
#include "steam/steam.h"

namespace kalvor {

// Turns the dissolved species of an aqueous liquid into fugacity coefficients, and their
// molalities into activities. CalcFugCoefs first has the species settled in the liquid's
// Aqueous(), then takes each compound's coefficient as if it were undissociated and scales it by
// the share that is still molecular. The activities come from ActivitiesOf; CalculateGammas stores
// them with the carbamate, and RelaxGammas damps them while species and ionic strength are
// iterated. The globals Thermodynamics and IceFraction also enter the coefficients, so they must
// hold the right values during a call.
KALVOR_UNIT("PROPLB0");

namespace {

/// The fugacity coefficients that the compounds of a liquid have in their undissociated form.
class UndissociatedFugacity {
 public:
  // Keeps references to the model and the solution, so it must not outlive them, and the activity
  // coefficients must be settled before `Of` is called.
  UndissociatedFugacity(const TAqueousModel& model, const AqueousState& solution, double p, double T)
      : model_(model), solution_(solution), p_(p), T_(T), solvent_(T) {}

  double Of(int position) const {
    if (position == id::kH2O) return OfWater();
    const TCompound& compound = CompoundAt(position);
    return compound.SolubleGas ? OfSolubleGas(AqueousSolute(compound.AqueousSpeciesIndex)) : OfInsoluble(compound);
  }

 private:
  static bool Ideal() { return Thermodynamics == Thermo::IdealGas; }
  double Gamma(int species) const { return Ideal() ? 1.0 : solution_.Gamma[species]; }

  double OfWater() const {
    constexpr double kHighestSaturationPressure = 220.0;  // bar
    constexpr double kHottestLiquid = 373.0;              // C
    PhaseState state = PhaseState::Found;
    // The activity coefficient lowers or raises the vapour pressure itself, so it also acts on the
    // saturated coefficient and the Poynting factor below. The two limits lie just under the
    // critical point of water and keep the steam functions on the liquid's side of it.
    const double ps = model_.pSatPureLiq(id::kH2O, state, T_) * Gamma(aq::kH2O);
    const double phiSat = Ideal() ? 1.0 : steam::FugCoefSteam(std::min(ps, kHighestSaturationPressure));
    const double v = kSolventMolarMass * V0l(std::min(Celsius(T_), kHottestLiquid));
    return DivDbl(ps, p_) * phiSat * PoyntingFactor(v, p_ - ps, T_);
  }

  double OfSolubleGas(const TMolecularSolute& solute) const {
    const double henry = solute.pSatPureSpecies(solution_.Molality, T_) * Gamma(solute.Index);
    // The pressure correction counts from the solvent's own saturation pressure, not from that of
    // the gas.
    const double poynting = PoyntingFactor(solvent_.PartialMolarVolume(solute.Volume), p_ - solvent_.pSat(), T_);
    // Ice takes up no gas, so the solute crowds into the remaining water: with an ice fraction of
    // 0.2 its coefficient rises by a factor of 1.25.
    return DivDbl(DivDbl(henry, p_) * poynting, 1.0 - IceFraction);
  }

  /// A stand-in vapour pressure that rises with temperature, so that the searches for saturation points keep a slope.
  double OfInsoluble(const TCompound& compound) const {
    const double at373Kelvin = compound.Volatile ? 1e12 : 1e-15;
    // The exponential is 1 at 373 K and about 0.94 at 300 K, a slope too gentle to move the
    // compound into the other phase.
    return DivDbl(at373Kelvin * std::exp(100.0 * (1.0 / 373.0 - DivDbl(1.0, T_))), p_);
  }

  const TAqueousModel& model_;
  const AqueousState& solution_;
  double p_, T_;
  BrelviOConnell solvent_;
};

/// The share of a compound that is dissolved as molecules.
double UndissociatedFraction(const AqueousState& solution, const TCompound& compound) {
  // With 0.02 mol/kg left as molecules out of 0.1 the share is 0.2. A gas with a total of 0 gets
  // 1, which avoids 0/0 and leaves its coefficient as it is.
  const double total = solution.Total[compound.AqueousSpeciesIndex];
  return compound.SolubleGas && total > 0.0 ? solution.Molality[compound.AqueousSpeciesIndex] / total : 1.0;
}

/// The molecular species from which an ion comes, through its parents; a molecule itself.
int SourceSpecies(int species) {
  while (AqueousSpeciesRegistry(species).IsIon) species = AqueousIon(species).Parent;
  // An ion whose parent is itself an ion climbs further, so every chain of parents has to end at a
  // molecule or the loop would not.
  return species;
}

double IonicStrength(const SpeciesVector& molality) {
  constexpr double kHighest = 2.0;  // mol/kg: the range of the ion-pair parameters
  double sum = 0.0;
  // The charge counts squared: 0.1 mol/kg each of a doubly charged cation and anion give (0.4 +
  // 0.4) / 2 = 0.4.
  for (int i = aq::kFirstCation; i <= aq::kLastAnion; ++i) sum += Square(AqueousIon(i).Charge) * molality[i];
  return std::min(sum / 2.0, kHighest);
}

}  // namespace

PositionVector TAqueousModel::CalcFugCoefs(TComposition& mix, MixPhase, double p, double T, TrialPH* trial) const {
  KALVOR_ROUTINE("TAqueousModel.CalcFugCoefs");
  // Must come before the solution is read, since it fills in the molalities and totals used below.
  DetermineAqueousCompounds(mix, p, T, trial);
  PositionVector phi;
  if (!OnAqueousRoute()) return phi;

  const AqueousState& solution = mix.Aqueous();
  if (trial != nullptr && trial->reuse) {
    // Between trials that differ only in pH the undissociated coefficients stay the same, and only
    // the shares change. `reuse` therefore needs a basePhi from an earlier call with the same
    // activities, p and T.
    phi = trial->basePhi;
  } else {
    const UndissociatedFugacity fugacity(*this, solution, p, T);
    for (const int i : mix.Present()) phi[i] = fugacity.Of(i);
    // Stored before the shares are multiplied in; otherwise a reuse would apply them twice.
    if (trial != nullptr) trial->basePhi = phi;
  }
  for (const int i : mix.Present()) phi[i] *= UndissociatedFraction(solution, CompoundAt(i));
  return phi;
}

double TAqueousModel::MolalityFactor(const TComposition& mix, int position, double T, double fH2O) const {
  // Below a water fraction of 0.8 the factor stops falling: it is 49.96 at 0.9 and 44.40 at both
  // 0.8 and 0.5.
  const double factor = 55.5062 * std::max(mix[id::kH2O], 0.8);
  // In the vapour, sulphur trioxide is in equilibrium with sulphuric acid.
  return position == id::kSO3 ? factor * (1.0 + DivDbl(KH2SO4(T), fH2O)) : factor;
}

double TAqueousModel::pSatPureLiq(int position, PhaseState& state, double T) const {
  KALVOR_ROUTINE("TAqueousModel.pSatPureLiq");
  const TCompound& compound = CompoundAt(position);
  state = T < compound.GetTCrit() ? PhaseState::Found : PhaseState::Supercritical;
  if (state == PhaseState::Found) return compound.pSat(Celsius(T));
  return position == id::kH2O ? PseudoSaturationPressure(compound.GetpCrit(), T / compound.GetTCrit()) : 0.0;
}

// Pitzer, J. Phys. Chem. 77 (1973) 268, with alpha = 2.
Activities TAqueousModel::ActivitiesOf(const SpeciesVector& molality, double p, double T, SolventState solvent) {
  constexpr double b = 1.2;
  const double A_phi = DebyeHueckelA(p, T, solvent) / 3.0;
  // Everything below is built on this limited ionic strength. At 0 the terms X, F, G1 and G2 all
  // vanish.
  const double I = IonicStrength(molality);
  const double s = SqrRoot(I);
  const double D = 1.0 + b * s;
  const double lnD = ELog(D);
  const double e = std::exp(-2.0 * s);
  const double G2 = 1.0 - (1.0 + 2.0 * s + 2.0 * I) * e;
  const PitzerTerms terms = {
      .I = I,
      .X = -A_phi * (4.0 * I / b) * lnD,
      .F = -2.0 * A_phi * (s / D + (2.0 / b) * lnD),
      .G1 = 1.0 - (1.0 + 2.0 * s) * e,
      .G2 = G2,
      .AllPairs = SumOverAllPairs(molality, G2, T),
  };

  Activities activities;
  activities.IonicStrength = I;
  // The activity of water takes other values in the same fields: G1 is 0 and G2 holds the bare
  // exponential.
  activities.WaterActivity = TWater::Activity(molality, {.I = I, .X = terms.X, .F = terms.F, .G1 = 0.0, .G2 = e}, T);
  activities.Gamma[aq::kH2O] = TWater::GammaOfActivity(molality, activities.WaterActivity);
  for (int k = aq::kH2O + 1; k <= aq::kLastSpecies; ++k) {
    // A species of a compound that the liquid does not hold has none of it at any pH, and stays ideal.
    if (molality[k] == 0.0 && molality[SourceSpecies(k)] == 0.0) continue;
    // An ion at zero molality gets a coefficient too if its source is present, because a shift in
    // pH can form it.
    activities.Gamma[k] = AqueousSpeciesRegistry(k).GammaI(molality, terms, T);
  }
  return activities;
}

void TAqueousModel::CalculateGammas(TComposition& liquid, double p, double T) {
  KALVOR_ROUTINE("TAqueousModel.CalculateGammas");
  AqueousState& solution = liquid.Aqueous();
  const SpeciesVector& m = solution.Molality;
  // Replaces only the Activities part of the state, so the molalities that `m` refers to survive.
  // The carbamate below needs the new coefficients and must follow.
  static_cast<Activities&>(solution) = ActivitiesOf(m, p, T);

  // NH3 + HCO3- = NH2CO2- + H2O
  const SpeciesVector& gamma = solution.Gamma;
  const double reactants = gamma[aq::kNH3] * m[aq::kNH3] * gamma[aq::kHCO3] * m[aq::kHCO3];
  const double carbamate =
      reactants * AqueousIon(aq::kNH2CO2).KDissociation(T) / (gamma[aq::kNH2CO2] * solution.WaterActivity);
  // The equilibrium is taken at the present molalities and does not use up NH3 or HCO3-, so the
  // result could exceed what the solution can supply.
  solution.Carbamate = LimitToRange(0.0, solution.MostCarbamate(), carbamate);
}

void TAqueousModel::ResetGammas(TComposition& liquid) {
  AqueousState& solution = liquid.Aqueous();
  static_cast<Activities&>(solution) = Activities();
  solution.Carbamate = 0.0;
}

double TAqueousModel::RelaxGammas(TComposition& liquid, double p, double T, int pass) {
  constexpr int kUndampedPasses = 4;
  constexpr int kLightlyDampedPasses = 8;
  AqueousState& solution = liquid.Aqueous();
  // A copy, because CalculateGammas overwrites the coefficients that the damping needs.
  const SpeciesVector before = solution.Gamma;
  CalculateGammas(liquid, p, T);
  for (int k = 1; k <= aq::kLastSpecies; ++k) {
    double& gamma = solution.Gamma[k];
    if (pass > kUndampedPasses) gamma = (gamma + before[k]) / 2.0;
    // Follows the halving above, so from pass 9 on only a tenth of the change is kept. From 0.5
    // towards 0.7, pass 4 gives 0.7, pass 5 gives 0.6 and pass 9 gives 0.52.
    if (pass > kLightlyDampedPasses) gamma = 0.2 * gamma + 0.8 * before[k];
  }
  return solution.IonicStrength;
}

// Above 573 K it runs on along its slope over the last kelvin, so that the excess enthalpy, its derivative over a
// kelvin, keeps its value there.
double TAqueousModel::DebyeHueckelA(double p, double T, SolventState solvent) {
  constexpr double kHottest = 573.0;  // K
  if (T > kHottest) {
    const double A = DebyeHueckelA(p, kHottest, solvent);
    // Both inner calls are at or below the limit, so the recursion is one deep. At 583 K the
    // result is the value at 573 K plus ten times the last kelvin's rise.
    return A + (A - DebyeHueckelA(p, kHottest - 1.0, solvent)) * (T - kHottest);
  }
  constexpr double kTwoPiAvogadroPerLitre = 3.78437656e21;
  constexpr double kChargeSquaredOverBoltzmann = 0.001671038314317795;  // cm K
  const double Tw = std::max(274.0, T);
  const double t = Celsius(Tw);
  double v, epsilon;
  if (solvent == SolventState::Saturated) {
    v = steam::Vtx(t, 0.0);
    epsilon = 305.7 * std::exp(-std::exp(-12.741 + 0.01875 * Tw) - Tw / 219.0);
  } else {
    const double pSaturated = steam::pSat(t);
    // Keeps the volume that of the liquid when p is at or below saturation: with 10 bar saturated
    // and p at 5 bar, 10.1 bar is used.
    const double pLiquid = std::max(p, 1.01 * pSaturated);
    v = steam::Vptl(pLiquid, t);
    epsilon = steam::StaticDielectricConstant(p > pSaturated ? p : pLiquid, t);
  }
  const double density = DivDbl(1.0, v) / 1000.0;  // g/cm3
  // In cm: about 7.15e-8 for water at 298 K with a dielectric constant of 78.4, which makes the
  // parameter about 1.18.
  const double bjerrumLength = kChargeSquaredOverBoltzmann / (epsilon * Tw);
  return SqrRoot(kTwoPiAvogadroPerLitre * density * bjerrumLength) * bjerrumLength;
}

double TAqueousModel::KWater(double T) {
  // Outside these bounds the value at the nearer one is used. At 298.15 K the fit gives about
  // 1.0e-14.
  const double Tw = LimitToRange(273.15, 498.0, T);
  return std::exp(140.932 - 13445.9 / Tw - 22.4773 * std::log(Tw));
}

}  // namespace kalvor
