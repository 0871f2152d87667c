// The state of a compound from its volume and its temperature or internal energy.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "compounds/compound.h"
#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/gas_constant.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/properties/state_found.h"
#include "compounds/secant.h"
#include "foundation/interpolation.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

constexpr double kEnergyTolerance = 0.1;  // in either basis

struct Trial {
  double t;
  WithPressureAndQuality state;  ///< with the internal energy
};

/// The isochore on which the temperature is sought where the internal energy is u.
class Isochore {
 public:
  Isochore(const TCompound& compound, Basis basis, double v, double u, double tStart)
      : c_(compound),
        basis_(basis),
        v_(v),
        u_(u),
        before_{tStart, compound.Uvt(basis, v, tStart)},
        end_(before_),
        direction_(u > before_.state.value ? 1.0 : -1.0) {}

  /// Walks on from the last temperature that fell short of u until one reaches it; false when the steps run out first.
  bool Walk(double step, int maxSteps) {
    double t = before_.t;
    int passedOver = 0;
    for (int count = 1; count <= maxSteps; ++count) {
      t += direction_ * step;
      try {
        end_ = {t, c_.Uvt(basis_, v_, t)};
      } catch (const ESimError&) {
        // Around the critical point the equation of state leaves some volumes without a pressure; u may lie beyond.
        if (!NearCritical(t) || ++passedOver > kMostPassedOver) throw;
        continue;
      }
      if (direction_ * (u_ - end_.state.value) <= 0.0) return true;
      if (count < maxSteps) before_ = end_;
    }
    return false;
  }

  /// Where the last walk ended, and the last temperature before it that fell short of u.
  const Trial& End() const { return end_; }
  const Trial& Before() const { return before_; }

 private:
  static constexpr int kMostPassedOver = 16;

  bool NearCritical(double t) const { return std::abs(Kelvin(t) - c_.GetTCrit()) < 0.05 * c_.GetTCrit(); }

  const TCompound& c_;
  Basis basis_;
  double v_, u_;
  Trial before_, end_;
  double direction_;
};

/// The state between two on the isochore, one short of u and one past it, at which the energy is u, by chords. The
/// walk stops within kEnergyTolerance, and so up to 0.1 / cv off in t, which in a liquid, whose pressure rises by
/// 10 to 20 bar/K along an isochore, leaves the pressure bars off. The nearest state found stands.
WithPressureAndQuality ClosedOnEnergy(const TCompound& c, Basis basis, double v, double u, Trial shortOf, Trial past) {
  constexpr double kTolerance = 1.0e-11;  // relative, of the energy or of 1 in its basis
  constexpr int kMostChords = 20;
  Trial nearest = std::abs(u - past.state.value) < std::abs(u - shortOf.state.value) ? past : shortOf;
  const auto residual = [&](double t) {
    try {
      const Trial trial{t, c.Uvt(basis, v, t)};
      if (std::abs(u - trial.state.value) < std::abs(u - nearest.state.value)) nearest = trial;
      return trial.state.value - u;
    } catch (const ESimError&) {
      return std::numeric_limits<double>::quiet_NaN();
    }
  };
  const bool rising = past.state.value > shortOf.state.value;
  const Trial& low = rising ? shortOf : past;
  const Trial& high = rising ? past : shortOf;
  IllinoisRoot(residual, low.t, low.state.value - u, high.t, high.state.value - u,
               kTolerance * std::max(1.0, std::abs(u)), kMostChords);
  return {nearest.t, nearest.state.p, nearest.state.x};
}

