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

// A liquid rich in HF cooled below -160 C has no state of its vessel over some twenty kelvin, where its flash is all
// liquid and a few tenths of a per cent short of the vessel at every pressure, and a few kelvin above its own the
// liquid would burst it. The steps of 50 K from the start of the search pass over those few kelvin, and each trial in
// the bracket they draw that had no state went half way towards the bracket's cold end, which closed on the cold edge
// of the gap: the vessel of the liquid at 38.3 bar and -156.67 C was refused.
TEST_F(ColdRefrigerantVessel, AColdLiquidAboveAGapWithoutStatesGivesBackItsTemperature) {
  Build("HF with 5 % n-pentane and 1.4 % R134a", {{"n-C5H12", 0.03479862055239096},
                                                  {"R134a", 0.009253054008437398},
                                                  {"C3H8", 0.0007773434291378011},
                                                  {"HF", 0.6299510020356016}});
  const Arg fluid("HF with 5 % n-pentane and 1.4 % R134a");
  const struct {
    double p, t;  // bar, C: a liquid
  } kLiquids[] = {{10.0, -159.0},
                  {10.0, -153.0},
                  {38.3117275090976, -157.0},
                  {38.3117275090976, -156.66896200112214},
                  {38.3117275090976, -151.0},
                  {100.0, -149.0}};
  for (const auto& [p, t] : kLiquids) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    ASSERT_EQ(XGas_(fluid, p, t), 0.0);
    EXPECT_NEAR(TGasvu_(fluid, VGas_(fluid, p, t), UGas_(fluid, p, t)), t, 0.01);
  }
}

}  // namespace
}  // namespace kalvor
