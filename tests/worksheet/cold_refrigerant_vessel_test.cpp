#include "tests/worksheet/named_gases.h"

namespace kalvor {
namespace {

using ColdRefrigerantVessel = NamedGases;

// Far below a refrigerant's own equation, where its vapour pressure is carried down, the liquid of a refrigerant of the
// compound tables with a per cent of a lighter gas boils by the phase model at some 1e-6 bar, and its flash holds the
// liquid at the refrigerant's own vapour pressure. Cooled at its volume, such a liquid soon expands past its volume at
// no pressure, and the vessel holds it with a trace of vapour over it, just below its bubble point. Those vessels were
// refused over the kelvins below the liquid's, where the fill from the refrigerant's own dew point found the liquid,
// and the search on the vessel's energy, which met no state there, refused the liquid: R152a with 1.1 % of CO2 at
// 1.212 bar and -157.05 C.
TEST_F(ColdRefrigerantVessel, ALiquidCooledAtItsVolumeHoldsATraceOfVapourAndGivesBackItsTemperature) {
  Build("R152a with 1.12 % CO2", {{"R152a", 98.88}, {"CO2", 1.12}});
  Build("R152a with 1 % CO2", {{"R152a", 99}, {"CO2", 1}});
  Build("R134a with 1 % H2S", {{"R134a", 99}, {"H2S", 1}});
  Build("R152a with 0.1 % H2S", {{"R152a", 99.9}, {"H2S", 0.1}});
  const struct {
    const char* name;
    double p, t;  // bar, C: a liquid
  } kLiquids[] = {{"R152a with 1.12 % CO2", 1.212, -157.05},
                  {"R152a with 1 % CO2", 1.0, -150.0},
                  {"R134a with 1 % H2S", 1.0, -150.0},
                  {"R152a with 0.1 % H2S", 1.0, -137.5}};  // cooled under the bubble point's liquid volume
  constexpr double kStep = 0.5, kCooledBy = 5.0;           // K
  // The heat capacity of these liquids at their volume, kJ/(kg K), lies well within these.
  constexpr double kLeastHeat = 0.5, kMostHeat = 2.0;
  for (const auto& [name, p, t] : kLiquids) {
    const Arg fluid(name);
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
    EXPECT_EQ(XGas_(fluid, p, t), 0.0);
    const double v = VGas_(fluid, p, t), u = UGas_(fluid, p, t);
    EXPECT_NEAR(TGasvu_(fluid, v, u), t, 0.01);
    // The vessel of the liquid cooled at its volume: each holds the energy of the flash at the pressure found, which
    // falls with the temperature at the liquid's heat capacity.
    double uWarmer = u;
    for (double cooled = kStep; cooled <= kCooledBy; cooled += kStep) {
      const double tVessel = t - cooled;
      SCOPED_TRACE(testing::Message() << "the vessel at " << tVessel << " C");
      const double pVessel = pGasvt_(fluid, v, tVessel), uVessel = UGasvt_(fluid, v, tVessel);
      EXPECT_GT(pVessel, 0.0);
      EXPECT_LT(pVessel, p);
      if (!(pVessel > 0.0)) continue;
      EXPECT_NEAR(uVessel, UGas_(fluid, pVessel, tVessel), 0.01);
      EXPECT_GT(uWarmer - uVessel, kLeastHeat * kStep);
      EXPECT_LT(uWarmer - uVessel, kMostHeat * kStep);
      uWarmer = uVessel;
    }
  }
}

}  // namespace
}  // namespace kalvor