/// Steps from the boiling point until u is passed, and again from the last step short of it with half the length.
WithPressureAndQuality StepAlongIsochore(const TCompound& c, Basis basis, double v, double u) {
  constexpr std::string_view kTooManySteps = "Too many Iterations in Compound-tvu calculations";
  constexpr int kStepsInRange = 500;
  constexpr int kFirstWalk = 51;
  constexpr int kLongestWalk = 2 * kStepsInRange + 1;  // the compound's whole range, beyond which Uvt refuses
  constexpr int kMaxHalvings = 200;
  constexpr double kNarrowest = 0.001;  // K

  // Helium and hydrogen boil below their range.
  Isochore isochore(c, basis, v, u, std::max(Celsius(c.Tb), c.tLow));
  const Trial& end = isochore.End();
  double step = (c.tHigh - c.tLow) / kStepsInRange;
  isochore.Walk(step, kFirstWalk);
  for (int halving = 1;; ++halving) {
    CheckStepCount(kTooManySteps, halving, kMaxHalvings);
    step /= 2.0;
    if (!isochore.Walk(step, kLongestWalk)) CheckStepCount(kTooManySteps, kLongestWalk + 1, kLongestWalk);
    if (std::abs(u - end.state.value) < kEnergyTolerance) return ClosedOnEnergy(c, basis, v, u, isochore.Before(), end);
    if (step < kNarrowest) break;
  }

  // The energy is too steep here for the temperature to settle the vapour fraction, which the line between the two
  // may carry a little past 0 or 1.
  const WithPressureAndQuality colder = c.Uvt(basis, v, end.t - 2.0 * kNarrowest);
  const WithPressureAndQuality warmer = c.Uvt(basis, v, end.t + 2.0 * kNarrowest);
  return {end.t, end.state.p, LimitToRange(0.0, 1.0, LinInterpol(u, colder.value, warmer.value, colder.x, warmer.x))};
}

/// Whether a state that the compound refuses has too low a pressure, and not too high a one.
bool BelowPressureRange(const TCompound& c, Basis basis, double v, double t) {
  return Kelvin(t) < c.GetTCrit() && (c.pSat(t) < c.pLow || v > c.VtSatl(basis, t).value);
}

/// Halves the compound's range of temperature. Energy and pressure both rise along an isochore.
std::optional<WithPressureAndQuality> BisectIsochore(const TCompound& c, Basis basis, double v, double u) {
  constexpr int kHalvings = 30;
  std::optional<Trial> last, shortOf, past;
  double low = c.tLow, high = c.tHigh;
  for (int halving = 0; halving < kHalvings; ++halving) {
    const double t = (low + high) / 2.0;
    try {
      last = Trial{t, c.Uvt(basis, v, t)};
      const bool short_ = last->state.value < u;
      (short_ ? low : high) = t;
      (short_ ? shortOf : past) = last;
    } catch (const ESimError&) {
      (BelowPressureRange(c, basis, v, t) ? low : high) = t;
    }
  }
  if (!last || !(std::abs(u - last->state.value) < kEnergyTolerance)) return std::nullopt;
  if (shortOf && past) return ClosedOnEnergy(c, basis, v, u, *shortOf, *past);
  return WithPressureAndQuality{last->t, last->state.p, last->state.x};
}

/// The vapour fraction of a wet state at t by the lever rule on the volumes of the saturated sides, by which the
/// (t, x) operations give it. The equation's own saturated volumes lie a little inside those, and its own vapour
/// fraction was 0.001 to 0.016 off.
double SaturatedQuality(const TCompound& c, Basis basis, double v, double t) {
  const double liquid = c.VtSatl(basis, t).value;
  return LimitToRange(0.0, 1.0, DivDbl(v - liquid, c.VtSatg(basis, t).value - liquid));
}

/// Whether v lies between the volumes of the saturated sides at t, where the (t, x) operations put a wet state.
bool IsWetVolume(const TCompound& c, Basis basis, double v, double t) {
  return Kelvin(t) < c.GetTCrit() && c.VtSatl(basis, t).value <= v && v <= c.VtSatg(basis, t).value;
}

/// The pressure at which the compound's own (p, t) operations give the one-phase volume v, by halving ln p over the
/// range of the phase that v lies in, where the volume falls as the pressure rises; none where v is wet or the
/// operations jump past it. Next to the critical point the equation's own search can run out of steps on a liquid or
/// a gas that those operations give.
std::optional<WithQuality> PressureOnIsotherm(const TCompound& c, Basis basis, double v, double t) {
  constexpr int kHalvings = 60;
  constexpr double kNarrowest = 1.0e-13;  // of ln p
  constexpr double kTolerance = 1.0e-9;   // of the volume, relative
  double low = ELog(c.pLow), high = ELog(c.pHigh);
  double x = 1.0;
  if (Kelvin(t) < c.GetTCrit()) {
    const bool liquid = v < c.VtSatl(basis, t).value;
    if (!liquid && !(v > c.VtSatg(basis, t).value)) return std::nullopt;
    (liquid ? low : high) = ELog(c.pSat(t));
    x = liquid ? 0.0 : 1.0;
  }
  double p = 0.0, atP = 0.0;
  for (int halving = 0; halving < kHalvings && high - low > kNarrowest; ++halving) {
    const double lnP = (low + high) / 2.0;
    p = Expon(lnP);
    atP = c.VptAnywhere(basis, p, t).value;
    (atP > v ? low : high) = lnP;
  }
  if (!(std::abs(atP - v) < kTolerance * v)) return std::nullopt;
  return WithQuality{p, x};
}

