/*
 * Calls the free routines that take a composition by pointer. Null and uninitialised compositions
 * must raise an error that names the parameter and the routine. One flue gas at 5 bar and 300 C
 * then goes forwards to h, s and v, and the inverse routines must lead back to the same state.
 */
#include "fuels/checked_routines.h"

#include "tests/fuels/test_fuels.h"

namespace kalvor {
namespace {

TEST(CheckedRoutines, RefuseAMissingOrUninitialisedComposition) {
  EXPECT_RAISES(HMix(nullptr, kKg, 1.0, 20.0), "xMix is not a valid Composition parameter in routine (= nil) HMix");
  EXPECT_RAISES(ExMixph(nullptr, 1.0, 0.0), "xMix is not a valid Composition parameter in routine (= nil) ExMixph");
  EXPECT_RAISES(pDewMIx(nullptr, 20.0), "xVap is not a valid Composition parameter in routine (= nil) pDewMix");
  TComposition air(*IsoAir);
  // A shift of just 1e-4 in the marker makes the composition count as uninitialised.
  air.InitialisedMarker += 1e-4;
  EXPECT_RAISES(CpGas(&air, kKg, 1.0, 20.0), "xGas is not initialised in routine Cpgas");
  EXPECT_RAISES(HsatGas(&air, kKg, 1.0, 20.0), "GasIn is not initialised in routine HSatGas");
  EXPECT_EQ(IPile, 0);
}

TEST(CheckedRoutines, AgreeOnOneState) {
  TComposition flue = sample::Flue();
  const double p = 5.0, t = 300.0;
  const double h = HMix(&flue, kKg, p, t), s = SMix(&flue, kKg, p, t), v = VMix(&flue, kKg, p, t);
  EXPECT_DOUBLE_EQ(HGas(&flue, kKg, p, t), h);
  EXPECT_DOUBLE_EQ(VGas(&flue, kKg, p, t), v);
  EXPECT_NEAR(TMixph(&flue, kKg, p, h).t, t, 0.01);
  EXPECT_NEAR(TMixps(&flue, kKg, p, s).t, t, 0.01);
  EXPECT_NEAR(SMixph(&flue, kKg, p, h), s, 1e-4);
  EXPECT_NEAR(HMixps(&flue, kKg, p, s), h, 0.01);
  EXPECT_NEAR(pvtMix(&flue, kKg, v, t).p, p, 1e-3);
  EXPECT_NEAR(TMixvu(&flue, kKg, v, UMixvt(&flue, kKg, v, t)).t, t, 0.01);
  const double tDew = TDewMix(&flue, p).t;
  EXPECT_NEAR(pDewMIx(&flue, tDew).p, p, 0.012 * p);  // Dew points are found to 0.3 K, and here 1 K is 4 %.
  // At the dew point the water vapour is just saturated, so its partial pressure, the mole
  // fraction times 5 bar, equals the saturation pressure.
  EXPECT_NEAR(pSatMix(&flue, kKg, p, tDew).p, p * flue[id::kH2O], 0.01);
}

}  // namespace
}  // namespace kalvor
