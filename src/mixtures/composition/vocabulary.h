// The small types in which the mixture routines talk to each other.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "compounds/basis.h"
#include "compounds/registry.h"

namespace kalvor {

class TComposition;

/// One number for each flowsheet position, all zero at first: fractions, K values or fugacity coefficients.
/// Position 0 is not used. A kernel compound's position is its ID, so `x[id::kH2O]` is the entry of water.
using PositionArray = std::array<double, kMaxFlowsheetCompounds + 1>;
struct PositionVector : PositionArray {
  constexpr PositionVector() : PositionArray{} {}
  /// Takes the entries of the positions in use. The positions beyond hold no compound, so nothing writes them, and
  /// they stay zero in every vector: copying them would cost each copy of a mixture its room for all compounds.
  void CopyInUse(const PositionVector& from) { std::copy_n(from.begin(), LastFlowsheetCompound + 1, begin()); }
};

/// The side of a phase model that is asked for.
enum class MixPhase : std::uint8_t { Gas = 1, Liquid = 2 };

/// A property of one phase or of a whole mixture.
enum class MixProperty : std::uint8_t { Z = 0, G = 1, H = 2, S = 3, V = 4, U = 7 };

/// What a flash or a search for a saturation point came to.
enum class PhaseState : std::uint8_t {
  Found = 0,
  SinglePhase = 1,    ///< no second phase, or one that does not differ from the first
  Supercritical = 2,  ///< above the critical point, or no liquid-like volume
  OutOfRange = 3,     ///< the search left the range of pressure or temperature
};

/// The state of a mixture that may hold vapour, liquid and ice. The fractions follow the basis of the call.
struct MixState {
  double p = 0.0;  ///< bar
  double t = 0.0;  ///< degrees Celsius
  double xVapour = 0.0;
  double xIce = 0.0;
  /// Set by a search that ended in a two-phase band narrower than its resolution, as that of water with a trace of
  /// gas: the temperature does not fix such a state, whose phases share by the lever rule.
  bool byLeverRule = false;
};

/// Where a caller wants the phases of a flash. Either may be left out; one that is given is of the mixture's class.
struct Phases {
  TComposition* Vap = nullptr;
  TComposition* Liq = nullptr;
};

/// How much water a gas can hold.
struct WaterSaturation {
  double p = 0.0;          ///< partial pressure of water in the saturated gas, bar
  double condensed = 0.0;  ///< the mixture's water beyond that, kmol/kmol or kg/kg
};

/// The critical point of the one fluid that stands for a mixture in the Lee-Kesler-Ploecker equation.
struct PseudoCritical {
  double TcMix;  ///< K
  double pcMix;  ///< bar
  double VcMix;  ///< m3/kmol
  double ZcMix;
  double OmegaMix;  ///< acentric factor
};

/// Whether the water of combustion leaves as vapour (lower) or as liquid (higher).
enum class HeatingValueKind : std::uint8_t { Lower = 0, Higher = 1 };

/// A mixture is one compound when that compound's mole fraction is closer to 1 than this.
inline constexpr double kPurityTolerance = 1e-9;
/// A mole fraction that is not larger than this counts for nothing.
inline constexpr double kNegligibleFraction = 1e-40;

/// Normal cubic metres (0 C, 1.01325 bar) in one kmol of gas.
inline constexpr double kNm3PerKmol = 22.41;

/// Stands for the pressure or the temperature that a range check is not given.
inline constexpr double kNotGiven = -9999.0;

}  // namespace kalvor
