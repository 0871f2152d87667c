// The steam tables' share in the properties of a gas rich in water: the tables less the phase model for water vapour
// at the water's partial pressure, continued beyond the water's saturation line as one Gibbs energy.
#include <algorithm>
#include <array>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/switches.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/composition/composition_error.h"
#include "mixtures/composition/standard_mixtures.h"
#include "mixtures/equilibrium/phase_property.h"
#include "mixtures/equilibrium/phase_tools.h"

namespace kalvor {

namespace {

/// The steam tables less the phase model, per kmol of pure water vapour, at the partial pressure of the water in a gas
/// and at t, no hotter than the hottest state where a gas of water alone takes the tables.
class SteamTableDifference {
 public:
  SteamTableDifference(const TPhaseModel& model, double pWater, double t)
      : model_(model),
        pWater_(pWater),
        T_(Kelvin(t)),
        p_(std::max(pWater, kLowest)),
        t_(std::min(t, Celsius(TComposition::kHottestPureCompound))) {
    // Below the triple-point pressure the tables end, and the difference has all but reached its ideal-gas value.
    beyond_ = p_ > kLowest && t_ < kWaterCriticalTemperature && p_ > SaturatedVapourPressure(t_);
  }

  /// Hotter than the tables are taken, the differences in h, s and v stay as they are there, as for water alone; g and
  /// u follow from them at the gas's own temperature and pressure, so that they stay those of one fluid also where h,
  /// s and v are held or continued.
  double operator()(MixProperty property) const {
    if (beyond_) return BeyondSaturation(property);
    switch (property) {
      case MixProperty::G: return At(MixProperty::H, p_, t_) - T_ * At(MixProperty::S, p_, t_);
      case MixProperty::U: return At(MixProperty::H, p_, t_) - kKJPerBarM3 * pWater_ * At(MixProperty::V, p_, t_);
      default: return At(property, p_, t_);
    }
  }

 private:
  static constexpr double kLowest = steam::kTriplePressure;
  static constexpr double kDeepest = 2.0;     // times the vapour pressure
  static constexpr double kHeldUpTo = 210.0;  // bar of vapour pressure, clear of the critical point
  static constexpr double kNoRoom = 0.25;     // K short of the critical temperature
  static constexpr double kNearLine = 0.1;    // of the vapour pressure

  /// Colder than the triple point the tables' vapour continues from it, where it ends at the triple-point pressure.
  double SaturatedVapourPressure(double t) const { return t > steam::kTripleTemperature ? water_.pSat(t) : kLowest; }

  double At(MixProperty property, double p, double t) const {
    return water_.GetMW() * CompoundProperty(water_, MixPhase::Gas, property, p, t) -
           ModelProperty(model_, *SteamVapour, MixPhase::Gas, property, p, t);
  }

  // The tables have no vapour beyond its saturation line. The water of a gas over its condensate lies beyond it at high
  // pressure, where the model's fugacities put more water into the gas than the tables would, and that of a gas taken
  // as a gas whatever its water lies far beyond. There the difference takes one Gibbs energy, continuous with the
  // tables' in value and slopes. Up to twice the vapour pressure it goes on along each isotherm as a virial form,
  // second order in p, through the saturated vapour's g and v and through the ideal gas at the triple-point pressure;
  // next to the line its curvature in p starts from the tables' own slope of v, so that every second derivative of g,
  // and with them the heat capacity, runs on across the line. Farther beyond, h and s stay on each isobar as they are
  // where it crosses twice the vapour pressure, g = h - T s, and v, its slope in p, goes on from there linearly in T.
  // Beyond twice a vapour pressure clear of the critical point, where that line would run into it, g goes on linearly
  // in p; and within a hair of the critical temperature, where the saturated vapour's slopes grow without bound,
  // linearly in T.

  struct Continued {
    double g, s, v, dvdT;  // kJ/kmol, kJ/(kmol K), m3/kmol, m3/(kmol K)
  };

