#include "tests/worksheet/named_gases.h"

namespace kalvor {
namespace {

using RefrigerantPairs = NamedGases;

// A pair of refrigerants of nearly one volatility splits over a few hundredths of a bar, and the phase model's K values
// at its saturation points lie within a few per cent of 1, where the dew search reads them as the trivial solution:
// the vessel took the mixture for one without a dew point, sought the gas's pressure at the liquid's volume, found
// none, and refused every vessel of the liquid, whose flash at (p, t) is sound. A vessel of the liquid holds it at its
// own pressure, with its energy, and the temperature of that energy is the vessel's.
TEST_F(RefrigerantPairs, AVesselOfTheirLiquidGivesBackItsState) {
  Build("R134a with R152a", {{"R134a", 50}, {"R152a", 50}});
  Build("R134a with R22", {{"R134a", 50}, {"R22", 50}});
  Build("R134a with 90 % R22", {{"R134a", 10}, {"R22", 90}});
  const struct {
    const char* name;
    double p, t;  // bar, C
  } kLiquids[] = {{"R134a with R152a", 1, -40},
                  {"R134a with R152a", 10, 30},
                  {"R134a with R22", 10, 25},
                  {"R134a with 90 % R22", 10, 14}};
  for (const auto& [name, p, t] : kLiquids) {
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
    const Arg liquid(name);
    ASSERT_EQ(XGas_(liquid, p, t), 0.0);
    const double v = VGas_(liquid, p, t), u = UGas_(liquid, p, t);
    EXPECT_NEAR(pGasvt_(liquid, v, t), p, 1e-4 * p);
    EXPECT_NEAR(UGasvt_(liquid, v, t), u, 1e-3);
    EXPECT_NEAR(TGasvu_(liquid, v, u), t, 0.02);
  }
}

}  // namespace
}  // namespace kalvor
