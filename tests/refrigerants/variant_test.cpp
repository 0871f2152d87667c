/*
 * Checks that a refrigerant variant gives its base compound's properties apart from the zero point
 * of enthalpy and entropy. One loop takes the pairs of ids and compares the two compounds at the
 * same states, exactly where the zero point plays no part and within a small tolerance where it
 * does.
 */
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
  for (const auto& [variantId, baseId] : kPairs) {
    const TCompound &variant = Compound(variantId), &base = Compound(baseId);
    SCOPED_TRACE(base.Name);
    // The variant reports the id of its base, so ID cannot tell the two apart.
    EXPECT_EQ(variant.ID, baseId);
    EXPECT_NEAR(variant.Hpt(Basis::PerKg, kAtmosphere, 0.0), 0.0, 1e-9);
    EXPECT_NEAR(variant.Spt(Basis::PerKmol, kAtmosphere, 0.0), 0.0, 1e-9);
    // The offset is base minus variant, so adding it restores the base's enthalpy.
    EXPECT_NEAR(variant.Hpt(Basis::PerKg, p, t) + VariantEnthalpyOffset(variantId), base.Hpt(Basis::PerKg, p, t), 1e-8);
    EXPECT_EQ(VariantEnthalpyOffset(baseId), 0.0);
    EXPECT_EQ(variant.CpGasId(400.0), base.CpGasId(400.0));
    EXPECT_EQ(variant.pSat(0.0), base.pSat(0.0));
    EXPECT_EQ(variant.VisctSatl(0.0), base.VisctSatl(0.0));
    EXPECT_EQ(variant.Lambdaptg(p, t), base.Lambdaptg(p, t));

    // Set after the enthalpy checks and restored when the pass ends, so it affects just the Gibbs
    // energies.
    const ScopedValue idealGasZero(FormationEnthalpyBasis, false);
    EXPECT_EQ(variant.Gpt(Basis::PerKg, p, t).value, base.Gpt(Basis::PerKg, p, t).value);
  }
  EXPECT_NEAR(Compound(id::kRToluene).Lambdaptg(p, t), 0.020, 5e-4);
}

}  // namespace
}  // namespace kalvor
