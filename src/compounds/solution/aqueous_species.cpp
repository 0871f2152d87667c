/*
 * Evaluates vapour pressures, Henry constants, activity coefficients and reaction equilibria of
 * the species in an aqueous solution. The base class gives neutral answers, and water, solutes and
 * ions override those that apply to them. The activity models walk the molality vector with the
 * SumOver helpers and fetch the other species from the registry, so the registry must be loaded
 * first. The caller supplies the Pitzer terms of the whole solution, which have to belong to the
 * same molalities and temperature as the call.
 */
#include "compounds/solution/aqueous_species.h"

#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/registry.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "foundation/units.h"
#include "steam/steam.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

/// Temperature at which the salting and ion-pair parameters are tabulated, K.
constexpr double kReferenceTemperature = 298.15;

/// The temperature at which the interactions of molecules are taken.
double InteractionTemperature(double T) { return LimitToRange(274.0, 647.0, T); }

/// Sum of m_j term(j) over the species that are present, from `first` to `last`.
template <class Term>
double SumOver(const SpeciesVector& m, int first, int last, const Term& term) {
  double sum = 0.0;
  for (int j = first; j <= last; ++j) {
    // The term is evaluated only for a positive molality, so absent species are neither looked up
    // nor able to raise. Both ends of the range are included.
    if (m[j] > 0.0) sum += m[j] * term(j);
  }
  return sum;
}

/// Sum of m_i term(ion i) over the ions that are present.
template <class Term>
double SumOverIons(const SpeciesVector& m, const Term& term) {
  // Cations and anions occupy the unbroken run of indices 15 to 29, so each index visited is an
  // ion.
  return SumOver(m, aq::kFirstCation, aq::kLastAnion, [&](int i) { return term(AqueousIon(i)); });
}

/// Sum of m_n term(solute n) over the weak electrolytes that are present.
template <class Term>
double SumOverWeakElectrolytes(const SpeciesVector& m, const Term& term) {
  // The range 1 to 14 also holds water, the strong acids and the inert gases; the flag turns their
  // terms into zero before they are fetched as solutes.
  return SumOver(m, 1, aq::kFirstCation - 1,
                 [&](int n) { return AqueousSpeciesRegistry(n).IsWeakElectrolyte ? term(AqueousSolute(n)) : 0.0; });
}

/// Sum of m_j (w0 beta0 + w1 beta1) over the partners j of an ion.
double SumOverPartners(const SpeciesVector& m, const TIon& ion, double w0, double w1, double T) {
  // The weights let one sum serve three uses: (1, G2) for the activity of water, (1, G1 / 2I) for
  // an ion and (0, G2) for the sum over all pairs.
  return SumOver(m, ion.FirstPartner, ion.LastPartner,
                 [&](int j) { return w0 * ion.Beta0(j, T) + w1 * ion.Beta1(j, T); });
}

/// Sum of m_n lambda over the weak electrolytes n, with lambda their interaction with an ion.
double MoleculeIonSum(const SpeciesVector& m, const TIon& ion, double T) {
  return SumOverWeakElectrolytes(m, [&](const TMolecularSolute& solute) { return solute.LambdaIon(ion.Index, T); });
}

// In hundreds of kelvin, held between 273 and 800 K. LimitToRange takes the value last, unlike
// std::clamp.
double ReducedAcidTemperature(double T) { return LimitToRange(2.73, 8.0, T / 100.0); }

}  // namespace

// The member Compound hides the function of the same name, hence the qualified call. The pointer
// does not own the compound.
TAqueousSpecies::TAqueousSpecies(int index, std::string_view name, int compoundId, int associatedIndex)
    : Index(index), AssociatedIndex(associatedIndex), Compound(&kalvor::Compound(compoundId)), Name(name) {}