  /// The tables' saturated vapour less the model at t, with the slope of v along the isotherm, taken over a step into
  /// the vapour, and the curvature of the virial form through the ideal gas. g is h - T s, as short of the line.
  struct Saturated {
    double p, g, s, v, dvdp, virial;  // bar, kJ/kmol, kJ/(kmol K), kJ/(kmol bar), kJ/(kmol bar^2) twice

    /// g less that of the saturated vapour at p on the isotherm.
    double Rise(double at) const {
      const double beyond = at - p, reach = kNearLine * p, x = beyond / reach;
      return beyond * (v + 0.5 * virial * beyond) + 0.5 * (dvdp - virial) * reach * reach * Bend(x);
    }
    double Volume(double at) const {
      const double beyond = at - p, reach = kNearLine * p, x = beyond / reach;
      return v + virial * beyond + 0.5 * (dvdp - virial) * reach * BendSlope(x);
    }
  };

  /// Within the reach of the line, the curvature of g in p runs from the tables' to the virial form's as
  /// 2 (1 - x) (1 - 3 x) does from 2 to 0, x the distance from the line over the reach, so that beyond the reach the
  /// two differ by a constant in p alone; Bend is its double integral from the line.
  static double Bend(double x) {
    x = std::min(x, 1.0);
    return x * x * (1.0 + x * (0.5 * x - 4.0 / 3.0));
  }
  static double BendSlope(double x) {
    x = std::min(x, 1.0);
    return 2.0 * x * (1.0 - x) * (1.0 - x);
  }

  // The tables change equations where their boundary meets the saturation line, at 350 C, and there the saturated
  // vapour steps by a trace: where it takes the other equation, a few hundredths of a kelvin above, its v by 1e-4 of
  // itself, and its slope in p by 3 % where the step below straddles the boundary, for a tenth of a kelvin more. A
  // difference over a millikelvin would turn those steps into spikes of s and h, and a step in v grows with the
  // distance from the line. So across this band the saturated vapour runs from its state at one end to that at the
  // other as a quintic in t that keeps the slope and the curvature it has there, and the heat capacity runs on.
  static constexpr double kBandColdest = steam::kRegion3Temperature - 1.0;  // C
  static constexpr double kBandHottest = steam::kRegion3Temperature + 1.0;  // C

  Saturated SaturatedVapour(double t) const {
    if (!(t > kBandColdest && t < kBandHottest)) return SaturatedVapourAsRead(t);
    constexpr double kStep = 0.05;  // K, out of the band
    const double width = kBandHottest - kBandColdest, u = (t - kBandColdest) / width;
    const std::array<Saturated, 3> cold = {SaturatedVapourAsRead(kBandColdest),
                                           SaturatedVapourAsRead(kBandColdest - kStep),
                                           SaturatedVapourAsRead(kBandColdest - 2.0 * kStep)};
    const std::array<Saturated, 3> hot = {SaturatedVapourAsRead(kBandHottest),
                                          SaturatedVapourAsRead(kBandHottest + kStep),
                                          SaturatedVapourAsRead(kBandHottest + 2.0 * kStep)};
    // Quintic Hermite weights of the ends' values, slopes and curvatures, with the slopes and curvatures taken over
    // the band's width from differences of three states running out of it.
    const double u3 = u * u * u, wHot = u3 * (10.0 + u * (6.0 * u - 15.0)), wCold = 1.0 - wHot;
    const double wColdSlope = u + u3 * (-6.0 + u * (8.0 - 3.0 * u)), wHotSlope = u3 * (-4.0 + u * (7.0 - 3.0 * u));
    const double wColdBend = 0.5 * u * u * (1.0 + u * (-3.0 + u * (3.0 - u))),
                 wHotBend = 0.5 * u3 * (1.0 - u) * (1.0 - u);
    const double slope = width / (2.0 * kStep), bend = width * width / (kStep * kStep);
    const auto run = [&](double Saturated::*of) {
      const double c0 = cold[0].*of, c1 = cold[1].*of, c2 = cold[2].*of;
      const double h0 = hot[0].*of, h1 = hot[1].*of, h2 = hot[2].*of;
      return wCold * c0 + wHot * h0 + wColdSlope * slope * (3.0 * c0 - 4.0 * c1 + c2) +
             wHotSlope * slope * (-3.0 * h0 + 4.0 * h1 - h2) + wColdBend * bend * (c0 - 2.0 * c1 + c2) +
             wHotBend * bend * (h0 - 2.0 * h1 + h2);
    };
    return {SaturatedVapourPressure(t), run(&Saturated::g),    run(&Saturated::s),
            run(&Saturated::v),         run(&Saturated::dvdp), run(&Saturated::virial)};
  }

