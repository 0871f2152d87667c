// Where a state lies relative to the saturation line of a pure compound.
#pragma once

#include <cmath>
#include <cstdint>

namespace kalvor {

/// The phase that a caller asks for.
enum class FluidSide : std::uint8_t { Any = 0, Gas = 1, Liquid = 2, Saturated = 5 };

/// The phase that is stable.
enum class FluidRegion : std::int32_t {
  Liquid = 1,
  Gas = 2,               ///< also everything above the critical temperature
  CompressedLiquid = 3,  ///< above the critical pressure, below the critical temperature
  TwoPhase = 4,
};

/// The outcome of a region test.
struct RegionFound {
  FluidRegion region = FluidRegion::Gas;
  /// The pressure is within 5 % of the saturation pressure; there either phase may be asked for.
  bool nearSaturation = false;

  /// The region at pressure p of a fluid whose saturation pressure is `pSaturation`.
  static RegionFound AgainstSaturation(double p, double pSaturation) {
    constexpr double kBand = 0.05;
    return {p > pSaturation ? FluidRegion::Liquid : FluidRegion::Gas, std::abs(p - pSaturation) < kBand * pSaturation};
  }

  bool IsLiquid() const { return region == FluidRegion::Liquid || region == FluidRegion::CompressedLiquid; }

  /// Whether a property of this side, gas or liquid, may be evaluated here.
  bool Admits(FluidSide side) const { return nearSaturation || IsLiquid() == (side == FluidSide::Liquid); }
};

}  // namespace kalvor
