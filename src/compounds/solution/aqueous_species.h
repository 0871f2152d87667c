#pragma once

// The species of an aqueous solution of gases and electrolytes, after Edwards, Maurer, Newman and Prausnitz (1978):
// Henry constants, dissociation constants and Pitzer activity coefficients. Molalities are in mol per kg of water,
// T is in kelvin and p in bar.

#include <array>
#include <span>
#include <string_view>

namespace kalvor {

class TCompound;

/// Indices of the species in the registry and in a SpeciesVector.
namespace aq {
// clang-format off
enum Species : int {
  kH2O = 1,
  kCO2, kH2S, kNH3, kHCN, kSO2,                                            // weak electrolytes
  kH2SO4, kHCl,                                                            // strong acids, undissociated
  kN2, kO2, kCO, kCOS, kH2, kCH4,                                          // gases that do not react
  kH, kNa, kNH4,                                                           // cations
  kOH, kHCO3, kCO3, kHS, kS, kNH2CO2, kCN, kHSO3, kSO3, kHSO4, kSO4, kCl,  // anions
  kNaOH,
};
// clang-format on
constexpr int kFirstCation = kH, kLastCation = kNH4;
constexpr int kFirstAnion = kOH, kLastAnion = kCl;
constexpr int kLastSpecies = kNaOH;
}  // namespace aq

/// One value for each species; element 0 is not used.
using SpeciesVector = std::array<double, aq::kLastSpecies + 1>;

/// Moles of water in a kilogram.
constexpr double kWaterMolality = 55.50621669626998;

/// The terms of Pitzer's equations that depend on the solution as a whole.
struct PitzerTerms {
  double I = 0.0;         ///< ionic strength, mol/kg
  double X = 0.0;         ///< Debye-Hueckel term f(I) of the excess Gibbs energy
  double F = 0.0;         ///< df/dI
  double G1 = 0.0;        ///< factor of beta1 in the second virial coefficient
  double G2 = 0.0;        ///< factor of beta1 in that coefficient's derivative by I; for water, exp(-2 sqrt(I))
  double AllPairs = 0.0;  ///< `SumOverAllPairs` with G2
};

/// Sum of m_i m_j G2 beta1 over all pairs of ions, each counted from both sides.
double SumOverAllPairs(const SpeciesVector& m, double G2, double T);

/// What the Henry polynomial of a solute gives.
enum class HenryForm { Logarithm = 0, Value = 1 };

/// The expression for ln K of an ion, with u = T / 100.
enum class DissociationForm {
  Edwards = 0,    ///< A / T + B ln T + C T + D
  Quadratic = 2,  ///< A u^2 + B u + C
  Cubic = 3,      ///< A u^3 + B u^2 + C u + D
};

/// Pitzer parameters of a cation-anion pair at 298.15 K, kg/mol, and their slopes per kelvin.
struct IonPair {
  double beta0 = 0.0, beta1 = 0.0, dbeta0_dT = 0.0, dbeta1_dT = 0.0;
};

/// A dissolved species. Its flags, not its class, say what it is: an ion derives from TElectrolyte without being one.
class TAqueousSpecies {
 public:
  TAqueousSpecies(int index, std::string_view name, int compoundId, int associatedIndex);
  TAqueousSpecies(const TAqueousSpecies&) = delete;
  TAqueousSpecies& operator=(const TAqueousSpecies&) = delete;
  virtual ~TAqueousSpecies() = default;

  /// Vapour pressure of water, bar, or Henry constant of a solute, bar kg/mol.
  virtual double pSatPureSpecies(const SpeciesVector& m, double T) const;
  /// The Henry constant at pressure p, for the partial molar volume v in m3/kmol.
  virtual double FugPureSpecies(const SpeciesVector& m, double v, double p, double T) const;
  /// Activity coefficient in a solution of molalities m.
  virtual double GammaI(const SpeciesVector& m, const PitzerTerms& terms, double T) const;

