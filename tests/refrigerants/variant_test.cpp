#include <gtest/gtest.h>

#include "compounds/registry.h"
#include "compounds/switches.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "refrigerants/variant_compound.h"

namespace kalvor {
namespace {

constexpr struct {
  int variant, base;
} kPairs[] = {
    {id::kR744, id::kCO2},   {id::kR170, id::kC2H6},     {id::kR290, id::kC3H8},        {id::kRC2H4, id::kC2H4},
    {id::kR1270, id::kC3H6}, {id::kR600a, id::kIButane}, {id::kRToluene, id::kToluene},
};

TEST(RefrigerantVariant, IsItsBaseCompoundWithAnotherZeroPoint) {
  const double p = 1.0, t = 150.0;
  for (const auto& [variant_id, base_id] : kPairs) {
    const TCompound &variant = Compound(variant_id), &base = Compound(base_id);
    SCOPED_TRACE(base.Name);
    EXPECT_EQ(variant.ID, base_id);
    EXPECT_NEAR(variant.Hpt(Basis::PerKg, kAtmosphere, 0.0), 0.0, 1e-9);
    EXPECT_NEAR(variant.Spt(Basis::PerKmol, kAtmosphere, 0.0), 0.0, 1e-9);
    EXPECT_NEAR(variant.Hpt(Basis::PerKg, p, t) + VariantEnthalpyOffset(variant_id), base.Hpt(Basis::PerKg, p, t),
                1e-8);
    EXPECT_EQ(VariantEnthalpyOffset(base_id), 0.0);
    EXPECT_EQ(variant.CpGasId(400.0), base.CpGasId(400.0));
    EXPECT_EQ(variant.pSat(0.0), base.pSat(0.0));
    EXPECT_EQ(variant.VisctSatl(0.0), base.VisctSatl(0.0));
    EXPECT_EQ(variant.Lambdaptg(p, t), base.Lambdaptg(p, t));

    const ScopedValue ideal_gas_zero(FormationEnthalpyBasis, false);
    EXPECT_EQ(variant.Gpt(Basis::PerKg, p, t).value, base.Gpt(Basis::PerKg, p, t).value);
  }
  EXPECT_NEAR(Compound(id::kRToluene).Lambdaptg(p, t), 0.020, 5e-4);
}

}  // namespace
}  // namespace kalvor
