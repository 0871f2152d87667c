// The liquid's volume next to the critical point where it rises with the pressure along an isotherm, and so belongs to
// more than one pressure.
#include <algorithm>
#include <array>
#include <cmath>

#include "compounds/compound.h"
#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/secant.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

// Above pc the shift of the liquid's root fades towards Tc, and so does the pressure a little into the liquid's side at
// which it is read, over bands that narrow to nothing at pc. Within about a kelvin below Tc the fading along an
// isotherm outruns the compression, and there the liquid's volume rises with its pressure (by up to 6 % of itself),
// so that one volume belongs to up to three pressures, up to 1.2 % apart: no pressure found for it is sound. At 1.05
// pc the shift ends at once, and within about a kelvin below Tc, where it has nearly faded, the volume steps up there
// (by up to 0.03 %).

/// The pressure at t, reduced, at which the liquid's read pressure passes the edge of its root's shift at 1.05 pc. The
/// factor into the liquid's side no longer depends on the pressure there.
double EdgeOfShiftPr(const TCompound& c, double t) {
  const double Tr = Kelvin(t) / c.GetTCrit();
  return lee_kesler::kShiftedLiquidPr / SidePressureFactor(kIntoLiquid, Tr, lee_kesler::kShiftedLiquidPr);
}

/// Whether the liquid's volume v at t, within the band below Tc over which its root's shift fades above pc, lies in the
/// range of a run of pressures over which the volume rises, and so belongs to more than one pressure. The isotherm is
/// sampled on two ladders of pressure, growing geometrically from where the band has narrowed to the state's distance
/// from Tc up to where it stops narrowing: one from pc, where the pressure factor into the liquid fades, and one a
/// pressure shift below it, from which up the liquid is read above pc. Each run's least and greatest volumes are found
/// between the samples next to its ends.
bool VolumeRecursNextToTc(const TCompound& c, Basis basis, double v, double t) {
  constexpr int kRungs = 32;                // on each ladder
  constexpr double kFirstRung = 0.25;       // of the pressure, reduced, from which the band fades at this distance
  constexpr double kSmallestRung = 1.0e-9;  // reduced
  const double belowTc = 1.0 - Kelvin(t) / c.GetTCrit();
  if (!(belowTc > 0.0) || !(belowTc < lee_kesler::kLiquidFadeBand)) return false;

  const double first =
      std::max(kSmallestRung, kFirstRung * belowTc * lee_kesler::kLiquidFadeNarrowing / lee_kesler::kLiquidFadeBand);
  const double last = lee_kesler::kLiquidFadeNarrowing + (kIntoLiquid - 1.0);
  const double ratio = std::pow(last / first, 1.0 / (kRungs - 1));
  // The edge of the shift is sampled on either side of it, once next to it and once a little further, so that a step
  // there counts as a run of its own and its ends' volumes are sought over a short span.
  constexpr std::array kAroundTheEdge = {-1.0e-4, -1.0e-10, 1.0e-10, 1.0e-4};  // relative
  constexpr int kSamples = 2 * kRungs + static_cast<int>(kAroundTheEdge.size()) + 1;
  std::array<double, kSamples> pressures{};
  double rung = first;
  for (int k = 0; k < kRungs; ++k, rung *= ratio) {
    pressures[2 * k] = (1.0 + rung) * c.GetpCrit();
    pressures[2 * k + 1] = (1.0 / kIntoLiquid + rung) * c.GetpCrit();
  }
  const double edge = EdgeOfShiftPr(c, t) * c.GetpCrit();
  for (std::size_t k = 0; k < kAroundTheEdge.size(); ++k) pressures[2 * kRungs + k] = (1.0 + kAroundTheEdge[k]) * edge;
  // Below the saturation pressure the fluid is no liquid; the liquid's branch starts there.
  const double saturation = c.pSat(t);
  pressures.back() = saturation;
  std::ranges::sort(pressures);
  const auto* const start = std::ranges::lower_bound(pressures, saturation);
  const auto volumeAt = [&](double p) { return c.Vptl(basis, p, t); };
  std::array<double, kSamples> volumes{};
  const auto count = static_cast<int>(pressures.end() - start);
  const double* const p = start;
  for (int i = 0; i < count; ++i) volumes[i] = volumeAt(p[i]);

  // Where the rise ends the isotherm turns flat, and a rise narrower than the samples' spacing may hide in it: a step
  // over which the volume falls by less than this share of the pressure's change counts as rising, and its ends are
  // sought between the samples as well. A volume is taken for an end's within the searches' rounding of it.
  constexpr double kFlat = 1.0e-3;      // -(d ln v / d ln p)
  constexpr double kRounding = 1.0e-9;  // relative
  const auto rises = [&](int i) { return volumes[i + 1] > volumes[i] * (1.0 - kFlat * (p[i + 1] / p[i] - 1.0)); };
  for (int i = 0; i + 1 < count; ++i) {
    if (!rises(i)) continue;
    int j = i + 1;
    while (j + 1 < count && rises(j)) ++j;
    // The samples resolve the run: its ends lie no further beyond them than the volume changes from one sample to the
    // next there, or over the run, and a volume further off needs them no closer.
    const int before = std::max(0, i - 1), after = std::min(count - 1, j + 1);
    const double change = std::max(
        {std::abs(volumes[j] - volumes[i]), volumes[before] - volumes[i], volumes[j] - volumes[after], kRounding * v});
    const bool near = !(v < volumes[i] - change) && !(v > volumes[j] + change);
    if (near && !(v < (1.0 - kRounding) * ExtremeValue(volumeAt, p[before], p[i + 1], 1.0)) &&
        !(v > (1.0 + kRounding) * ExtremeValue(volumeAt, p[j - 1], p[after], -1.0))) {
      return true;
    }
    i = j;
  }
  return false;
}
/// Whether the liquid at (p, t) lies where its volume may rise with the pressure, within the fade band below Tc: up to
/// the pressure from which none does (`highestPr`, reduced), or next to the edge of its shift, where `andAtTheEdge`.
bool MayRiseWithPressure(const TCompound& c, double p, double t, double highestPr, bool andAtTheEdge) {
  constexpr double kEdgeStrip = 1.0e-3;  // relative
  const double belowTc = 1.0 - Kelvin(t) / c.GetTCrit();
  if (!c.SidesFadeAbovePc() || !(belowTc > 0.0 && belowTc < lee_kesler::kLiquidFadeBand)) return false;
  const double pr = p / c.GetpCrit();
  return pr < highestPr || (andAtTheEdge && std::abs(pr / EdgeOfShiftPr(c, t) - 1.0) < kEdgeStrip);
}

}  // namespace