// Answers for species to which a quantity does not apply. Dissolved NaOH, for example, keeps a
// vapour pressure of 0 and an activity coefficient of 1.
double TAqueousSpecies::pSatPureSpecies(const SpeciesVector&, double) const { return 0.0; }
double TAqueousSpecies::FugPureSpecies(const SpeciesVector&, double, double, double) const { return 0.0; }
double TAqueousSpecies::GammaI(const SpeciesVector&, const PitzerTerms&, double) const { return 1.0; }
double TAqueousSpecies::dHDissociation(double) const { return 0.0; }
double TAqueousSpecies::KDissociation(double) const { return 0.0; }
double TAqueousSpecies::dGDissociation(double) const { return 0.0; }

// Water

TWater::TWater(int index, std::string_view name, int compoundId, int associatedIndex)
    : TAqueousSpecies(index, name, compoundId, associatedIndex) {
  IsWater = true;
}

// The molalities are ignored: solutes act on water through its activity, not through this
// pressure.
double TWater::pSatPureSpecies(const SpeciesVector&, double T) const {
  KALVOR_ROUTINE("TWater.pSatPureSpecies");
  return Compound->pSat(Celsius(T));
}

// Builds ln a as 0.018 times a sum in mol/kg. One mol/kg of solutes without interactions gives
// exp(-0.018) = 0.98216. Interactions involving molecules use the limited temperature Tm, those
// between ions T itself.
double TWater::Activity(const SpeciesVector& m, const PitzerTerms& terms, double T) {
  KALVOR_ROUTINE("TWater.Activity");
  constexpr double kNegligibleMolality = 1e-6;
  constexpr double kKgPerMolOfWater = 0.018;
  const double Tm = InteractionTemperature(T);

  double solutes = 0.0;
  for (int i = aq::kH2O + 1; i <= aq::kLastSpecies; ++i) {
    if (m[i] > kNegligibleMolality) solutes += m[i];
  }
  // Every pair counts from both sides.
  const double withIons = SumOverIons(
      m, [&](const TIon& ion) { return SumOverPartners(m, ion, 1.0, terms.G2, T) + 2.0 * MoleculeIonSum(m, ion, Tm); });
  // The double sum meets a and b in both orders, and each solute with itself once. The interaction
  // of two different molecules is taken as the mean of their self-interactions.
  const double amongMolecules = SumOverWeakElectrolytes(m, [&](const TMolecularSolute& a) {
    return SumOverWeakElectrolytes(
        m, [&](const TMolecularSolute& b) { return (a.LambdaSelf(Tm) + b.LambdaSelf(Tm)) / 2.0; });
  });
  const double sum = -solutes + terms.X - terms.I * terms.F - withIons - amongMolecules;
  // The limits take effect when the sum falls below about -128 or rises above about 38.5.
  return LimitToRange(0.1, 2.0, std::exp(kKgPerMolOfWater * sum));
}

// Divides out the mole fraction of water, with each ion counted as a particle of its own. For 1
// mol/kg of solutes the fraction is 55.506 / 56.506 = 0.98230, so an activity of 0.98216 gives
// 0.99986. Without solutes the fraction is 1.
double TWater::GammaOfActivity(const SpeciesVector& m, double activity) {
  double solutes = 0.0;
  for (int i = aq::kH2O + 1; i <= aq::kLastSpecies; ++i) solutes += m[i];
  const double moleFraction = kWaterMolality / (solutes + kWaterMolality);
  return LimitToRange(0.3, 2.0, activity / moleFraction);
}

double TWater::GammaI(const SpeciesVector& m, const PitzerTerms& terms, double T) const {
  KALVOR_ROUTINE("TWater.GammaI");
  return GammaOfActivity(m, Activity(m, terms, T));
}

// Molecular solutes

TMolecularSolute::TMolecularSolute(int index, std::string_view name, int compoundId, int associatedIndex)
    : TAqueousSpecies(index, name, compoundId, associatedIndex) {
  IsMolecularSolute = true;
}

double TMolecularSolute::pSatPureSpecies(const SpeciesVector&, double T) const {
  KALVOR_ROUTINE("TMolecularSolute.PSatPureSpecies");
  // The two ends differ: above TMax the constant is extrapolated, below TMin it is held at its
  // value there.
  if (T > TMax) return ContinuedHenryConstant(T);
  const double u = std::max(TMin, T) / 100.0;
  double sum = 0.0;
  // Horner's scheme from the highest power down. The test comes before the decrement, so the body
  // sees 5 to 0 and the unsigned counter is not used after it wraps.
  for (size_t power = HenryCoefs.size(); power-- > 0;) sum = sum * u + HenryCoefs[power];
  return Form == HenryForm::Value ? sum : Expon(sum);
}

