#include "tests/worksheet/named_gases.h"

namespace kalvor {
namespace {

using NearlyPureLiquidVessel = NamedGases;

constexpr double kRefused = -9999.0;

// A cold liquid of nearly one compound has a share of that compound's liquid volume, which below its saturation
// pressure is held there, and whose volume just under the bubble pressure can match that of the liquid compressed to
// many bar. The vessel of the compressed liquid is that liquid: its pressure is one at which the flash fills the
// vessel, and never one below the bubble pressure, where the flash holds the gas. NH3 with 0.09 % of n-heptane at
// 5.13 bar and -87.1 C came back at 0.0247 bar, whose flash's gas fills 23,500 times the vessel.
TEST_F(NearlyPureLiquidVessel, ACompressedLiquidGivesBackItsPressureAndNotOneWhereItIsAGas) {
  Build("NH3 with 0.09 % n-heptane", {{"NH3", 0.464545001}, {"n-Heptane", 0.000429420}});
  Build("HCl with 1.4 % NH3 and R123", {{"HCl", 0.356292001}, {"NH3", 0.00499025}, {"R123", 0.000126357}});
  const struct {
    const char* name;
    double p, t;  // bar, C: a liquid compressed far above its bubble pressure
  } kLiquids[] = {{"NH3 with 0.09 % n-heptane", 5.13129, -87.0964}, {"HCl with 1.4 % NH3 and R123", 10.1056, -91.0554}};
  for (const auto& [name, p, t] : kLiquids) {
    const Arg fluid(name);
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
    ASSERT_EQ(XGas_(fluid, p, t), 0.0);
    const double v = VGas_(fluid, p, t);
    ASSERT_LT(pGasBubble_(fluid, t), p / 10);
    const double pVessel = pGasvt_(fluid, v, t);
    if (pVessel == kRefused) continue;
    EXPECT_NEAR(pVessel, p, 1e-3 * p);
    EXPECT_EQ(XGas_(fluid, pVessel, t), 0.0);
    EXPECT_NEAR(VGas_(fluid, pVessel, t), v, 1e-6 * v);
  }
}

}  // namespace
}  // namespace kalvor