bool TCompound::LiquidVolumeRecurs(Basis basis, double v, double t) const {
  return VolumeRecursNextToTc(*this, basis, v, t);
}
void TCompound::CheckLiquidVolumeFalls(double p, double t) const {
  // Measured on fluids 6 to 12 (0.001 K by 0.01 bar and finer): the liquid whose volume recurs lies within 1.2 K below
  // Tc, from its saturation pressure up to 1.0117 pc, and within 5e-4 of the edge of its shift.
  constexpr double kHighestRecurringPr = 1.02;
  if (!MayRiseWithPressure(*this, p, t, kHighestRecurringPr, true)) return;
  const double v = Vptl(Basis::PerKmol, p, t);
  if (LiquidVolumeRecurs(Basis::PerKmol, v, t)) RaiseCompoundError(CompoundError::VolumeOutOfBounds, {v});
}

void TCompound::CheckLiquidCompresses(double p, double t) const {
  // Measured as above: the liquid's volume rises with the pressure up to 1.0059 pc.
  constexpr double kHighestRisingPr = 1.01;
  constexpr double kStep = 1.0e-6;  // relative, each way
  if (!MayRiseWithPressure(*this, p, t, kHighestRisingPr, false)) return;
  if (!(Vptl(Basis::PerKmol, (1.0 + kStep) * p, t) < Vptl(Basis::PerKmol, (1.0 - kStep) * p, t))) {
    RaiseCompoundError(CompoundError::TemperatureOutOfRange, {t});
  }
}

}  // namespace kalvor