/// Within the band below Tc over which the shift of the liquid's root fades above pc, the equation's saturated liquid,
/// read at the saturation pressure itself, can be lighter than the liquid of the side's operations, read a little into
/// its side; a volume v at t past the saturated sides' volumes, which the equation puts on the saturation line, is then
/// one side compressed or expanded, found on their isotherm. None elsewhere.
std::optional<WithQuality> PastSaturatedSidesNextToTc(const TCompound& c, Basis basis, double v, double t) {
  const bool nextToTc = Kelvin(t) > (1.0 - lee_kesler::kLiquidFadeBand) * c.GetTCrit();
  if (!nextToTc || IsWetVolume(c, basis, v, t)) return std::nullopt;
  return PressureOnIsotherm(c, basis, v, t);
}

/// A volume v at t that the equation puts on the saturation line, at `saturation`: wet, with the vapour fraction that
/// it has between the saturated sides' volumes, or one side next to Tc (see above).
WithQuality OnSaturationLine(const TCompound& c, Basis basis, double v, double t, double saturation) {
  if (const auto onIsotherm = PastSaturatedSidesNextToTc(c, basis, v, t)) return *onIsotherm;
  return {saturation, SaturatedQuality(c, basis, v, t)};
}

// A liquid's volume hardly changes with its pressure (by 2e-6 of itself from 0.05 bar to none for a cold one), and it
// comes from a compressibility factor of the order of the pressure, which the equation's terms give to about 1e-14
// only (up to 5e-14 measured in cold liquids below 1 bar, where it matters). Where so little of the volume settles
// the pressure to kPressureResolution, no pressure is sound, and the volume is refused.
constexpr double kPressureResolution = 1.0e-5;  // relative
constexpr double kRoundingOfZ = 6.0e-14;

/// Refuses v unless the liquid's volume, which changes with the pressure by `slope`, settles a pressure near p.
void CheckLiquidResolves(const TCompound& c, Basis basis, double v, double t, double p, double slope) {
  const double RT = kGasConstant * Kelvin(t) * c.MolarBasisFactor(basis) / kPascalPerBar;  // bar v
  if (!(kRoundingOfZ * RT / p < -slope * kPressureResolution * p)) {
    c.RaiseCompoundError(CompoundError::VolumeOutOfBounds, {v});
  }
}

/// The pressure of a liquid of volume v at t, closed on from `p`, which the equation's search gives to within a part
/// in 1e8 of the volume, and so up to 1e-4 off in the pressure: Newton steps on the liquid's own volume close it,
/// within [lowest, pHigh].
double LiquidPressureAtVolume(const TCompound& c, Basis basis, double v, double t, double p, double lowest) {
  constexpr double kSlopeStep = 1.0e-3;  // of the pressure
  constexpr double kClosed = 1.0e-7;     // a step of the pressure, relative
  constexpr int kMostSteps = 4;
  const auto volumeAt = [&](double pAt) { return c.Vptl(basis, pAt, t); };
  // One-sided, towards the middle of the range, so that neither end is passed.
  const double other = (1.0 - kSlopeStep) * p >= lowest ? (1.0 - kSlopeStep) * p : (1.0 + kSlopeStep) * p;
  double atP = volumeAt(p);
  const double slope = DivDbl(atP - volumeAt(other), p - other);
  CheckLiquidResolves(c, basis, v, t, p, slope);
  for (int step = 1; step <= kMostSteps; ++step) {
    const double change = (v - atP) / slope;
    if (!(std::abs(change) >= kClosed * p)) break;
    p = std::min({c.pHigh, 2.0 * p, std::max({lowest, p / 2.0, p + change})});
    atP = volumeAt(p);
  }
  return p;
}

