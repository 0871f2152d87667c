// The edges of the shifts of the roots of the generalised equation, and the isentropic exponent of the liquid next to
// them.
#include "compounds/properties/root_shifts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/properties/state_found.h"
#include "foundation/interpolation.h"
#include "foundation/units.h"

namespace kalvor {
namespace {

/// Whether the root of `side` is shifted outwards at a state: that of the gas from 0.96 to 1 Tc, that of the liquid
/// from 0.98 Tc up below 1.05 pc. (Its vapour pressure there lies below pc.)
bool RootIsShifted(const TCompound& c, FluidSide side, SideState state) {
  const double Tr = Kelvin(state.t) / c.GetTCrit();
  if (side == FluidSide::Gas) return lee_kesler::GasRootIsShifted(Tr);
  return lee_kesler::LiquidRootIsShifted(Tr, kIntoLiquid * state.p / c.GetpCrit());
}

/// Whether the gas's shifted root steps from one pressure of the gas at t to the other, where its search passes
/// between the secant and the scan; its volume, enthalpy and entropy step there.
bool PassesEdgeOfVapourScan(const TCompound& c, double t, double pFrom, double pTo) {
  const auto reduced = [&](double p) { return kIntoGas * p / c.GetpCrit(); };
  return lee_kesler::GasRootStepsBetween(Kelvin(t) / c.GetTCrit(), reduced(pFrom), reduced(pTo));
}

}  // namespace

/// The step from p to p2 of a fluid with the entropy s and the volume v, both per kmol.
IsentropicStep StepAlongIsentrope(const TCompound& c, double p, double p2, double s, double v) {
  const auto volumeAt = [&](double pAt) {
    const WithQuality found = c.Tps(Basis::PerKmol, pAt, s, ExtraOutput::None, ExtraOutput::None);
    return std::pair{found, AtStateFound(c, PropertyAtState::Volume, Basis::PerKmol, pAt, found, InversesBoil(c, pAt))};
  };
  const auto [end1, v1] = volumeAt(p);
  const auto [end2, v2] = volumeAt(p2);
  return {-v / p * DivDbl(p - p2, v1 - v2), end1.value, end2.value, end2.x};
}

/// Whether a difference of `side` between two states passes the edge of a shift of its root. Where the gas's shift
/// begins or ends its slopes change, and a difference across the edge mixes two sides; at half pc the gas's shifted
/// root steps. The liquid's shift grows in smoothly from 0.98 Tc, but wherever it has begun to, its volume and
/// enthalpy jump at 1.05 pc.
bool PassesShiftOfRoot(const TCompound& c, FluidSide side, SideState from, SideState to) {
  if (side == FluidSide::Gas) {
    return RootIsShifted(c, side, from) != RootIsShifted(c, side, to) ||
           (from.t == to.t && PassesEdgeOfVapourScan(c, from.t, from.p, to.p));
  }
  const double tWarmer = std::max(from.t, to.t);
  return RootIsShifted(c, side, {from.p, tWarmer}) != RootIsShifted(c, side, {to.p, tWarmer});
}

/// The colder end of a difference of `side` at p over `step` kelvin from `tColder`, moved one step warmer when the
/// difference would pass the edge of a shift, or one step colder where the warmer one would reach `tWarmest`, the
/// saturation temperature of a liquid. The edges lie much further apart than two steps.
double ClearOfShiftOfRoot(const TCompound& c, FluidSide side, double p, double tColder, double step, double tWarmest) {
  if (!PassesShiftOfRoot(c, side, {p, tColder}, {p, tColder + step})) return tColder;
  return tColder + 2.0 * step <= tWarmest ? tColder + step : tColder - step;
}

/// Whether a step of `side` along an isentrope from the state (p, t) to p2 passes the edge of a shift of its root, or
/// ends so near one that the temperature found there may lie on its far side, and so may spoil the difference. Its
/// temperatures are found at the side's pressures, and its volumes by vapour fraction, which takes each side one
/// pressure shift further in; an edge between the two spoils it as well.
bool MeetsJump(const TCompound& c, FluidSide side, SideState state, double p2, const IsentropicStep& step) {
  constexpr double kResolution = 0.01;  // K, of a temperature that Tps finds within a jump
  // The gas's shift grows in from 0.96 Tc along a smooth step, over which the isentrope runs on; only its end at Tc
  // parts a step of the gas.
  const auto passes = [&](SideState from, SideState to) {
    if (side == FluidSide::Liquid) return PassesShiftOfRoot(c, side, from, to);
    const auto belowTc = [&](SideState at) { return Kelvin(at.t) / c.GetTCrit() < 1.0; };
    return belowTc(from) != belowTc(to);
  };
  const double inward = side == FluidSide::Gas ? kIntoGas : kIntoLiquid;
  const double p = state.p;
  const SideState ends[] = {{inward * p, step.t1 - kResolution},  {inward * p, step.t1 + kResolution},
                            {inward * p2, step.t2 - kResolution}, {inward * p2, step.t2 + kResolution},
                            {p, step.t1 - kResolution},           {p, step.t1 + kResolution},
                            {p2, step.t2 - kResolution},          {p2, step.t2 + kResolution}};
  // The edge at 1.05 pc may also part the liquid's state from both ends.
  const SideState reference = side == FluidSide::Liquid ? state : ends[0];
  return std::ranges::any_of(ends, [&](SideState end) { return passes(reference, end); });
}

namespace {

/// Compressions shorter than this multiple of the pressure lose their digits.
constexpr double kShortestCompression = 1.01;

/// The pressure of the liquid's single-side operations, bar, from which up its root is no longer shifted.
double EndOfShiftOfLiquidRoot(const TCompound& c) { return lee_kesler::kShiftedLiquidPr * c.GetpCrit() / kIntoLiquid; }

/// The farthest that a compression of the shifted liquid may reach, bar: its far end, one pressure shift further in,
/// stays short of the edge at 1.05 pc.
double FarthestShiftedCompression(const TCompound& c) {
  constexpr double kShortOfEdge = 1.0 - 1.0e-4;
  return kShortOfEdge * EndOfShiftOfLiquidRoot(c) / kIntoLiquid;
}

/// Whether the prescribed compression of the shifted liquid from `state` would pass the edge at 1.05 pc.
bool CompressionLeavesShift(const TCompound& c, SideState state) {
  return RootIsShifted(c, FluidSide::Liquid, state) && kLiquidCompression * state.p > FarthestShiftedCompression(c);
}

/// Whether the shifted liquid at `state` lies too near the edge at 1.05 pc for a compression short of it.
bool TooNearEndOfShift(const TCompound& c, SideState state) {
  return CompressionLeavesShift(c, state) && kShortestCompression * state.p > FarthestShiftedCompression(c);
}

/// The isentropic exponent of the liquid from its compression, or none where that passes the edge of the shift of its
/// root. From a shifted state the compression stops short of the edge at 1.05 pc, but must reach 1 % further.
std::optional<double> ClearCompressionExponent(const TCompound& c, SideState state) {
  const auto [p, t] = state;
  if (TooNearEndOfShift(c, state)) return std::nullopt;
  const double p2 = CompressionLeavesShift(c, state) ? FarthestShiftedCompression(c) : kLiquidCompression * p;
  const IsentropicStep compression =
      StepAlongIsentrope(c, p, p2, c.Sptl(Basis::PerKmol, p, t), c.Vptl(Basis::PerKmol, p, t));
  // Nor may it warm the liquid to Tc, where it would become the gas.
  const bool reachesTc = Kelvin(std::max(compression.t1, compression.t2)) >= c.GetTCrit();
  if (reachesTc || MeetsJump(c, FluidSide::Liquid, state, p2, compression)) return std::nullopt;
  return compression.exponent;
}

/// A state whose compression is clear of the edge of the shift, as a pressure or a temperature, with its exponent.
struct ClearCompression {
  double at, exponent;
};

/// The nearest state that `stateAt` gives for distances from an edge that double from 1, whose exponent `exponentAt`
/// finds, with `of` its pressure or temperature.
template <class StateAt, class ExponentAt, class Of>
std::optional<ClearCompression> NearestClear(StateAt stateAt, ExponentAt exponentAt, Of of) {
  constexpr int kMostSteps = 10;
  double distance = 1.0;
  for (int step = 1; step <= kMostSteps; ++step, distance *= 2.0) {
    const SideState at = stateAt(distance);
    if (const std::optional<double> exponent = exponentAt(at)) return ClearCompression{of(at), *exponent};
  }
  return std::nullopt;
}

/// Linearly between two clear states, at the pressure or temperature `at`.
std::optional<double> Blend(double at, std::optional<ClearCompression> low, std::optional<ClearCompression> high) {
  if (!low || !high) return std::nullopt;
  return LinInterpol(at, low->at, high->at, low->exponent, high->exponent);
}

/// The exponent of the shifted liquid too near the edge at 1.05 pc for a compression short of it: along p between
/// the nearest states either side whose compressions are clear.
std::optional<double> ExponentAtEndOfShift(const TCompound& c, SideState state) {
  constexpr double kFirstStep = 1.0e-4;  // relative
  const auto pressure = [](SideState at) { return at.p; };
  const auto exponentAt = [&](SideState at) { return ClearCompressionExponent(c, at); };
  const auto [p, t] = state;
  const auto lower = [&](double d) {
    return SideState{(1.0 - d * kFirstStep) * (FarthestShiftedCompression(c) / kShortestCompression), t};
  };
  const auto higher = [&](double d) { return SideState{(1.0 + d * kFirstStep) * EndOfShiftOfLiquidRoot(c), t}; };
  return Blend(p, NearestClear(lower, exponentAt, pressure), NearestClear(higher, exponentAt, pressure));
}

}  // namespace

/// The isentropic exponent of the liquid where its compression `across` would pass the edge of the shift of its root
/// at 1.05 pc: from a compression that stops short of the edge, or along p between the nearest states on either side
/// whose compressions are clear of it. The exponent changes little across the edge. The jump there grows with the
/// shift, so where that has only begun to grow in, the exponent across it stands in part; it stands wholly where no
/// clear states are found, or where the compression does not start from the shifted liquid.
double ExponentAcrossShiftOfLiquidRoot(const TCompound& c, SideState state, double across) {
  if (!CompressionLeavesShift(c, state)) return across;
  const std::optional<double> clear = ClearCompressionExponent(c, state);
  const std::optional<double> exponent = clear || !TooNearEndOfShift(c, state) ? clear : ExponentAtEndOfShift(c, state);
  if (!exponent) return across;
  constexpr double kSpoilingShare = 0.02;  // of the shift, from which its jump spoils the compression across it
  const double share =
      lee_kesler::LiquidShiftShare(Kelvin(state.t) / c.GetTCrit(), kIntoLiquid * state.p / c.GetpCrit());
  const double weight = std::min(1.0, share / kSpoilingShare);
  return weight == 1.0 ? *exponent : across + weight * (*exponent - across);
}

}  // namespace kalvor