// Above its range the heat of solution is held at its last value, so that ln H runs on linearly in 1 / T: the constant
// and its slope go on without a step, and so do the enthalpy and the volume of the solution.
double TMolecularSolute::ContinuedHenryConstant(double T) const {
  const double u = TMax / 100.0;
  double sum = 0.0, slope = 0.0;  // the polynomial and its derivative by u
  for (size_t power = HenryCoefs.size(); power-- > 0;) {
    // The slope must be updated first, as it needs the sum of the previous turn. For 1 + 2u + 3u^2
    // at u = 2 the pairs (slope, sum) run (0, 3), (3, 8), (14, 17), which are the derivative and
    // the value.
    slope = slope * u + sum;
    sum = sum * u + HenryCoefs[power];
  }
  const double lnH = Form == HenryForm::Value ? ELog(sum) : sum;
  // Brings both forms to d ln H / dT: a polynomial for H itself needs the division by H, and the
  // 100 comes from u = T / 100.
  const double dlnH_dT = (Form == HenryForm::Value ? DivDbl(slope, sum) : slope) / 100.0;
  // The bracket is zero at TMax, so the curve joins on there. With TMax = 400 K and a slope of
  // 0.01 per kelvin, ln H at 500 K has risen by 0.01 * 160000 * 0.0005 = 0.8, less than the 1.0 of
  // a straight line in T.
  return Expon(lnH + dlnH_dT * TMax * TMax * (1.0 / TMax - 1.0 / T));
}

double TMolecularSolute::FugPureSpecies(const SpeciesVector& m, double v, double p, double T) const {
  KALVOR_ROUTINE("TMolecularSolute.FugPureSpecies");
  // The Henry constant is taken to hold at the vapour pressure of pure water and is carried from
  // there to p. The call is virtual, so for a Sechenov solute it already includes the salting out.
  return pSatPureSpecies(m, T) * PoyntingFactor(v, p - steam::pSat(Celsius(T)), T);
}

// Kept by the strong acids and the Sechenov gases. The latter feel ions through their Henry
// constant, so an interaction here would count the salt twice.
double TMolecularSolute::LambdaIon(int, double) const { return 0.0; }

double TMolecularSolute::GammaI(const SpeciesVector& m, const PitzerTerms&, double T) const {
  KALVOR_ROUTINE("TMolecularSolute.GammaI");
  const double Tm = InteractionTemperature(T);
  const double lnGamma = SumOver(m, 1, aq::kLastSpecies, [&](int j) {
    const TAqueousSpecies& other = AqueousSpeciesRegistry(j);
    if (other.IsIon) return LambdaIon(j, Tm);
    return j == Index || other.IsWeakElectrolyte ? LambdaSelf(Tm) + AqueousSolute(j).LambdaSelf(Tm) : 0.0;
  });
  return LimitToRange(0.5, 2.0, std::exp(lnGamma));
}

void TSaltedSolute::SetSaltingData(double hG0, double hT) {
  hG0_ = hG0;
  hT_ = hT;
}

double TSaltedSolute::SaltingCoefficient(int ion, double T) const {
  // The ion's and the gas's parameters add up, and only the gas's varies with temperature. The
  // result is negative when a negative gas parameter outweighs the ion's.
  return AqueousIon(ion).hI + hG0_ + (T - kReferenceTemperature) * hT_;
}

TWeakElectrolyte::TWeakElectrolyte(int index, std::string_view name, int compoundId, int associatedIndex)
    : TSaltedSolute(index, name, compoundId, associatedIndex) {
  IsWeakElectrolyte = true;
}