/// A cold liquid's pressure closed on. Where the search puts v on the saturation line with next to no vapour and
/// the liquid's volume there is rounded by more than it changes up to a pressure that it settles (toluene's at -112 C,
/// where it boils at 2e-8 bar, by 2e-4 of itself), v may as well be that liquid compressed, and is refused. The
/// liquid's slope there comes from a chord between pressures that it settles.
WithQuality ClosedOnLiquid(const TCompound& c, Basis basis, double v, double t, WithQuality found) {
  constexpr double kLeastVapour = 1.0e-12;
  constexpr double kChordFrom = 1.0, kChord = 10.0;  // bar above saturation
  if (!(found.x < kLeastVapour)) return found;
  const double saturation = c.pSat(t);
  if (found.x == 0.0 && found.value > saturation) {
    return {LiquidPressureAtVolume(c, basis, v, t, found.value, saturation), found.x};
  }
  const double from = saturation + kChordFrom;
  const double slope = (c.Vptl(basis, from + kChord, t) - c.Vptl(basis, from, t)) / kChord;
  CheckLiquidResolves(c, basis, v, t, saturation, slope);
  return found;
}

/// Refuses a volume v at t that is no gas where the liquid's volume belongs to more than one pressure.
void CheckOnePressureNextToTc(const TCompound& c, Basis basis, double v, double t, double x) {
  if (x < 1.0 && c.LiquidVolumeRecurs(basis, v, t)) c.RaiseCompoundError(CompoundError::VolumeOutOfBounds, {v});
}

// Far below Tc the generalised equation gives the liquid of some compounds (ethane, ethylene and propylene, up to about
// 0.39 Tc) an energy that falls along its isochore as the liquid warms, and then rises; colder, where the isochore
// meets the saturation line, the energy falls steeply again. One (v, u) then belongs to two or three temperatures,
// up to 16 K apart, and none of them is sound. Both searches end where the energy rises through u; where it falls as
// the liquid warms instead, the energy next to the answer on its colder side reaches u already.

/// Whether the energy along the isochore v reaches u again beside t, at which it rises through u: on the colder side
/// (`side` -1) down to `end`, or on the warmer (1) up to it. The isochore is sampled in steps of a kelvin, finer over
/// the first kelvin, where the other temperatures of a (v, u) close to a turn of the energy lie, and where the samples
/// turn back towards u, the turn's extreme is sought between them. A temperature that the compound refuses at this
/// volume (compressed past its range, or a volume that the liquid does not resolve there) reaches nothing. Colder
/// than where the isochore meets the saturation line the vessel holds the saturated liquid and a trace of vapour,
/// whose energy falls as it cools; warmer, the liquid's pressure rises, and once past the range's top it stays past.
bool ReachesEnergyBeside(const TCompound& c, Basis basis, double v, double u, double t, double side, double end) {
  constexpr double kStep = 1.0;    // K
  constexpr int kFineSamples = 8;  // over the first step
  constexpr int kMostSamples = 1000;
  constexpr int kSections = 40;    // to 1e-8 of the samples' spacing
  constexpr double kNudge = 0.01;  // K, for the slope of the energy
  // The equation puts a cold liquid's volume on the saturation line now and then along its isochore, where the volume
  // settles no pressure; the saturated liquid holds the vessel where it does so at a run of samples.
  constexpr int kWetSamples = 3;
  int wetSamples = 0;
  bool lastWasLiquid = false;
  const auto stateAt = [&](double at) -> std::optional<WithPressureAndQuality> {
    try {
      return c.Uvt(basis, v, at);
    } catch (const ESimError&) {
      return std::nullopt;
    }
  };
  // Positive where the isochore stays clear of u on this side.
  const auto clearance = [&](double at) {
    const auto state = stateAt(at);
    return state ? side * (state->value - u) : std::numeric_limits<double>::infinity();
  };
  // The last two samples and where they lie, the first of them t itself, where the clearance is nothing; and the last
  // pressure found, with its rise per kelvin.
  double before = -std::numeric_limits<double>::infinity(), last = 0.0;
  double beforeAt = t, lastAt = t;
  double pressure = std::numeric_limits<double>::quiet_NaN(), pressureAt = t, rise = 0.0;
  for (int sample = 1; sample <= kMostSamples; ++sample) {
    const double distance =
        sample <= kFineSamples ? sample * kStep / kFineSamples : (sample - kFineSamples + 1) * kStep;
    const double at = t + side * distance;
    if (!(side * (end - at) >= 0.0)) return false;
    const auto state = stateAt(at);
    if (!state && side > 0.0 && pressure + rise * (at - pressureAt) > c.pHigh) return false;
    const double now = state ? side * (state->value - u) : std::numeric_limits<double>::infinity();
    if (!(now > 0.0)) return true;
    const bool turned = last < before && last < now;
    if (turned && !(ExtremeValue(clearance, std::min(beforeAt, at), std::max(beforeAt, at), 1.0, kSections) > 0.0)) {
      return true;
    }
    // Where the isochore meets the saturation line, between a liquid's sample and a wet one, the energy peaks if it
    // falls as the liquid warms there, and the fall may be narrower than the samples' spacing.
    const bool meets = side < 0.0 && state && state->x > 0.0 && lastWasLiquid;
    if (meets && clearance(lastAt - kNudge) < last && !(ExtremeValue(clearance, at, lastAt, 1.0, kSections) > 0.0)) {
      return true;
    }
    lastWasLiquid = state && state->x == 0.0;
    wetSamples = state && state->x > 0.0 ? wetSamples + 1 : 0;
    if (side < 0.0 && wetSamples == kWetSamples) return false;
    if (state) {
      rise = std::isnan(pressure) ? 0.0 : (state->p - pressure) / (at - pressureAt);
      pressure = state->p, pressureAt = at;
    }
    before = last, last = now;
    beforeAt = lastAt, lastAt = at;
  }
  return false;
}

