// The registry of the aqueous species and the loading of their parameters.

#include <algorithm>
#include <memory>

#include "compounds/compound.h"
#include "compounds/compound_ids.h"
#include "compounds/data/aqueous_parameters.h"
#include "compounds/solution/aqueous_species.h"
#include "foundation/error.h"
#include "foundation/units.h"
#include "platform/message_box.h"

namespace kalvor {
namespace {

// Owns the species objects. The slot number is the species index, so slot 0 stays empty and the
// array has 31 slots for indices 1 to 30. References handed out by the accessors last until the
// slot is refilled or reset.
std::array<std::unique_ptr<TAqueousSpecies>, aq::kLastSpecies + 1> registry;

[[noreturn]] void RaiseWrongSpecies(int index, std::string_view expected) {
  throw ESimError("ERROR IN AQUEOUS SPECIES REGISTRY", {Format("Species %4d is not ", index) + std::string(expected)});
}

/// The entry of an index; null when it is empty.
TAqueousSpecies* Entry(int index) {
  // Checked before the array is touched: index 31 would read past its end, and index 0 would reach
  // the unused slot.
  if (index < 1 || index > aq::kLastSpecies) GeneralIntRangeCheck("Aqueous species index", index, 1, aq::kLastSpecies);
  return registry[index].get();
}

TIon& Ion(int index) {
  TAqueousSpecies* species = Entry(index);
  // The flag is tested before the unchecked cast. It is set in the TIon constructor, so dissolved
  // NaOH, a TElectrolyte but no ion, raises here instead of being cast to the wrong class.
  if (species == nullptr || !species->IsIon) RaiseWrongSpecies(index, "an ion.");
  return static_cast<TIon&>(*species);
}

TMolecularSolute& Solute(int index) {
  TAqueousSpecies* species = Entry(index);
  if (species == nullptr || !species->IsMolecularSolute) RaiseWrongSpecies(index, "a molecular solute.");
  return static_cast<TMolecularSolute&>(*species);
}

/// Copies a list of values and fills up with zeros. Raises when the list is too long.
void StoreValues(std::span<const double> values, std::span<double> target) {
  // The length must be checked first, because std::copy does not know where the target ends. An
  // empty list passes and clears the target. Four values in a target of six leave two zeros, which
  // add nothing when a polynomial runs over all six.
  GeneralIntRangeCheck("Number of coefficients", static_cast<int>(values.size()), 0, static_cast<int>(target.size()));
  std::fill(std::copy(values.begin(), values.end(), target.begin()), target.end(), 0.0);
}

template <class Species>
void Create(int index, std::string_view name, int compoundId, int associatedIndex = 0) {
  // Each species class takes the same four constructor arguments. An object already in the slot is
  // destroyed.
  registry[index] = std::make_unique<Species>(index, name, compoundId, associatedIndex);
}

// Each constructor looks up its compound. Ions share the compound of the molecule they come from:
// CO2.aq, HCO3- and CO3-- all point to CO2. The names are string literals because a species keeps
// only a view of its name.
void CreateSpecies() {
  Create<TWater>(aq::kH2O, "H2O.aq", id::kH2O);
  Create<TWeakElectrolyte>(aq::kCO2, "CO2.aq", id::kCO2);
  Create<TWeakElectrolyte>(aq::kH2S, "H2S.aq", id::kH2S);
  Create<TWeakElectrolyte>(aq::kNH3, "NH3.aq", id::kNH3);
  Create<TWeakElectrolyte>(aq::kHCN, "HCN.aq", id::kHCN);
  Create<TWeakElectrolyte>(aq::kSO2, "SO2.aq", id::kSO2);
  Create<TMolecularSolute>(aq::kH2SO4, "H2SO4(aq)", id::kSO3);
  Create<TMolecularSolute>(aq::kHCl, "HCl.aq", id::kHCl);
  Create<TSechenovSolute>(aq::kN2, "N2.aq", id::kN2);
  Create<TSechenovSolute>(aq::kO2, "O2.aq", id::kO2);
  Create<TSechenovSolute>(aq::kCO, "CO.aq", id::kCO);
  Create<TSechenovSolute>(aq::kCOS, "COS.aq", id::kCOS);
  Create<TSechenovSolute>(aq::kH2, "H2.aq", id::kH2);
  Create<TSechenovSolute>(aq::kCH4, "CH4.aq", id::kCH4);
  Create<TCation>(aq::kH, "H+", id::kH2O);
  Create<TSolidElectrolyteCation>(aq::kNa, "Na+", id::kNaOH);
  Create<TCation>(aq::kNH4, "NH4+", id::kNH3);
  Create<TAnion>(aq::kOH, "OH-", id::kH2O);
  Create<TAnion>(aq::kHCO3, "HCO3-", id::kCO2);
  Create<TAnion>(aq::kCO3, "CO3--", id::kCO2);
  Create<TAnion>(aq::kHS, "HS-", id::kH2S);
  Create<TAnion>(aq::kS, "S--", id::kH2S);
  Create<TAnion>(aq::kNH2CO2, "NH2CO2-", id::kNH3);
  Create<TAnion>(aq::kCN, "CN-", id::kHCN);
  Create<TAnion>(aq::kHSO3, "HSO3-", id::kSO2);
  Create<TAnion>(aq::kSO3, "SO3--", id::kSO3);
  Create<TAnion>(aq::kHSO4, "HSO4-", id::kSO3);
  Create<TAnion>(aq::kSO4, "SO4--", id::kSO3);
  Create<TAnion>(aq::kCl, "Cl-", id::kHCl);
  Create<TElectrolyte>(aq::kNaOH, "NaOH.aq", id::kNaOH, aq::kNa);
}

void LoadParameters() {
  for (const auto& row : aq::kHenryConstants) {
    SetAqSoluteData(row.species, row.form, row.t1, row.t2, row.coefficients, row.volumeFactor);
  }
  for (const auto& row : aq::kSaltingParameters) {
    // The reference cast throws std::bad_cast for a row that names H2SO4 or HCl, which are
    // molecular solutes without salting parameters.
    dynamic_cast<TSaltedSolute&>(Solute(row.species)).SetSaltingData(row.hG0, row.hT);
  }
  for (const auto& row : aq::kIons) {
    SetAqIonData(row.species, row.form, row.parent, row.charge, row.t1, row.t2, row.coefficients, row.hI, row.volume);
  }
  for (const auto& row : aq::kIonPairs) {
    // Stored under both ions, since each looks up its partners in its own table. For Na+ (16) and
    // Cl- (29) the row goes to Pairs[29] of the first and Pairs[16] of the second; the sums that
    // count pairs from both sides rely on this.
    SetAqIonPairData(row.cation, row.anion, row.pair);
    SetAqIonPairData(row.anion, row.cation, row.pair);
  }
  for (const auto& row : aq::kSoluteInteractions) SetAqSoluteInteraction(row.solute, row.ion, row.values);
}

}  // namespace

const TAqueousSpecies& AqueousSpeciesRegistry(int index) {
  const TAqueousSpecies* species = Entry(index);
  if (species == nullptr) RaiseWrongSpecies(index, "loaded.");
  return *species;
}

const TIon& AqueousIon(int index) { return Ion(index); }

const TMolecularSolute& AqueousSolute(int index) { return Solute(index); }

void SetAqSoluteData(int index, HenryForm form, double t1, double t2, std::span<const double> coefficients,
                     double volumeFactor) {
  TAqueousSpecies* species = Entry(index);
  // An empty slot is passed over silently here, while the ion setters raise for one.
  if (species == nullptr) return;
  if (species->IsMolecularSolute) {
    TMolecularSolute& solute = Solute(index);
    StoreValues(coefficients, solute.HenryCoefs);
    solute.Form = form;
    // Taken once, at loading; the compound must know its critical volume by then.
    solute.Volume = solute.Compound->GetVCrit() * volumeFactor;
  } else if (!species->IsElectrolyte) {
    // Water and ions leave here unchanged, without a range or a link from the compound.
    return;
  }
  species->TMin = Kelvin(t1);
  species->TMax = Kelvin(t2);
  // Ions do not write this link, so a compound shared by several species leads to the molecule:
  // CO2 gets 2, never the 19 of HCO3-.
  species->Compound->AqueousSpeciesIndex = index;
}

void SetAqIonData(int index, DissociationForm form, int parent, int charge, double t1, double t2,
                  std::span<const double> coefficients, double hI, double volume) {
  TIon& ion = Ion(index);
  StoreValues(coefficients, ion.Coefs);
  ion.Form = form;
  ion.Parent = parent;
  ion.Charge = charge;
  ion.TMin = Kelvin(t1);
  ion.TMax = Kelvin(t2);
  ion.hI = hI;
  ion.Volume = volume;
}

void SetAqIonPairData(int index, int partner, const IonPair& pair) {
  TIon& ion = Ion(index);
  // The partner limits come from the constructors: a cation accepts 18 to 29, an anion 15 to 17. A
  // partner of like charge therefore raises.
  GeneralIntRangeCheck("Partner ion", partner, ion.FirstPartner, ion.LastPartner);
  ion.Pairs[partner] = pair;
}

void SetAqSoluteInteraction(int index, int partner, std::span<const double> values) {
  // Only an empty slot gives the warning; a filled slot that holds no molecular solute raises in
  // Solute below.
  if (Entry(index) == nullptr) {
    ShowMessage(" Not a molecular ID ", MessageKind::Warning);
    return;
  }
  GeneralIntRangeCheck("Partner species", partner, 0, aq::kLastSpecies);
  StoreValues(values, Solute(index).Interactions[partner]);
}

// The order matters: the setters write into objects that CreateSpecies has made.
void StartAqueousSpecies() {
  CreateSpecies();
  LoadParameters();
}

void StopAqueousSpecies() {
  // Destroys the objects but keeps the slots, so a later lookup raises instead of returning a
  // stale reference.
  for (auto& species : registry) species.reset();
}

}  // namespace kalvor
