// How much of each chemical element a composition holds.
#pragma once

#include <array>

#include "compounds/elements.h"
#include "compounds/records/records.h"

namespace kalvor {

class TRootComposition;

struct TAtomicComposition {
  /// kmol of atoms by element index, in the amount that the source holds: per kmol when it holds mole fractions.
  std::array<double, kElementCount> Amount{};
};

TAtomicComposition CleanCompAtomicComposition(const TCleanCompRecord& record);
/// Includes the atoms of the ash.
TAtomicComposition FuelCompAtomicComposition(const TFuelCompRecord& record);
/// The clean part and the fuel, weighted by the fuel's mole fraction.
TAtomicComposition DirtyCompAtomicComposition(const TDirtyCompRecord& record);
TAtomicComposition CompositionAtomicComposition(const TRootComposition& composition);

TAtomicComposition ScaleAtomicComposition(TAtomicComposition atoms, double factor);
TAtomicComposition AddAtomicCompositions(TAtomicComposition a, const TAtomicComposition& b);

}  // namespace kalvor