/// Refuses the cold liquid found where its isochore reaches u at another temperature in the compound's range (see
/// above), or the saturated liquid with a trace of vapour, into which such an isochore runs.
void CheckOneTemperature(const TCompound& c, Basis basis, double v, double u, const WithPressureAndQuality& found) {
  constexpr double kColdLiquidTr = 0.5;  // clear of the warmest 0.39 Tc at which the energy falls
  constexpr double kTrace = 1.0e-7;      // of vapour
  const double t = found.value;
  const double warmest = Celsius(kColdLiquidTr * c.GetTCrit());
  if (!(found.x < kTrace) || !(t < warmest)) return;
  if (ReachesEnergyBeside(c, basis, v, u, t, -1.0, c.tLow) || ReachesEnergyBeside(c, basis, v, u, t, 1.0, warmest)) {
    c.RaiseCompoundError(CompoundError::VolumeOutOfBounds, {v});
  }
}

}  // namespace

WithQuality TCompound::pvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompound.pvt");
  CheckTemperature(t);
  // The equation gives a pressure to any volume, also to a liquid squeezed to half its own, far beyond the range in
  // which the (p, t) functions give the fluid; such a volume is refused as theirs would be. The volume at an end of the
  // range comes back to within the search's tolerance of it.
  constexpr double kSearchTolerance = 1.0e-6;  // relative
  WithQuality found = ModelPressureAtVolume(basis, v, t);
  // Nearer Tc the liquid is compressible enough for the search, and the shifts of its root bend its volume.
  constexpr double kColdLiquidTr = 0.9;
  if (found.x < 1.0 && Kelvin(t) < kColdLiquidTr * GetTCrit()) found = ClosedOnLiquid(*this, basis, v, t, found);
  CheckOnePressureNextToTc(*this, basis, v, t, found.x);
  CheckBounds(CompoundError::PressureOutOfRange, found.value, (1.0 - kSearchTolerance) * pLow,
              (1.0 + kSearchTolerance) * pHigh);
  return found;
}

