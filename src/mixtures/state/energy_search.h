// The search for the temperature at which a mixture in a closed vessel holds a given internal energy, shared by the
// files that hold its parts.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/state/property_family.h"

namespace kalvor {

/// Where the search on the vessel's energy starts, degrees Celsius.
constexpr double kVesselStart = 10.0;

/// Whether the iteration for the pressure at the vessel's volume gives up where it first fails, or presses on.
enum class Persistence { GivesUp, PressesOn };

/// How the search on the vessel's energy fills the vessels of its trials: each from its dew point, or, for a dry
/// mixture, once the search has grown dear, or from its first trial where the search of a gas before it found its
/// flashes dear, from the pressure of a trial close by in temperature, the answer then being checked on the vessel
/// filled from its dew point.
enum class Filling { FromDewPoint, FromNearbyPressure, FromNearbyPressureAtOnce };

/// A band of pressures next to a critical point across which a vessel's energy may fall as it warms: the critical point
/// its states are reduced by, the band's ends in the reduced pressure, and how far the energy may run past the one
/// sought before the walk across it has passed the band.
struct FallingBand {
  const TCompound* compound;  ///< whose critical point; none: that of the answer's liquid, its pseudo-critical one
  double below, above;        ///< of the critical pressure
  double deepestFall;         ///< kJ/kg
  double warmest;             ///< K, beyond which the band is not met
  double reach;               ///< K from the answer, beyond which the walk does not look for the band
  double warmerPast;          ///< of the critical pressure, where a walk towards the warmer states has passed its falls
  double warmerReach;         ///< K, the reach of that walk
  bool narrowsDips;           ///< whether a dip of the energy between samples is narrowed down to its kink
};

/// The vessels that the walks about an answer have filled, by temperature: a vessel filled from its dew point holds the
/// same state each time, as one filled from the same pressure nearby does, and the fine walks about two falls a step
/// apart, as the walks across two bands from the same answer, share temperatures bit for bit.
struct WalkedVessels {
  struct Fill {
    double t = NAN;
    std::optional<double> energy;  ///< empty where the vessel has no state there
    MixState found;
    std::optional<PseudoCritical> liquid;  ///< of the state's liquid, where the walk that filled it read that
    std::int64_t work = 0;                 ///< of the fill, counted again where it is taken again
  };
  /// A vessel filled from the pressure of the step before, and where it was held across a jump of the flash.
  struct NearbyFill {
    double t = NAN;
    double energy = NAN;
    MixState found;
    PseudoCritical liquid{};
    HeldAcrossJump jump;
  };
  static constexpr int kKept = 64;
  std::array<Fill, kKept> kept{};
  int count = 0;
  std::array<NearbyFill, kKept> nearby{};
  int nearbyCount = 0;
  /// The steps from the answer to each vessel that the walk made last filled, on the colder side and the warmer, K.
  struct Steps {
    static constexpr int kMost = 40;
    std::array<double, kMost> step{};
    int count = 0;
  };
  std::array<Steps, 2> steps{};
};

/// The search for the temperature at a molar volume and a molar internal energy. Its states have molar fractions.
struct EnergySearch {
  TComposition& mixture;
  const TemporaryPhases& split;
  double v;
  double u;
  double tolerance;  ///< of the stepping search, kJ/kmol
  /// Each trial is a search for the pressure of its own. Over a solution of ammonia or hydrogen chloride every flash
  /// costs some ten of a dry gas, and a vessel of sour water takes up to 1.25e7.
  WorkLimit work{"Too many iterations in TMixvu", 10.0 * WorkLimit::kFlashes};
  /// Of the trials whose vessel has no state in a bracket whose warm end is a liquid that would burst the vessel, how
  /// many go half way towards that end rather than towards the cold one.
  int towardsBurst = 0;
  /// Where given, set once a trial in such a bracket has no state.
  bool* gapBesideBurst = nullptr;

  MixState Run() const;
  bool MayBeGas() const;
  /// Where `condensed` is given, the iteration gives up on a flash in which the gas condenses, where four more as dear
  /// would take more than the work left, and says so there.
  double PressureFromVolume(double t, Persistence persistence, bool* condensed = nullptr) const;
  double BisectPressure(double t, double below, double above) const;
  /// Where `gaveUpEarly` is given, the search gives up on a trial whose gas condenses more than its longest step
  /// down above the temperature that its secant seeks, where the trials ahead would take more than the work left, and
  /// says so there; so it says where it gives up because its work would not take it as far as its secant points.
  MixState AsGas(Persistence persistence, bool* gaveUpEarly = nullptr) const;
  MixState ByStepping() const;
  double BelowAllGas() const;
  /// Where the vessel holds a liquid alone: the temperature at which that liquid holds its energy, and the heat
  /// capacity of the vessel there, kJ/(kmol K).
  struct AsLiquidAt {
    double t, heatCapacity;
  };
  std::optional<AsLiquidAt> AsLiquid() const;
  /// The same for a dry mixture, on its flash: empty where a flash on the way leaves any vapour.
  std::optional<AsLiquidAt> AsDryLiquid() const;
  MixState OnVessel(double heatCapacity = 0.0, double start = kVesselStart,
                    Filling filling = Filling::FromDewPoint) const;
  /// The search on a vessel that holds a liquid alone, from where that liquid holds the energy, by Newton's steps on
  /// its heat capacity; it gives up on a trial whose vessel holds a vapour.
  MixState OnVessel(const AsLiquidAt& liquid) const;
  MixState OnVessel(double heatCapacity, double start, Filling filling, const AsLiquidAt* liquid) const;
  /// The search on a dry mixture's vessel from the start of such searches, filling from pressures nearby once it is
  /// dear, or at once where the search of the gas gave up before the end of its work; where that fails, again on the
  /// vessels filled from their dew points.
  MixState OnVesselFromItsStart(bool gaveUpEarly) const;
  bool Overfilled(double t) const;
  MixState Single(const MixState& state) const;
  void HeldOnceAcrossTheCriticalPressure(const MixState& state) const;
  /// Whether the walk passed the band on each side of the answer that it walked.
  bool HeldOnceAcross(const MixState& state, const FallingBand& band, WalkedVessels& walked) const;
  /// Whether the walk's energy, `onwards` past the one sought at the vessel `at` and `onwardsBefore` at the vessel of
  /// the step before, fell by no more than the trace between the pairs of pressures of a jump it is held across.
  bool FallsByTheNoiseOfAJump(const MixState& before, double onwardsBefore, const MixState& at, double onwards) const;
};

}  // namespace kalvor