  /// Enthalpy of the reaction that forms the ion, kJ/mol.
  virtual double dHDissociation(double T) const;
  /// Equilibrium constant of that reaction.
  virtual double KDissociation(double T) const;
  /// Gibbs energy of dissolving the solid that gives the ion, kJ/mol.
  virtual double dGDissociation(double T) const;

  int Index;
  int AssociatedIndex;  ///< the cation of a dissolved electrolyte, otherwise 0
  TCompound* Compound;
  std::string_view Name;
  int Charge = 0;
  double TMin = 0.0, TMax = 0.0;  ///< range of the Henry or dissociation constant; it holds its end values outside
  /// In cm3/mol: the characteristic volume of a molecular solute, or the partial molar volume of an ion.
  double Volume = 0.0;

  bool IsWater = false;
  bool IsMolecularSolute = false;
  bool IsWeakElectrolyte = false;
  bool IsElectrolyte = false;
  bool IsIon = false;
  bool IsCation = false;
  bool IsAnion = false;
};

/// The solvent.
class TWater final : public TAqueousSpecies {
 public:
  TWater(int index, std::string_view name, int compoundId, int associatedIndex);

  double pSatPureSpecies(const SpeciesVector& m, double T) const override;
  /// On the mole-fraction scale.
  double GammaI(const SpeciesVector& m, const PitzerTerms& terms, double T) const override;

  static double Activity(const SpeciesVector& m, const PitzerTerms& terms, double T);
  /// GammaI for a caller that has the activity already.
  static double GammaOfActivity(const SpeciesVector& m, double activity);
};

/// An undissociated gas or acid.
class TMolecularSolute : public TAqueousSpecies {
 public:
  TMolecularSolute(int index, std::string_view name, int compoundId, int associatedIndex);

  double pSatPureSpecies(const SpeciesVector& m, double T) const override;
  double FugPureSpecies(const SpeciesVector& m, double v, double p, double T) const override;
  double GammaI(const SpeciesVector& m, const PitzerTerms& terms, double T) const override;

  /// Interaction parameter with an ion, kg/mol.
  virtual double LambdaIon(int ion, double T) const;
  /// The Henry constant above the range of its correlation.
  double ContinuedHenryConstant(double T) const;
  /// Interaction parameter with itself, kg/mol.
  double LambdaSelf(double T) const { return SelfA - SelfB / T; }

  HenryForm Form = HenryForm::Logarithm;
  std::array<double, 6> HenryCoefs{};  ///< of the powers of T / 100
  double SelfA = 0.0, SelfB = 0.0;
  /// Published interaction with each partner, v0 + v1 T + v2 T^2. For reference: LambdaIon follows Schumpe instead.
  std::array<std::array<double, 3>, aq::kLastSpecies + 1> Interactions{};
};

/// A solute that ions salt out, by the model of Weisenberger and Schumpe (1996).
class TSaltedSolute : public TMolecularSolute {
 public:
  using TMolecularSolute::TMolecularSolute;

  /// The gas parameter at 298.15 K, kg/mol, and its slope per kelvin.
  void SetSaltingData(double hG0, double hT);

 protected:
  /// Decimal logarithm of the salting-out factor per unit molality of the ion.
  double SaltingCoefficient(int ion, double T) const;

 private:
  double hG0_ = 0.0, hT_ = 0.0;
};

/// A gas that partly dissociates. Salts act on its activity coefficient.
class TWeakElectrolyte final : public TSaltedSolute {
 public:
  TWeakElectrolyte(int index, std::string_view name, int compoundId, int associatedIndex);

  double LambdaIon(int ion, double T) const override;
};

/// A gas that does not react. Salts act on its Henry constant.
class TSechenovSolute final : public TSaltedSolute {
 public:
  using TSaltedSolute::TSaltedSolute;