double TWeakElectrolyte::LambdaIon(int ion, double T) const {
  constexpr double kTwiceLog10OfE = 0.8686;
  // Turns a decimal coefficient into half its natural equivalent: 0.1 becomes 0.115, where 0.1 ln
  // 10 is 0.230.
  return SaltingCoefficient(ion, T) / kTwiceLog10OfE;
}

double TSechenovSolute::pSatPureSpecies(const SpeciesVector& m, double T) const {
  KALVOR_ROUTINE("TSechenov.pSatPureSpecies");
  // The class name is needed to reach the base version; an unqualified call would recurse without
  // end.
  return KSechenov(m, T) * TMolecularSolute::pSatPureSpecies(m, T);
}

double TSechenovSolute::KSechenov(const SpeciesVector& m, double T) const {
  KALVOR_ROUTINE("TSechenov.KSechenov");
  constexpr double kLargestMolality = 10.0;
  double logFactor = 0.0;
  for (int i = aq::kFirstCation; i <= aq::kLastAnion; ++i) {
    // Each ion's molality counts up to 10 mol/kg, which keeps the power of ten within bounds in
    // very strong brines. Two ions at 2 mol/kg with coefficients 0.05 and 0.03 give 0.16, a factor
    // of 1.445.
    if (m[i] != 0.0) logFactor += std::min(m[i], kLargestMolality) * SaltingCoefficient(i, T);
  }
  // A negative sum, which would mean salting in, is replaced by a factor of 1.
  return logFactor > 0.0 ? Power(10.0, logFactor) : 1.0;
}

// Electrolytes and ions

TElectrolyte::TElectrolyte(int index, std::string_view name, int compoundId, int associatedIndex)
    : TAqueousSpecies(index, name, compoundId, associatedIndex) {
  IsElectrolyte = true;
}

TIon::TIon(int index, std::string_view name, int compoundId, int associatedIndex)
    : TElectrolyte(index, name, compoundId, associatedIndex) {
  // The TElectrolyte constructor has just set this flag, so it must be cleared here.
  // SetAqSoluteData relies on that to leave ions alone.
  IsElectrolyte = false;
  IsIon = true;
}

TCation::TCation(int index, std::string_view name, int compoundId, int associatedIndex)
    : TIon(index, name, compoundId, associatedIndex) {
  IsCation = true;
  // The defaults in TIon name the cations as partners, which suits an anion; a cation must turn to
  // the anions.
  FirstPartner = aq::kFirstAnion;
  LastPartner = aq::kLastAnion;
}

TAnion::TAnion(int index, std::string_view name, int compoundId, int associatedIndex)
    : TIon(index, name, compoundId, associatedIndex) {
  IsAnion = true;
}

double TIon::Beta0(int partner, double T) const {
  // A pair that was never loaded yields zeros and so no interaction; an index beyond the table
  // throws.
  const IonPair& pair = Pairs.at(partner);
  return pair.beta0 + (T - kReferenceTemperature) * pair.dbeta0_dT;
}

double TIon::Beta1(int partner, double T) const {
  const IonPair& pair = Pairs.at(partner);
  return pair.beta1 + (T - kReferenceTemperature) * pair.dbeta1_dT;
}

double SumOverAllPairs(const SpeciesVector& m, double G2, double T) {
  // The weight 0 drops beta0, which does not depend on the ionic strength. Callers put the result
  // into PitzerTerms::AllPairs for TIon::GammaI.
  return SumOverIons(m, [&](const TIon& ion) { return SumOverPartners(m, ion, 0.0, G2, T); });
}

double TIon::GammaI(const SpeciesVector& m, const PitzerTerms& terms, double T) const {
  KALVOR_ROUTINE("TIon.GammaI");
  constexpr double kIdealIonicStrength = 1e-4;
  const double I = terms.I;
  if (I < kIdealIonicStrength) return 1.0;

  // Half of this is the change of ionic strength per mol/kg of the ion: 0.5 for Na+, 2 for CO3--.
  // The sign of the charge drops out.
  const double z2 = Charge * Charge;
  const double withPartners = 2.0 * SumOverPartners(m, *this, 1.0, terms.G1 / (2.0 * I), T);
  const double withMolecules = 2.0 * MoleculeIonSum(m, *this, InteractionTemperature(T));
  // Adding this ion raises the ionic strength, which weakens every pair in the solution.
  const double lnGamma = z2 * terms.F / 2.0 + withPartners + withMolecules - z2 * terms.AllPairs / (4.0 * I * I);
  return LimitToRange(0.02, 10.0, std::exp(lnGamma));
}

