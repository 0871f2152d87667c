// Where the generalised equation shifts the root of a phase near the critical point, the slopes of the gas's volume and
// enthalpy change, and the liquid's jump at 1.05 pc; the differences of their properties are kept to one side of those
// edges.
#pragma once

#include <limits>

#include "compounds/compound.h"

namespace kalvor {

/// A short step along an isentrope.
struct IsentropicStep {
  double exponent;  ///< -(v / p) (dp/dv)
  double t1, t2;    ///< the temperatures at its ends, C
  double x2;        ///< the vapour fraction at its far end
};

/// The step from p to p2 of a fluid with the entropy s and the volume v, both per kmol.
IsentropicStep StepAlongIsentrope(const TCompound& c, double p, double p2, double s, double v);

/// A state of one side: p is the pressure its single-side operations are given, bar; t in C.
struct SideState {
  double p, t;
};

/// Whether a difference of `side` between two states passes the edge of a shift of its root, or, at one temperature,
/// the pressure at which the gas's shifted root steps.
bool PassesShiftOfRoot(const TCompound& c, FluidSide side, SideState from, SideState to);

/// The colder end of a difference of `side` at p over `step` kelvin from `tColder`, moved one step warmer when the
/// difference would pass the edge of a shift, or one step colder where the warmer one would reach `tWarmest`, the
/// saturation temperature of a liquid. The edges lie much further apart than two steps.
double ClearOfShiftOfRoot(const TCompound& c, FluidSide side, double p, double tColder, double step,
                          double tWarmest = std::numeric_limits<double>::infinity());

/// Whether a step of `side` along an isentrope from the state (p, t) to p2 passes the edge of a shift of its root (for
/// the gas, Tc), or ends so near one that the temperature found there may lie on its far side, and so may spoil the
/// difference. Its ends are evaluated by vapour fraction, which takes each side one pressure shift further in than the
/// state.
bool MeetsJump(const TCompound& c, FluidSide side, SideState state, double p2, const IsentropicStep& step);

/// The compression over which the isentropic exponent of the liquid is taken, as a multiple of its pressure.
constexpr double kLiquidCompression = 1.1;

/// The isentropic exponent of the liquid where its compression `across` would pass the edge of the shift of its root
/// at 1.05 pc: from a compression that stops short of the edge, or along p between the nearest states on either side
/// whose compressions are clear of it. The exponent changes little across the edge. The jump there grows with the
/// shift, so where that has only begun to grow in, the exponent across it stands in part; it stands wholly where no
/// clear states are found, or where the compression does not start from the shifted liquid.
double ExponentAcrossShiftOfLiquidRoot(const TCompound& c, SideState state, double across);

}  // namespace kalvor