  double pSatPureSpecies(const SpeciesVector& m, double T) const override;
  /// Factor by which the ions raise the Henry constant, at least 1.
  double KSechenov(const SpeciesVector& m, double T) const;
};

/// A dissolved solid that dissociates completely.
class TElectrolyte : public TAqueousSpecies {
 public:
  TElectrolyte(int index, std::string_view name, int compoundId, int associatedIndex);
};

class TIon : public TElectrolyte {
 public:
  TIon(int index, std::string_view name, int compoundId, int associatedIndex);

  double GammaI(const SpeciesVector& m, const PitzerTerms& terms, double T) const override;
  double dHDissociation(double T) const override;
  double KDissociation(double T) const override;

  /// Pitzer parameters with an ion of the opposite charge, kg/mol.
  double Beta0(int partner, double T) const;
  double Beta1(int partner, double T) const;

  int Parent = 0;  ///< the species it dissociates from
  DissociationForm Form = DissociationForm::Edwards;
  std::array<double, 6> Coefs{};                                       ///< A, B, C, D of the form
  double hI = 0.0;                                                     ///< ion parameter of the Schumpe model, kg/mol
  int FirstPartner = aq::kFirstCation, LastPartner = aq::kLastCation;  ///< the ions of the opposite charge
  std::array<IonPair, aq::kLastSpecies + 1> Pairs{};                   ///< by partner
};

class TCation : public TIon {
 public:
  TCation(int index, std::string_view name, int compoundId, int associatedIndex);
};

/// The cation of a dissolved solid. Its cubic is the Gibbs energy of dissolution, not ln K.
class TSolidElectrolyteCation final : public TCation {
 public:
  using TCation::TCation;

  double dHDissociation(double T) const override;
  double dGDissociation(double T) const override;
};

class TAnion final : public TIon {
 public:
  TAnion(int index, std::string_view name, int compoundId, int associatedIndex);
};

/// The species of that index, 1 to 30.
const TAqueousSpecies& AqueousSpeciesRegistry(int index);
/// The same, for an index that is known to hold an ion or a molecular solute; any other raises.
const TIon& AqueousIon(int index);
const TMolecularSolute& AqueousSolute(int index);

/// Factor by which a pressure rise dp, bar, raises the fugacity of a species with the partial molar volume v, m3/kmol.
double PoyntingFactor(double v, double dp, double T);
/// R T^2 dlnK/dT, kJ/mol: the enthalpy of a process with the equilibrium constant K.
double VantHoffEnthalpy(double dlnK_dT, double T);

/// Equilibrium constant of H2SO4(g) = SO3(g) + H2O(g), bar; constant below 273 K and above 800 K.
double KH2SO4(double T);
/// Enthalpy of the same reaction, R T^2 dlnK/dT, kJ/mol.
double dHReacH2SO4(double T);

// Loading. Temperature ranges are in degrees Celsius.

/// Henry correlation of a molecular solute, whose characteristic volume is its critical volume times `volumeFactor`;
/// an electrolyte takes only the range. The compound learns its species index.
void SetAqSoluteData(int index, HenryForm form, double t1, double t2, std::span<const double> coefficients,
                     double volumeFactor);
/// Dissociation constant, charge, Schumpe parameter (kg/mol) and partial molar volume (cm3/mol) of an ion.
void SetAqIonData(int index, DissociationForm form, int parent, int charge, double t1, double t2,
                  std::span<const double> coefficients, double hI, double volume);
/// Pitzer parameters of an ion with one partner of the opposite charge.
void SetAqIonPairData(int index, int partner, const IonPair& pair);
/// Up to three interaction values of a molecular solute with a partner.
void SetAqSoluteInteraction(int index, int partner, std::span<const double> values);

/// Creates the 30 species and loads their parameters. The kernel compounds must exist.
void StartAqueousSpecies();
void StopAqueousSpecies();

}  // namespace kalvor
