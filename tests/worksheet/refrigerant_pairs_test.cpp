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

// The vapour pressures of R134a and R152a lie within 10 to 12 % of each other, so that an even mixture of the two
// boils over hundredths of a kelvin. The test of its liquid led to a split that held more Gibbs energy than the liquid
// itself, over some 0.04 K, and above it the fluid was its liquid again before it became the gas, h falling by 160 to
// 234 kJ/kg as the split ended. Heated at a fixed pressure, a fluid's enthalpy only rises.
TEST_F(RefrigerantPairs, TheEnthalpyOfANearAzeotropeRisesThroughItsBoiling) {
  Build("R134a with R152a", {{"R134a", 50}, {"R152a", 50}});
  const Arg pair("R134a with R152a");
  const struct {
    double p, from;  // bar, C: 0.6 K from here spans the liquid, the boiling and the gas
  } kIsobars[] = {{1, -26.75}, {5, 15.85}, {10, 39.9}, {20, 68.45}};
  constexpr double kStep = 0.005;  // K
  for (const auto& [p, from] : kIsobars) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    double colder = HGas_(pair, p, from);
    ASSERT_EQ(XGas_(pair, p, from), 0.0);
    for (int i = 1; i <= 120; ++i) {
      const double t = from + i * kStep, h = HGas_(pair, p, t);
      EXPECT_GT(h, colder) << t << " C";
      colder = h;
    }
    EXPECT_EQ(XGas_(pair, p, from + 0.6), 1.0);
  }
}

// A mixture of R22 and R152a boils over about a kelvin. With 10 % of R152a its liquid was read up to 0.13 K under the
// top of the band, where its gas root had the less Gibbs energy, and split there into some 0.9 of vapour at once, h
// rising by 201 to 219 kJ/kg over a millikelvin; with 90 % it was a liquid up to a kelvin above its band, and then its
// gas. Across the band the vapour fraction rises from 0 to 1 with h, whose slope there is some 500 kJ/(kg K) at most:
// 2 mK raise it by well under 1.5 kJ/kg.
TEST_F(RefrigerantPairs, AMixtureOfTwoRefrigerantsBoilsAcrossItsBand) {
  Build("R22 with 10 % R152a", {{"R22", 90}, {"R152a", 10}});
  Build("R22 with 90 % R152a", {{"R22", 10}, {"R152a", 90}});
  const struct {
    const char* name;
    double p, from, to;  // bar, C: from the liquid to the gas
  } kIsobars[] = {{"R22 with 10 % R152a", 1, -40.7, -39.3},
                  {"R22 with 10 % R152a", 2, -24.8, -23.3},
                  {"R22 with 90 % R152a", 1, -28.4, -27.0}};
  constexpr double kStep = 0.002;  // K
  for (const auto& [name, p, from, to] : kIsobars) {
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar");
    const Arg pair(name);
    ASSERT_EQ(XGas_(pair, p, from), 0.0);
    ASSERT_EQ(XGas_(pair, p, to), 1.0);
    double colder = HGas_(pair, p, from), xColder = 0.0;
    for (double t = from + kStep; t < to; t += kStep) {
      const double h = HGas_(pair, p, t), x = XGas_(pair, p, t);
      EXPECT_GE(x, xColder) << t << " C";
      EXPECT_GT(h, colder) << t << " C";
      EXPECT_LT(h - colder, 1.5) << t << " C";
      colder = h;
      xColder = x;
    }
  }
}

// A liquid refrigerant with a trace of a light gas in it is a liquid above its bubble pressure: R134a with 0.1 % of CO
// at -155.47 C boils at 0.016 bar, and was split into a trace of vapour, its volume 16 % over the liquid's, at every
// pressure up to 40 bar.
TEST_F(RefrigerantPairs, ARefrigerantWithATraceOfALightGasIsALiquidAboveItsBubblePressure) {
  Build("R134a with a trace of CO", {{"R134a", 0.970948}, {"CO", 0.000945051}});
  Build("R134a with a trace of H2", {{"R134a", 0.802602}, {"H2", 0.000206657}});
  const struct {
    const char* name;
    double p, t;  // bar, C
  } kLiquids[] = {{"R134a with a trace of CO", 1.987, -155.47}, {"R134a with a trace of H2", 8.527, -99.21}};
  for (const auto& [name, p, t] : kLiquids) {
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
    const Arg liquid(name);
    ASSERT_LT(pGasBubble_(liquid, t), p);
    EXPECT_EQ(XGas_(liquid, p, t), 0.0);
  }
}

// A refrigerant with half a per cent of CO2 boils on the phase model's line, which for R134a, R22 and R123 lies within
// a kelvin of their own, and Soave's points lie under its bubble point. Between those points and the model's split his
// substitution vaporised the whole feed, and the test of that gas led to the liquid alone: R134a 99.5 with CO2 0.5 at
// 20 bar was a liquid up to 66.53 C, a gas 129 kJ/kg higher from 66.535 to 66.825 C, and split into 0.3 % of vapour
// at 66.83 C (R22 at 50.495 to 50.63 C, 153 kJ/kg; R123 at 146.035 to 146.10 C, 97 kJ/kg). Heated at a fixed pressure,
// the fluid passes from its liquid into its split, its vapour fraction and h only rising.
TEST_F(RefrigerantPairs, ARefrigerantWithALittleCO2PassesFromItsLiquidIntoItsSplit) {
  Build("R134a with 0.5 % CO2", {{"R134a", 99.5}, {"CO2", 0.5}});
  Build("R22 with 0.5 % CO2", {{"R22", 99.5}, {"CO2", 0.5}});
  Build("R123 with 0.5 % CO2", {{"R123", 99.5}, {"CO2", 0.5}});
  const struct {
    const char* name;
    double from, to;  // C at 20 bar: from the liquid into the split
  } kIsobars[] = {{"R134a with 0.5 % CO2", 66.45, 66.90},
                  {"R22 with 0.5 % CO2", 50.40, 50.70},
                  {"R123 with 0.5 % CO2", 145.95, 146.20}};
  constexpr double kP = 20.0, kStep = 0.01;  // bar, K
  for (const auto& [name, from, to] : kIsobars) {
    SCOPED_TRACE(name);
    const Arg fluid(name);
    ASSERT_EQ(XGas_(fluid, kP, from), 0.0);
    const double xTop = XGas_(fluid, kP, to);
    ASSERT_GT(xTop, 0.0);
    ASSERT_LT(xTop, 1.0);
    double colder = HGas_(fluid, kP, from), xColder = 0.0;
    for (int i = 1; from + i * kStep < to - kStep / 2; ++i) {
      const double t = from + i * kStep, h = HGas_(fluid, kP, t), x = XGas_(fluid, kP, t);
      EXPECT_GE(x, xColder) << t << " C";
      EXPECT_LT(x, xTop) << t << " C";
      EXPECT_GT(h, colder) << t << " C";
      colder = h;
      xColder = x;
    }
  }
}

}  // namespace
}  // namespace kalvor
