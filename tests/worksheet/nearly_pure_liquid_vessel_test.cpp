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

// The vessel of a compressed liquid whose flash, filled upwards from the dew point, steps onto a liquid that fills
// less than the vessel is still that compressed liquid: a vessel held across the step, the liquid beside a trace of
// vapour, is no state of the flash at any pressure. The phase model's liquid of NO2 grows with its pressure, so that
// NO2 with 0.4 % of NH3, compressed to 47.8 bar at 36.0 C, fills 0.1 % more than at its bubble point and came back at
// 2.176 bar; far below the triple point of the compound that a fluid nearly is, the flash holds the liquid at that
// compound's vapour pressure smaller than compressed, and i-C4H10 with 0.03 % of HCl at 1.04 bar and -185.9 C came
// back at 1e-7 bar. So is a vessel whose fill took the liquid at the phase model's dew point, which lies above its
// bubble point, for its state within the dew search's tolerance: NO2 with 0.4 % of R717 at 30 bar and 50.1 C came
// back at that dew pressure, 4.09 bar, 0.08 % short of its volume. The pressure found is one whose flash has the
// vessel's volume, and the vessel holds the state's energy.
TEST_F(NearlyPureLiquidVessel, ALiquidFillsItsVesselAtItsPressureAndNotBesideAStepOfTheFlash) {
  Build("NO2 with 0.4 % NH3", {{"NO2", 0.182209375}, {"RefrigerantNH3", 0.000793466}});
  Build("NO2 with 0.4 % R717", {{"NO2", 1.0}, {"RefrigerantNH3", 0.004}});
  Build("NO2 with 0.1 % SO2", {{"NO2", 0.410084889}, {"SO2", 0.000458846}});
  Build("NO2 with 0.2 % CH4 and ethanol", {{"NO2", 0.703565858}, {"CH4", 0.00085364}, {"Ethanol", 0.000779536}});
  Build("i-C4H10 with 0.03 % HCl", {{"i-C4H10", 0.0926924329}, {"HCl", 2.94549e-05}});
  Build("CS2 with 0.4 % R134a", {{"CS2", 0.0512998915}, {"R134a", 0.000192016}});
  Build("Methanol with 0.15 % H2S and CH4", {{"Methanol", 0.878122692}, {"CH4", 0.000353854}, {"H2S", 0.000954217}});
  const struct {
    const char* name;
    double p, t;  // bar, C: a liquid compressed far above its bubble pressure
  } kLiquids[] = {{"NO2 with 0.4 % NH3", 47.82596, 36.0396},
                  {"NO2 with 0.4 % R717", 30.0, 50.1},
                  {"NO2 with 0.1 % SO2", 59.54792, 16.9527},
                  {"NO2 with 0.2 % CH4 and ethanol", 3.422684, 16.6851},
                  {"i-C4H10 with 0.03 % HCl", 1.036115, -185.8971},
                  {"CS2 with 0.4 % R134a", 12.61891, -164.8683},
                  {"Methanol with 0.15 % H2S and CH4", 5.654554, -136.5231}};
  for (const auto& [name, p, t] : kLiquids) {
    const Arg fluid(name);
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
    ASSERT_EQ(XGas_(fluid, p, t), 0.0);
    ASSERT_LT(pGasBubble_(fluid, t), p / 3);
    const double v = VGas_(fluid, p, t);
    const double pVessel = pGasvt_(fluid, v, t);
    ASSERT_NE(pVessel, kRefused);
    EXPECT_NEAR(pVessel, p, 1e-3 * p);
    EXPECT_NEAR(VGas_(fluid, pVessel, t), v, 1e-6 * v);
    EXPECT_NEAR(UGasvt_(fluid, v, t), UGas_(fluid, p, t), 0.01);
  }
}

}  // namespace
}  // namespace kalvor