WithQuality TCompound::ModelPressureAtVolume(Basis basis, double v, double t) const {
  const double V = DivDbl(v, MolarBasisFactor(basis));
  WithPressureAndQuality state;
  try {
    state = FluidProp(FluidSide::Any, FluidProperty::PressureAtVolume, V, t);
  } catch (const ESimError&) {
    // Next to the critical point the equation's search for the pressure of one side can run out of steps at a volume
    // that lies past its own saturated one but inside that of the side's operations. Found, it would lie on the
    // saturation line, as below.
    if (IsWetVolume(*this, basis, v, t)) return {pSat(t), SaturatedQuality(*this, basis, v, t)};
    if (const auto found = PressureOnIsotherm(*this, basis, v, t)) return *found;
    throw;
  }
  const double x = state.x;
  if (x == 0.0 || x == 1.0) {
    const FluidSide side = x == 1.0 ? FluidSide::Gas : FluidSide::Liquid;
    const double p = PressureOfSide(side, state.p, t);
    if (!(Kelvin(t) < GetTCrit())) return {p, x};
    // Between the equation's saturated volume and that of the side's own operations the side would lie past the
    // saturation pressure, a gas above it or a liquid below: there it lies on the saturation line, with the vapour
    // fraction that its volume has between those of the saturated sides.
    const double saturation = pSat(t);
    const double pSide = side == FluidSide::Gas ? std::min(p, saturation) : std::max(p, saturation);
    return pSide == saturation ? OnSaturationLine(*this, basis, v, t, saturation) : WithQuality{pSide, x};
  }
  // Far below its critical temperature the liquid of the generalised equation may expand as it is compressed, and a
  // volume that such a liquid also has is no wet state.
  constexpr double kColdTr = 0.5;
  constexpr double kCompression = 1.0;  // bar
  if (Kelvin(t) < kColdTr * GetTCrit()) {
    const auto liquidVolume = [&](double p) { return FluidProp(FluidSide::Liquid, FluidProperty::Volume, p, t).value; };
    const double saturated = liquidVolume(state.p);
    if (!(liquidVolume(state.p + kCompression) < saturated) || V < liquidVolume(pHigh)) {
      RaiseCompoundError(CompoundError::TemperatureOutOfRange, {t});
    }
  }
  return OnSaturationLine(*this, basis, v, t, state.p);
}

// The operations of a side evaluate the model one pressure shift further into the side.
double TCompound::PressureOfSide(FluidSide side, double pModel, double t) const {
  constexpr int kMostSteps = 20;
  constexpr double kTolerance = 1.0e-13;  // relative
  const double inward = side == FluidSide::Gas ? kIntoGas : kIntoLiquid;
  const double Tr = Kelvin(t) / GetTCrit();
  // The shift depends on p only next to the critical point, and there but little.
  double p = pModel / inward;
  for (int step = 1; step <= kMostSteps; ++step) {
    const double next = pModel / SidePressureFactor(inward, Tr, p / GetpCrit());
    const bool converged = std::abs(next - p) < kTolerance * p;
    p = next;
    if (converged) break;
  }
  return p;
}

// The energy of the state that pvt finds, as the (p, t) and (t, x) operations give it: h - p v at the side's own
// pressure, or that of the wet state. The equation's own energy at v lies 0.001 p v off in the gas, which is read a
// little into its side, and its wet states split v at its own saturated volumes.
WithPressureAndQuality TCompound::Uvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompound.Uvt");
  const auto [p, x] = pvt(basis, v, t);
  if (x > 0.0 && x < 1.0) return {Htx(basis, t, x).value - kKJPerBarM3 * p * v, p, x};
  const double h = x == 0.0 ? Hptl(basis, p, t) : Hptg(basis, p, t);
  return {h - kKJPerBarM3 * p * v, p, x};
}

WithPressureAndQuality TCompound::Svt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompound.Svt");
  CheckTemperature(t);
  const auto [p, x] = pvt(basis, v, t);
  return {AtStateFound(*this, PropertyAtState::Entropy, basis, p, {t, x}, true), p, x};
}

WithPressureAndQuality TCompound::Xvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompound.Xvt");
  CheckTemperature(t);
  const auto [p, x] = pvt(basis, v, t);
  return {x, p, x};
}

WithPressureAndQuality TCompound::Cvvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompound.Cvvt");
  constexpr double kTrace = 1.0e-7;  // of the other phase
  const auto [p, x] = pvt(basis, v, t);
  if (x <= kTrace) return {Cvvtl(basis, v, t), p, x};
  if (x > 1.0 - kTrace) return {Cvvtg(basis, v, t), p, x};
  return {0.0, p, x};
}

WithPressureAndQuality TCompound::tvu(Basis basis, double v, double u) const {
  KALVOR_ROUTINE("TCompound.tvu");
  WithPressureAndQuality found;
  try {
    found = StepAlongIsochore(*this, basis, v, u);
  } catch (const ESimError&) {
    // Warmed at its volume to the boiling point, where the steps start, a cold liquid exceeds the highest pressure.
    const auto bisected = BisectIsochore(*this, basis, v, u);
    if (!bisected) throw;
    found = *bisected;
  }
  CheckOneTemperature(*this, basis, v, u, found);
  return found;
}

}  // namespace kalvor