  Saturated SaturatedVapourAsRead(double t) const {
    constexpr double kStep = 1e-3;  // of the vapour pressure
    const double p = SaturatedVapourPressure(t);
    const double s = At(MixProperty::S, p, t);
    const double g = At(MixProperty::H, p, t) - Kelvin(t) * s;
    const double v = kKJPerBarM3 * At(MixProperty::V, p, t);
    // To second order in the step, over two steps down into the vapour, as far as the tables go.
    const double step = p - std::max((1.0 - 2.0 * kStep) * p, kLowest);
    const double dvdp = step > 0.0 ? (3.0 * v - kKJPerBarM3 * (4.0 * At(MixProperty::V, p - 0.5 * step, t) -
                                                               At(MixProperty::V, p - step, t))) /
                                         step
                                   : 0.0;
    const double ideal = At(MixProperty::G, kLowest, t);
    return {p, g, s, v, dvdp, 2.0 * (v * p - (g - ideal)) / (p * p)};
  }

  /// The form at t and p with its slopes in T, from the saturated vapour half a short step colder and hotter: centred,
  /// so that at the line it meets the tables to the square of the step. s is the saturated vapour's less the slope of
  /// the rise along the isotherm, so that it meets the tables' s there whatever the tables and the model leave of
  /// dg = v dp at the saturated vapour.
  Continued WithSlopes(double t, double p) const {
    constexpr double kStep = 1e-3;  // K
    const Saturated colder = SaturatedVapour(t - 0.5 * kStep), hotter = SaturatedVapour(t + 0.5 * kStep);
    const double vColder = colder.Volume(p), vHotter = hotter.Volume(p);
    const double alongLine = 0.5 * (colder.v + hotter.v) * (hotter.p - colder.p);
    const double riseSlope = (alongLine + hotter.Rise(p) - colder.Rise(p)) / kStep;
    return {0.5 * (colder.g + colder.Rise(p) + hotter.g + hotter.Rise(p)), 0.5 * (colder.s + hotter.s) - riseSlope,
            0.5 * (vColder + vHotter) / kKJPerBarM3, (vHotter - vColder) / (kKJPerBarM3 * kStep)};
  }

  /// The temperature, C, at which the isobar p crosses twice the vapour pressure.
  double WhereHeld(double p) const { return water_.TSat(p / kDeepest); }

  /// The form at t and p, up to twice the highest vapour pressure that it is held at.
  Continued Form(double t, double p, bool withVolume) const {
    if (!(p > kDeepest * SaturatedVapourPressure(t))) return WithSlopes(t, p);
    const double tHeld = WhereHeld(p);
    Continued state = WithSlopes(tHeld, p);
    state.g += (tHeld - t) * state.s;
    state.dvdT = 0.0;
    if (withVolume) {
      // v = dh/dp - T ds/dp, where along the line of holding dh/dp = v + T ds/dp.
      constexpr double kStep = 1e-2;  // of the pressure
      const double below = std::max((1.0 - kStep) * p, kDeepest * kLowest), above = (1.0 + kStep) * p;
      const double dsdp =
          (WithSlopes(WhereHeld(above), above).s - WithSlopes(WhereHeld(below), below).s) / (above - below);
      state.v += (tHeld - t) * dsdp / kKJPerBarM3;
      state.dvdT = -dsdp / kKJPerBarM3;
    }
    return state;
  }