double TIon::KDissociation(double T) const {
  KALVOR_ROUTINE("TIon.KDissociation");
  const double A = Coefs[0], B = Coefs[1], C = Coefs[2], D = Coefs[3];
  // Outside its range the constant keeps its value at the nearer end.
  const double Tk = LimitToRange(TMin, TMax, T);
  const double u = Tk / 100.0;
  switch (Form) {
    case DissociationForm::Edwards: return Expon(B * ELog(Tk) + A / Tk + C * Tk + D);
    case DissociationForm::Quadratic: return Expon((A * u + B) * u + C);
    // CubicPolynomial takes the constant term first, while Coefs starts with the highest power,
    // hence the reversed order.
    case DissociationForm::Cubic: return Expon(CubicPolynomial(u, D, C, B, A));
  }
  return 0.0;
}

// Differentiates by hand the expressions in KDissociation, so a change to a form there must be
// repeated here. For Edwards, d ln K / dT = -A / T^2 + B / T + C; the forms in u need the division
// by 100. Outside the range the enthalpy at the nearer end is returned, not zero.
double TIon::dHDissociation(double T) const {
  const double A = Coefs[0], B = Coefs[1], C = Coefs[2];
  const double Tk = LimitToRange(TMin, TMax, T);
  const double u = Tk / 100.0;
  switch (Form) {
    case DissociationForm::Edwards: return VantHoffEnthalpy((B - DivDbl(A, Tk)) / Tk + C, Tk);
    case DissociationForm::Quadratic: return VantHoffEnthalpy((2.0 * A * u + B) / 100.0, Tk);
    case DissociationForm::Cubic: return VantHoffEnthalpy(((3.0 * A * u + 2.0 * B) * u + C) / 100.0, Tk);
  }
  return 0.0;
}

double TSolidElectrolyteCation::dGDissociation(double T) const {
  return CubicPolynomial(LimitToRange(TMin, TMax, T) / 100.0, Coefs[3], Coefs[2], Coefs[1], Coefs[0]);
}

double TSolidElectrolyteCation::dHDissociation(double T) const {
  // Gibbs-Helmholtz: dH = -T^2 d(dG / T)/dT.
  const double u = LimitToRange(TMin, TMax, T) / 100.0;
  // For G = A u^3 + B u^2 + C u + D the linear term cancels, as it is pure entropy, leaving D - B
  // u^2 - 2 A u^3. With A = 1, B = 2, D = 10 and u = 3 this is 10 - 9 * 8 = -62.
  return Coefs[3] - u * u * (2.0 * Coefs[0] * u + Coefs[1]);
}

// Shared relations

double PoyntingFactor(double v, double dp, double T) { return Expon(v * dp * kPascalPerBar / (kGasConstant * T)); }

// The gas constant is per kmol, so 1e6 turns J/kmol into kJ/mol. A slope of 0.05 per kelvin at 300
// K gives about 37.4 kJ/mol.
double VantHoffEnthalpy(double dlnK_dT, double T) { return kGasConstant * T * T * dlnK_dT / 1e6; }

double KH2SO4(double T) {
  return std::exp(CubicPolynomial(ReducedAcidTemperature(T), -106.25, 50.663, -9.1022, 0.6053));
}

// Outside its range of temperature the constant is held, and so is this enthalpy.
double dHReacH2SO4(double T) {
  const double a = ReducedAcidTemperature(T);
  // The factors are those of the cubic in KH2SO4 after differentiation, 3 * 0.6053 and 2 *
  // -9.1022, and must change with it. 100 a is the limited temperature in kelvin.
  return VantHoffEnthalpy(((1.8159 * a - 18.2044) * a + 50.663) / 100.0, 100.0 * a);
}

}  // namespace kalvor
