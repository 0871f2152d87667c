// The exports that count the atoms in compounds and mixtures.
#include <array>

#include "compounds/compound.h"
#include "compounds/elements.h"
#include "compounds/records/atomic_composition.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "kalvor/kalvor.h"
#include "platform/text.h"
#include "worksheet/gas_export.h"
#include "worksheet/pure_fluids.h"

namespace kalvor {
namespace {

/// By element index.
constexpr std::array<std::string_view, kElementCount> AtomSymbols = {
    "C", "H", "O", "N", "S", "Cl", "Br", "F", "Ar", "Ne", "He", "Na", "Si", "Mg", "Ca", "Al", "Fe", "Cu"};

int AtomIndexOfName(std::string_view symbol) {
  for (int index = 0; index < kElementCount; ++index) {
    // The position found here is the element number used throughout: it selects the entry in
    // `ElementCount`, in `Amount` and in `AtomicMass`, so the order of `AtomSymbols` must stay in
    // step with them.
    if (SameText(AtomSymbols[index], Trim(symbol))) return index;
  }
  throw ESimError("Unknown element symbol.");
}

int AtomIndex(const KalvorVariant& symbol) { return AtomIndexOfName(TextOf(symbol)); }

/// The mass fraction of an element of which a kmol of matter holds `atoms` kmol.
double MassFraction(int element, double atoms, double molarMass) {
  // Water, with 2 kmol of H per kmol, gives about 2 * 1.008 / 18.015 = 0.112 kg/kg.
  return DivDbl(atoms * AtomicMass(element), molarMass);
}

double MassFractionIn(const TCompound& compound, int element) {
  return MassFraction(element, compound.ElementCount[element], compound.GetMW());
}

double ElementContent(const TComposition& gas, int element, int32_t mode) {
  // The range is checked before the cast, because a `Basis` made from another number would quietly
  // take the molar branch below.
  GeneralIntRangeCheck("Mode", mode, 0, 1);
  const double atoms = CompositionAtomicComposition(gas).Amount[element];
  return static_cast<Basis>(mode) == Basis::PerKg ? MassFraction(element, atoms, gas.MW()) : atoms;
}

// The exports below name a parameter `Compound`, which hides the function of that name, so they
// reach a compound through this helper.
const TCompound& NamedCompound(const KalvorVariant& name) { return Compound(CompoundIdOfVariant(name)); }

}  // namespace
}  // namespace kalvor

using namespace kalvor;

double KALVOR_CALL MolAtom_(KalvorVariant Atom) {
  // The symbol is looked up inside the lambda, so that the error of an unknown one is raised under
  // `Guarded` and not in the caller.
  return Guarded(ErrorValue, {}, [&] { return AtomicMass(AtomIndex(Atom)); });
}

double KALVOR_CALL StoechAtom_(KalvorVariant Compound, KalvorVariant Atom) {
  // The stated return type turns the count into the double that the export gives.
  return Guarded(ErrorValue, {}, [&]() -> double { return NamedCompound(Compound).ElementCount[AtomIndex(Atom)]; });
}

double KALVOR_CALL MassFracAtom_(KalvorVariant Compound, KalvorVariant Atom) {
  return Guarded(ErrorValue, {}, [&] { return MassFractionIn(NamedCompound(Compound), AtomIndex(Atom)); });
}

double KALVOR_CALL AtomGas_(KalvorVariant Mix, KalvorVariant Atom, int32_t Mode) {
  return GasExport([&](const TComposition& gas) { return ElementContent(gas, AtomIndex(Atom), Mode); }, Mix);
}