  double BeyondSaturation(MixProperty property) const {
    constexpr double kHighest = kDeepest * kHeldUpTo;
    const double t = std::min(t_, kWaterCriticalTemperature - kNoRoom);
    const double pastPressure = std::max(p_ - kHighest, 0.0), pastTemperature = t_ - t;
    const bool withVolume = pastPressure > 0.0 || property == MixProperty::V || property == MixProperty::U;
    Continued state = Form(t, std::min(p_, kHighest), withVolume);
    // Linearly in p, then in T: s changes with p as -dv/dT, and v with T as dv/dT.
    state.g += kKJPerBarM3 * state.v * pastPressure - state.s * pastTemperature;
    state.s -= kKJPerBarM3 * state.dvdT * pastPressure;
    state.g += kKJPerBarM3 * state.dvdT * pastPressure * pastTemperature;
    state.v += state.dvdT * pastTemperature;
    const double h = state.g + T_ * state.s;
    switch (property) {
      case MixProperty::G: return state.g;
      case MixProperty::S: return state.s;
      case MixProperty::V: return state.v;
      case MixProperty::U: return h - kKJPerBarM3 * p_ * state.v;
      default: return h;
    }
  }

  const TCompound& water_ = Compound(id::kH2O);
  const TPhaseModel& model_;
  double pWater_;
  double T_;  // K, that of the gas
  double p_;  // where the tables are read
  double t_;
  bool beyond_;
};

/// The water fraction of a gas up to which its phase model alone describes it.
constexpr double kSteamTablesFadeIn = 0.4;

/// How far a gas of water fraction y follows the steam tables: 0 up to the fade-in, 1 for water alone, and between
/// them 3 s^2 - 2 s^3 in s = (y - fade-in) / (1 - fade-in), level at both ends.
double SteamTableWeight(double y) { return LevelFade((y - kSteamTablesFadeIn) / (1.0 - kSteamTablesFadeIn)); }

}  // namespace

// Under more than its critical pressure water has no saturation line from which its vapour could be continued into the
// cold: the continuation, taken along an isotherm from a line that lies far below, joins nothing at the critical
// temperature, where the tables' dense fluid takes over, and h fell there by 3 to 8,750 kJ/kg of the gas. Such a gas
// has no state colder than that.
double ColdestGas(const TComposition& mix, double p) {
  const double y = mix.Fractions[id::kH2O];
  const bool above = y > kSteamTablesFadeIn && Thermodynamics != Thermo::IdealGas && y * p > kWaterCriticalPressure;
  return above ? kWaterCriticalTemperature : kMinMixtureTemperature;
}

/// Per kmol of a gas rich in water: what its water adds to the phase model's value, so that the gas runs into the
/// steam tables as it becomes water. The model's attraction of water to itself is too weak: at 150 C its second
/// virial coefficient is half the measured one. The gas's Gibbs energy takes y w(y) times the difference between the
/// tables and the model for pure water vapour at the water's partial pressure y p. The weight w(y) depends on the
/// composition alone, so h, s and u follow with the same factor, and v, the derivative in p, with y^2 w(y): at y = 1
/// that gives the tables. Humid air, flue gas and the like, with no more water than the fade-in, keep the model.
double SteamTableShare(TComposition& mix, MixProperty property, double p, double t) {
  const double y = mix.Fractions[id::kH2O];
  if (!(y > kSteamTablesFadeIn) || Thermodynamics == Thermo::IdealGas || property == MixProperty::Z) return 0.0;
  if (SteamVapour == nullptr) CompositionError(CompositionFault::NotInitialised);
  const double perKmolOfWater = SteamTableDifference(*mix.GasModel, y * p, t)(property);
  const double share = property == MixProperty::V ? y * y : y;
  return (1.0 - mix.GetxFuelkmol()) * share * SteamTableWeight(y) * perKmolOfWater;
}

}  // namespace kalvor
