/*
 * Turns what a worksheet gives for a fluid into a compound. Two numberings meet here: the fluid
 * index, a position in PureFluidIDs, and the compound ID, which CompoundNameList gives for a name.
 * An unknown name on the index route comes back as -1, which PureCompoundByIndex turns into null
 * and PureFluidByIndex into an error. The exports at the end run their lookups inside Guarded.
 */
#include "worksheet/pure_fluids.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "foundation/error.h"
#include "kalvor/kalvor.h"
#include "mixtures/composition/composition.h"
#include "platform/text.h"
#include "worksheet/error_value.h"
#include "worksheet/export_guard.h"
#include "worksheet/staged_expansion.h"

namespace kalvor {
namespace {

/// Halves go to the even neighbour. Raises for a number that no 32-bit integer is nearest to.
int32_t NearestInteger(double number) {
  using Limits = std::numeric_limits<int32_t>;
  // The remainder is taken from the nearest integer, halves to even: 2.5 leaves 0.5 and gives 2,
  // 3.5 leaves -0.5 and gives 4.
  const double nearest = number - std::remainder(number, 1.0);
  // Must come before the cast, which is undefined for a value outside the 32-bit range.
  GeneralRangeCheck("Fluid index", nearest, Limits::min(), Limits::max());
  return static_cast<int32_t>(nearest);
}

int32_t FluidIndexOf(const KalvorVariant& fluid, bool cellHoldsNumber) {
  using enum VariantType;
  switch (TypeOf(fluid)) {
    case Int16:
    case Int32:
    case Byte:
    case Double:
    case Currency: return NearestInteger(NumberOf(fluid));
    case OleString:
    case String: return PureCompoundIndexByName(fluid);
    // The variant type of an object does not tell what its cell holds, so the caller's flag
    // decides.
    case Dispatch: return cellHoldsNumber ? NearestInteger(NumberOf(fluid)) : PureCompoundIndexByName(fluid);
    case Error: return 0;  // This is how VBA passes an optional argument that was left out: water is the default.
    default: throw ESimError("ERROR IN FindCompD FUNCTION", {"The argument is neither a name nor a number."});
  }
}

}  // namespace

const TCompound* PureCompoundByIndex(int index) {
  // The negative test must precede the cast to size_t, which would make a huge subscript of -1.
  if (index < 0 || index >= std::ssize(PureFluidIDs)) return nullptr;
  return CompoundByID(PureFluidIDs[static_cast<size_t>(index)].id);
}

const TCompound& PureFluidByIndex(int index) {
  const TCompound* fluid = PureCompoundByIndex(index);
  if (fluid == nullptr) throw ESimError(Format("No fluid has the index %d.", index));
  return *fluid;
}

int PureCompoundIndexByName(const KalvorVariant& name) {
  const std::string text = NormalName(TextOf(name));
  // The position found is the index itself, so reordering PureFluidIDs would renumber the fluids.
  for (size_t index = 0; index < PureFluidIDs.size(); ++index) {
    if (PureFluidIDs[index].name == text) return static_cast<int>(index);
  }
  return -1;
}

int CompoundIdByName(std::string_view name) {
  const std::optional<int> id = CompoundNameList.Find(Trim(name));
  if (!id) throw std::out_of_range("List index out of bounds (-1)");
  return *id;
}

int CompoundIdOfVariant(const KalvorVariant& name) {
  try {
    return HoldsText(name) ? CompoundIdByName(TextOf(name)) : kUnknownCompoundId;
  } catch (const std::exception&) {
    return kUnknownCompoundId;
  }
}

void StartPureFluids() {
  IncludeCompounds(std::array{id::kIPentane, id::kNeoPentane, id::kNHexane, id::kBenzene, id::kToluene});
  IncludeCompounds(std::array{id::kR717, id::kR22, id::kR134a, id::kR152a, id::kR123});
  NStages = kDefaultStageCount;
  XCorr = kDefaultWetCorrection;
}

}  // namespace kalvor

using namespace kalvor;

int32_t KALVOR_CALL FindCompD(KalvorVariant Comp, KalvorFlag16 CellValue) {
  // Any nonzero flag counts as true; VBA's own True is -1.
  return Guarded(kErrorResult, {}, [&] { return FluidIndexOf(Comp, static_cast<uint16_t>(CellValue) != 0); });
}

double KALVOR_CALL MolComp_(KalvorVariant Name) {
  return Guarded(ErrorValue, {}, [&] { return Compound(CompoundIdOfVariant(Name)).GetMW(); });
}
