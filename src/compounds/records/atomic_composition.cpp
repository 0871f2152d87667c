/*
 * Counts the kmol of atoms in a composition by multiplying the kmol of its constituents by their
 * atom counts and adding the products. Clean and fuel records are first brought to kmol. A dirty
 * record is the sum of its two parts, weighted by the fuel's mole fraction, and a composition
 * object is counted through the dirty record it hands out.
 */
#include "compounds/records/atomic_composition.h"

#include "compounds/compound.h"
#include "compounds/records/root_composition.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"

namespace kalvor {
namespace {

KALVOR_UNIT("BasCompCalc");

/// Adds `kmol` of a substance with the given numbers of atoms.
template <class Counts>
void AddAtoms(TAtomicComposition& atoms, const Counts& counts, double kmol) {
  for (int i = 0; i < kElementCount; ++i) atoms.Amount[i] += counts[i] * kmol;
}

template <class Record>
Record InKmol(const Record& record) {
  // MolarData(false) converts without normalising, so the size of the amounts survives. A record
  // already in kmol skips the conversion, which would raise for an empty one.
  return record.Basis == Basis::PerKg ? record.MolarData(false) : record;
}

}  // namespace

TAtomicComposition CleanCompAtomicComposition(const TCleanCompRecord& record) {
  KALVOR_ROUTINE("CleanCompAtomicComposition");
  const TCleanCompRecord molar = InKmol(record);
  TAtomicComposition atoms;
  molar.ForEachPresent([&](int k) { AddAtoms(atoms, CompoundAt(k).ElementCount, molar.Amount[k]); });
  return atoms;
}

TAtomicComposition FuelCompAtomicComposition(const TFuelCompRecord& record) {
  KALVOR_ROUTINE("FuelCompAtomicComposition");
  const TFuelCompRecord fuel = InKmol(record);
  const TSolidsCompRecord ash = InKmol(record.AshAmount);
  TAtomicComposition atoms;
  fuel.ForEachPresent([&](int e) { AddAtoms(atoms, FuelElementTable[e].Atoms, fuel.Amount[e]); });

  // Where the ash is one of the fuel's elements, its solids give only the proportions.
  double scale = 1.0;
  if (fuel.Present[fuel_element::kAsh]) {
    const double ashKmol = fuel.Amount[fuel_element::kAsh];
    // With 0.2 kmol of ash and solids that sum to 4, the scale is 0.05 and the solids together add
    // 0.2 kmol. No ash gives 0 without dividing by the sum.
    scale = ashKmol == 0.0 ? 0.0 : DivDbl(ashKmol, ash.SumOfAmounts());
  }
  ash.ForEachPresent(
      [&](int k) { AddAtoms(atoms, Compound(FirstSolidCompound + k).ElementCount, scale * ash.Amount[k]); });
  return atoms;
}

TAtomicComposition DirtyCompAtomicComposition(const TDirtyCompRecord& record) {
  KALVOR_ROUTINE("DirtyCompAtomicComposition");
  const TAtomicComposition clean = CleanCompAtomicComposition(record.Clean);
  const TAtomicComposition fuel = FuelCompAtomicComposition(record.Fuel);
  // Mole weights fit because both parts are in kmol.
  return AddAtomicCompositions(ScaleAtomicComposition(fuel, record.FuelMoleFraction),
                               ScaleAtomicComposition(clean, 1.0 - record.FuelMoleFraction));
}

TAtomicComposition CompositionAtomicComposition(const TRootComposition& composition) {
  return DirtyCompAtomicComposition(composition.GetDirty());
}

TAtomicComposition ScaleAtomicComposition(TAtomicComposition atoms, double factor) {
  for (double& amount : atoms.Amount) amount *= factor;
  return atoms;
}

TAtomicComposition AddAtomicCompositions(TAtomicComposition a, const TAtomicComposition& b) {
  AddAtoms(a, b.Amount, 1.0);
  return a;
}

}  // namespace kalvor
