/*
 * Builds the working fluids at start-up and keeps them alive in one list until shutdown. The
 * variants wrap compounds that must already exist, while the refrigerants are built from constant
 * data sets and also have their names listed here.
 */
#include "refrigerants/start_up.h"

#include <memory>
#include <vector>

#include "compounds/registry.h"
#include "refrigerants/data/ammonia.h"
#include "refrigerants/data/r123.h"
#include "refrigerants/data/r134a.h"
#include "refrigerants/data/r152a.h"
#include "refrigerants/data/r22.h"
#include "refrigerants/refrigerant.h"
#include "refrigerants/variant_compound.h"

namespace kalvor {
namespace {

struct VariantOfBase {
  int variant, base;
};

constexpr VariantOfBase kVariants[] = {
    {id::kR744, id::kCO2},   {id::kR170, id::kC2H6},     {id::kR290, id::kC3H8},        {id::kRC2H4, id::kC2H4},
    {id::kR1270, id::kC3H6}, {id::kR600a, id::kIButane}, {id::kRToluene, id::kToluene},
};

constexpr const RefrigerantData* kRefrigerants[] = {
    &data::kRefrigerantNH3,   &data::kRefrigerantR22,  &data::kRefrigerantR134a,
    &data::kRefrigerantR152a, &data::kRefrigerantR123,
};

/// Owns the fluids, to which the registries only refer.
std::vector<std::unique_ptr<TCompound>> WorkingFluids;

}  // namespace

void StartRefrigerants() {
  for (const auto& [variant, base] : kVariants) {
    WorkingFluids.push_back(std::make_unique<TCompoundDerivedRefrig>(variant, base));
  }
  for (const RefrigerantData* data : kRefrigerants) {
    WorkingFluids.push_back(std::make_unique<TRefrigerant>(*data));
    CompoundNameList.Add(data->identity.name, data->identity.id);
  }
}

// Destroying a variant clears the pointer to it that its base compound holds, so the base
// compounds must still exist when this runs.
void StopRefrigerants() { WorkingFluids.clear(); }

// An ID for which CompoundByID gives null yields false, since dynamic_cast passes null through.
bool IsRefrigerant(int id) { return dynamic_cast<const TRefrigerant*>(CompoundByID(id)) != nullptr; }

}  // namespace kalvor
