// Identities that hold whatever a compound's data are, over every compound that has a liquid and a gas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "foundation/error.h"
#include "foundation/units.h"

namespace kalvor {
namespace {

constexpr Basis kKg = Basis::PerKg;
constexpr ExtraOutput kNone = ExtraOutput::None;

struct State {
  double p, t;
};

/// Runs `check` for each compound that is a fluid, and reports an error as a failure of that compound.
template <class Check>
void ForEachFluid(Check check) {
  int count = 0;
  for (int id = 1; id <= kLastDBCompound; ++id) {
    const TCompound* compound = CompoundByID(id);
    if (compound == nullptr || compound->Electrolyte) continue;
    SCOPED_TRACE(compound->Name);
    EXPECT_NO_THROW(check(*compound));
    ++count;
  }
  EXPECT_EQ(count, 37 + 89);
}

bool InSolverRange(const TCompound& c, double t) { return t > c.SolverTMin && t < std::min(c.SolverTMax, c.tHigh); }

/// Liquid, compressed liquid, vapour, hot gas and supercritical fluid, as far as the compound's range has them.
std::vector<State> SinglePhaseStates(const TCompound& c) {
  const struct { double pr, Tr; } kReduced[] = {{0.5, 0.7}, {2.0, 0.8}, {0.02, 0.9}, {0.5, 1.3}, {2.0, 1.3}};
  std::vector<State> states = {{0.5, 600.0}};
  for (const auto& [pr, Tr] : kReduced) states.push_back({pr * c.GetpCrit(), Celsius(Tr * c.GetTCrit())});
  std::erase_if(states, [&](State state) { return !InSolverRange(c, state.t); });
  return states;
}

// The inverse functions move the pressure 0.1 % away from saturation once more than the forward ones do. That changes
// the temperature by the Joule-Thomson effect at constant enthalpy, by up to 0.04 % at constant entropy and by 0.1 % at
// constant volume; the solvers' own tolerances come on top.
TEST(Identities, TemperatureComesBackFromEnthalpyEntropyAndVolume) {
  ForEachFluid([](const TCompound& c) {
    for (const auto& [p, t] : SinglePhaseStates(c)) {
      SCOPED_TRACE(Format("%f bar, %f C", p, t));
      const auto [h, x] = c.Hpt(kKg, p, t);
      const WithQuality fromH = c.Tph(kKg, p, h, kNone, kNone);
      EXPECT_NEAR(fromH.value, t, 0.02 + 0.001 * p * std::abs(c.JTCoefpt(p, t).value));
      EXPECT_EQ(fromH.x, x);
      EXPECT_NEAR(c.Tps(kKg, p, c.Spt(kKg, p, t), kNone, kNone), t, 0.0006 * Kelvin(t));
      EXPECT_NEAR(c.Tpv(kKg, p, c.Vpt(kKg, p, t), kNone, kNone), t, 0.0011 * Kelvin(t));
    }
  });
}

TEST(Identities, VapourFractionComesBackFromTheWetState) {
  ForEachFluid([](const TCompound& c) {
    const double t = Celsius(0.8 * c.GetTCrit());
    if (!InSolverRange(c, t)) return;
    const double p = c.pSat(t);
    const double x = 0.4;
    for (const WithQuality found :
         {c.Tph(kKg, p, c.Hpx(kKg, p, x), kNone, kNone), c.Tps(kKg, p, c.Spx(kKg, p, x), kNone, kNone),
          c.Tpv(kKg, p, c.Vpx(kKg, p, x), kNone, kNone)}) {
      EXPECT_NEAR(found.value, t, 1e-3);
      EXPECT_NEAR(found.x, x, 1e-4);
    }
    EXPECT_NEAR(c.Xvt(kKg, c.Vpx(kKg, p, x), t), x, 1e-3);
  });
}

TEST(Identities, AGasComesBackFromVolumeAndEnergyAndFromEnthalpyAndEntropy) {
  ForEachFluid([](const TCompound& c) {
    const double p = 1.5;
    const double t = std::max(Celsius(c.Tb) + 100.0, -150.0);
    const double v = c.Vpt(kKg, p, t);
    const auto [u, pAtV, x] = c.Uvt(kKg, v, t);
    EXPECT_NEAR(pAtV, p, 0.0011 * p);
    EXPECT_EQ(x, 1.0);
    EXPECT_NEAR(c.Uvt(kKg, v, c.tvu(kKg, v, u)), u, 0.1);
    // The search for the pressure tries 10 bar, where n-eicosane is too near its critical point to have a liquid root.
    if (c.Name == "n-Eicosane") return;
    EXPECT_NEAR(c.phs(kKg, c.Hpt(kKg, p, t), c.Spt(kKg, p, t)), p, 0.002 * p);
  });
}

TEST(Identities, HeatCapacityIsTheSlopeOfEnthalpyAndOfEntropy) {
  ForEachFluid([](const TCompound& c) {
    for (const auto& [p, t] : SinglePhaseStates(c)) {
      SCOPED_TRACE(Format("%f bar, %f C", p, t));
      const double cp = c.Cppt(kKg, p, t);
      EXPECT_GT(cp, 0.0);
      EXPECT_NEAR(c.Hpt(kKg, p, t + 0.5) - c.Hpt(kKg, p, t - 0.5), cp, 0.002 * cp);
      EXPECT_NEAR(Kelvin(t) * (c.Spt(kKg, p, t + 0.5) - c.Spt(kKg, p, t - 0.5)), cp, 0.002 * cp);
    }
  });
}

}  // namespace
}  // namespace kalvor
